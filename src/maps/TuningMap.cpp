#include "TuningMap.h"

#include "constants/Tables.h"

const juce::Identifier TuningMap::tagKey { "tuningmaptag" };

juce::Identifier TuningMap::noteKey (int note)
{
    return indexedKey ("tuningmapnotes", note);
}

juce::Identifier TuningMap::wordKey (int index)
{
    return indexedKey ("tuningmapwords", index);
}

TuningMap::TuningMap()
    : MapEditor (ObjectType::TuningMap)
{
    const ScopedEditorConstruction building;

    for (int note = 0; note < numNotes; ++note)
        addDial (std::make_unique<KLabeledDial> (-200, 200, noteKey (note).toString(), noteNames[static_cast<size_t> (note)], tree.get(), 1));

    setSize (3880, 190);
    setInitialNumberAndName();
}

void TuningMap::parseMyObject (const ImageView& image, int& pos)
{
    // The tag keeps its bit pattern: from 2 to the 31 up it reads as a negative int.
    tree->setProperty (tagKey, static_cast<int> (readInt32 (image, pos)), nullptr);
    pos += 4;

    for (int k = 0; k < numWords; ++k, pos += 2)
        tree->setProperty (wordKey (k), static_cast<int> (static_cast<juce::int16> (readInt16 (image, pos))), nullptr);

    for (int note = 0; note < numNotes; ++note, pos += 2)
        tree->setProperty (noteKey (note), static_cast<int> (static_cast<juce::int16> (readInt16 (image, pos))), nullptr);
}

void TuningMap::emitMyObject (std::vector<juce::uint8>& out)
{
    auto valueOf = [this] (const juce::Identifier& key)
    { return static_cast<int> (tree->getProperty (key, 0)); };

    pushInt32 (out, valueOf (tagKey));

    for (int k = 0; k < numWords; ++k)
        pushInt16 (out, static_cast<juce::uint16> (valueOf (wordKey (k))));

    for (int note = 0; note < numNotes; ++note)
        pushInt16 (out, static_cast<juce::uint16> (valueOf (noteKey (note))));
}

void TuningMap::resized()
{
    layOutHeader();

    for (int note = 0; note < numNotes; ++note)
        getDial (note).setBounds (10 + 30 * note, 30, 35, 130);
}
