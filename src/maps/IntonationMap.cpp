#include "IntonationMap.h"

#include "constants/Tables.h"

#include <cmath>

namespace
{
// A readout shows at most five characters of its number.
constexpr int readoutLength = 5;

juce::String cut (const juce::String& text)
{
    return text.substring (0, readoutLength);
}

const char* const rowCaptionTexts[] { "Relative (cents)", "Absolute (cents)", "Frequency (Hz)", "Factor", "Ratio" };
} // namespace

juce::Identifier IntonationMap::offsetKey (int pitchClass)
{
    return indexedKey ("intonationmap", pitchClass);
}

IntonationMap::IntonationMap()
    : MapEditor (ObjectType::IntonationMap)
{
    const ScopedEditorConstruction building;

    for (size_t row = 0; row < rowCaptions.size(); ++row)
    {
        setUpShownLabel (rowCaptions[row]);
        rowCaptions[row].setText (rowCaptionTexts[row], juce::dontSendNotification);
        addAndMakeVisible (rowCaptions[row]);
    }

    for (int i = 0; i < numPitchClasses; ++i)
    {
        addDial (std::make_unique<KLabeledDial> (-200, 200, offsetKey (i).toString(), pitchClassNames[static_cast<size_t> (i)], tree.get(), 4));

        for (auto& row : readouts)
        {
            auto& label = row[static_cast<size_t> (i)];
            setUpShownLabel (label);
            label.setJustificationType (juce::Justification::horizontallyCentred);
            addAndMakeVisible (label);
        }
    }

    for (int i = 0; i < numPitchClasses; ++i)
        tree->setProperty (offsetKey (i), 0, nullptr);

    setSize (920, 290);
    setInitialNumberAndName();
}

IntonationMap::~IntonationMap() = default;

void IntonationMap::parseMyObject (const ImageView& image, int& pos)
{
    // Stored as the raw 16-bit pattern; every reader takes it as signed.
    for (int i = 0; i < numPitchClasses; ++i, pos += 2)
        tree->setProperty (offsetKey (i), static_cast<int> (readInt16 (image, pos)), nullptr);
}

void IntonationMap::emitMyObject (std::vector<juce::uint8>& out)
{
    for (int i = 0; i < numPitchClasses; ++i)
        pushInt16 (out, static_cast<juce::uint16> (static_cast<int> (tree->getProperty (offsetKey (i), 0))));
}

IntonationMap::Readouts IntonationMap::readoutsFor (int pitchClass, int offset)
{
    const int cents = 100 * pitchClass + offset;
    const double factor = std::pow (2.0, cents / 1200.0);
    const double tolerance = std::pow (2.0, (cents + 0.5) / 1200.0) - factor;
    const auto ratio = approximateRatio (factor, tolerance);
    const double frequency = 440.0 * std::pow (2.0, (cents - 900) / 1200.0);

    return { juce::String (cents),
             cut (juce::String (frequency, 1)),
             cut (juce::String (factor, 3)),
             juce::String (ratio.numerator),
             juce::String (ratio.denominator) };
}

IntonationMap::Readouts IntonationMap::shownReadouts (int pitchClass) const
{
    const auto column = static_cast<size_t> (pitchClass);
    return { readouts[absoluteRow][column].getText(),
             readouts[frequencyRow][column].getText(),
             readouts[factorRow][column].getText(),
             readouts[numeratorRow][column].getText(),
             readouts[denominatorRow][column].getText() };
}

void IntonationMap::dialValueChanged (int index, int value)
{
    const auto shown = readoutsFor (index, value);
    const auto column = static_cast<size_t> (index);
    readouts[absoluteRow][column].setText (shown.absoluteCents, juce::dontSendNotification);
    readouts[frequencyRow][column].setText (shown.frequency, juce::dontSendNotification);
    readouts[factorRow][column].setText (shown.factor, juce::dontSendNotification);
    readouts[numeratorRow][column].setText (shown.numerator, juce::dontSendNotification);
    readouts[denominatorRow][column].setText (shown.denominator, juce::dontSendNotification);
}

void IntonationMap::resized()
{
    layOutHeader();

    const int captionYs[] { 105, 130, 155, 180, 215 };

    for (size_t row = 0; row < rowCaptions.size(); ++row)
        rowCaptions[row].setBounds (10, captionYs[row], 100, 20);

    const int readoutYs[numRows] { 130, 155, 180, 205, 225 };

    for (int i = 0; i < numPitchClasses; ++i)
    {
        const int dialX = 120 + 65 * i;
        getDial (i).setTopLeftPosition (dialX, 30);

        for (size_t row = 0; row < numRows; ++row)
            readouts[row][static_cast<size_t> (i)].setBounds (dialX - 12, readoutYs[row], 100, 20);
    }
}
