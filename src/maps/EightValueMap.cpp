#include "EightValueMap.h"

EightValueMap::EightValueMap (int type, juce::String keyStem)
    : MapEditor (type), stem (std::move (keyStem))
{
    const ScopedEditorConstruction building;

    for (int i = 0; i < numValues; ++i)
        addDial (std::make_unique<KLabeledDial> (0, 127, valueKey (i).toString(), juce::String (i + 1), tree.get(), 4));

    setSize (550, 150);
    setInitialNumberAndName();
}

void EightValueMap::parseMyObject (const ImageView& image, int&)
{
    // The whole received image is the map: it is read from its start and pos stays.
    for (int i = 0; i < numValues; ++i)
        tree->setProperty (valueKey (i), static_cast<int> (readUInt8 (image, i)), nullptr);
}

void EightValueMap::emitMyObject (std::vector<juce::uint8>& out)
{
    for (int i = 0; i < numValues; ++i)
        out.push_back (static_cast<juce::uint8> (static_cast<int> (tree->getProperty (valueKey (i), 0)) & 0xFF));
}

void EightValueMap::resized()
{
    layOutHeader();

    for (int i = 0; i < numValues; ++i)
        getDial (i).setTopLeftPosition (10 + 65 * i, 30);
}
