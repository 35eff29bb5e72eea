#pragma once

#include "MapEditor.h"

/** The editor of a tuning map (object type 173): a pitch offset for each of the 128 MIDI
    notes, one vertical slider per note. The image's tag and eight further words have no
    control; they go back unchanged.

    Image, 276 bytes, big-endian: the tag (4 bytes), eight signed words, then the 128
    notes' signed offsets.
*/
class TuningMap : public MapEditor
{
public:
    static constexpr int numNotes = 128;
    static constexpr int numWords = 8;
    static constexpr int imageSize = 4 + 2 * numWords + 2 * numNotes;

    TuningMap();

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void resized() override;

    static juce::Identifier noteKey (int note);
    static juce::Identifier wordKey (int index);
    static const juce::Identifier tagKey;
};
