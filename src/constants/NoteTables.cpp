#include "Tables.h"

/* The note tables are built from the pitch classes, so all three live in this file, each
   defined after the table it is built from. */

namespace
{
constexpr int numNoteNames = 140;
constexpr int numUnipolarKeys = 128;

// Octave -1 starts at note 0, so note 60 is "C 4"; the names run past the MIDI range.
std::vector<juce::String> buildNoteNames()
{
    std::vector<juce::String> names;

    for (int note = 0; note < numNoteNames; ++note)
        names.push_back (pitchClassNames[static_cast<size_t> (note % 12)] + " " + juce::String (note / 12 - 1));

    return names;
}

// The bipolar half starts one note higher than the unipolar half: no bipolar label names
// note 0, and the last one names note 128.
std::vector<juce::String> buildKeyStartLabels()
{
    std::vector<juce::String> labels;

    for (int note = 0; note < numUnipolarKeys; ++note)
        labels.push_back (noteNames[static_cast<size_t> (note)] + " uni");

    for (int note = 1; note <= numUnipolarKeys; ++note)
        labels.push_back (noteNames[static_cast<size_t> (note)] + " bi");

    return labels;
}
} // namespace

const std::vector<juce::String> pitchClassNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
const std::vector<juce::String> noteNames = buildNoteNames();
const std::vector<juce::String> keyStartLabels = buildKeyStartLabels();
