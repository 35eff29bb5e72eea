#pragma once

#include "MapEditor.h"
#include "RatioSearch.h"

#include <array>

/** The editor of an intonation map (object type 103): an offset in cents from equal
    temperament for each of the twelve pitch classes, with four readouts per note (its
    absolute position in cents, its frequency near A 440, its factor relative to C and the
    simplest ratio within half a cent).

    Image, 24 bytes: the twelve offsets, 16 bits each, big-endian, C first.
*/
class IntonationMap : public MapEditor
{
public:
    static constexpr int numPitchClasses = 12;

    IntonationMap();
    ~IntonationMap() override;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void resized() override;

    static juce::Identifier offsetKey (int pitchClass);

    /** The readouts of one note, as its labels show them. */
    struct Readouts
    {
        juce::String absoluteCents, frequency, factor, numerator, denominator;
    };

    static Readouts readoutsFor (int pitchClass, int offset);
    Readouts shownReadouts (int pitchClass) const;

private:
    enum Row
    {
        absoluteRow,
        frequencyRow,
        factorRow,
        numeratorRow,
        denominatorRow,
        numRows
    };

    void dialValueChanged (int index, int value) override;

    std::array<std::array<juce::Label, numPitchClasses>, numRows> readouts;
    std::array<juce::Label, 5> rowCaptions;
};
