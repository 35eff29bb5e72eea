#include "KB3EPK.h"

#include "KB3Keys.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"

#include <cmath>

using Kind = ControlRow::Kind;
using Sent = KB3Edit::Sent;

/** One control of the page: what it is, where it sits and how its key is sent. */
struct KB3EPK::Row
{
    ControlRow control;
    juce::Point<int> at;
    KB3Edit edit;
    int displayOffset = 0;
};

namespace
{
constexpr LiveEditAddress eq { 3, 0, 0, 0 };
constexpr LiveEditAddress organ { 3, 0, 1, 0 };
constexpr LiveEditAddress keyClick { 1, 1, 9, 0x11 };

KB3Edit liveEdit (LiveEditAddress address, int parameter)
{
    return { address, parameter };
}

KB3Edit controlChange (int controller)
{
    return { {}, -1, controller, Sent::onOff };
}

const std::vector<juce::String> softLoud { "Soft", "Loud" };
const std::vector<juce::String> slowFast { "Slow", "Fast" };
const std::vector<juce::String> lowHigh { "Low", "High" };
const std::vector<juce::String> attackClicks { "Normal", "Hard", "PercHard" };
const std::vector<juce::String> releaseClicks { "Normal", "Hard" };

ControlRow gainDial (const char* key)
{
    return { Kind::knob, key, "Gain", -120, 120, nullptr, nullptr, "dB", 0, -1, ReadAs::int8, 0.2f, 1 };
}

ControlRow frequencyDial (const char* key)
{
    return { Kind::knob, key, "Freq.", 0, 127, nullptr, nullptr, "", 0, -1, ReadAs::int8 };
}

ControlRow widthDial (const char* key)
{
    return { Kind::knob, key, "Width", -64, 64, nullptr, nullptr, "ST", 0, -1, ReadAs::int8, 2.0f, 0 };
}

ControlRow combo (const char* key, const char* caption, const std::vector<juce::String>& items)
{
    return { Kind::combo, key, caption, 0, 0, &items, nullptr, "", 0, -1, ReadAs::uint8 };
}

ControlRow toggle (const char* key, const char* caption)
{
    return { Kind::toggle, key, caption, 0, 1, nullptr, nullptr, "", 0, -1, ReadAs::uint8 };
}

ControlRow plainDial (const char* key, const char* caption, int minimum, int maximum, const char* unit)
{
    return { Kind::knob, key, caption, minimum, maximum, nullptr, nullptr, unit, 0, -1, ReadAs::uint8 };
}

ControlRow tableDial (const char* key, const char* caption, int minimum, int maximum, const std::vector<juce::String>& table, const char* unit)
{
    return { Kind::knob, key, caption, minimum, maximum, &table, nullptr, unit, 0, -1, ReadAs::uint8 };
}

ControlRow scaledDial (const char* key, const char* caption, int minimum, int maximum, float scale, int decimals, const char* unit, ReadAs read = ReadAs::uint8)
{
    return { Kind::knob, key, caption, minimum, maximum, nullptr, nullptr, unit, 0, -1, read, scale, decimals };
}

// A key's text, for the rows that name their keys so; it lives as long as the key.
const char* nameOf (const juce::Identifier& key) noexcept
{
    return key.getCharPointer().getAddress();
}

struct Band
{
    const char* title;
    const juce::Identifier& gain;
    const juce::Identifier& frequency;
    const juce::Identifier& width;
    int firstParameter;
};

const Band bands[] {
    { "Low Shelf", KB3Keys::bass_g, KB3Keys::bass_f, KB3Keys::bass_q, 0x19 },
    { "Para Mid", KB3Keys::par1_g, KB3Keys::par1_f, KB3Keys::par1_q, 0x1c },
    { "Para Mid", KB3Keys::par2_g, KB3Keys::par2_f, KB3Keys::par2_q, 0x1f },
    { "High Shelf", KB3Keys::treb_g, KB3Keys::treb_f, KB3Keys::treb_q, 0x22 },
};

constexpr int bandHeight = 115;
constexpr int dialWidth = 75;

const char* const percussionRowTitles[] { "Loud+Fast", "Loud+Slow", "Soft+Fast", "Soft+Slow" };

// A band's centre frequency in hertz for its value: semitones up from C 0.
juce::String frequencyText (int value)
{
    const auto hertz = 16.3516 * std::pow (2.0, (value * 100.0) / 1200.0);
    return juce::String (static_cast<juce::int64> (std::round (hertz))) + " Hz";
}
} // namespace

KB3EPK::KB3EPK (juce::ValueTree* programTreeToUse)
    : programTree (programTreeToUse)
{
    addSections();
    setSize (920, 700);
}

KB3EPK::~KB3EPK() = default;

void KB3EPK::addSections()
{
    addEqSection();
    separators[0] = std::make_unique<Separator> (0, 670, 2);
    addAndMakeVisible (*separators[0]);
    addPercussionSection();
    separators[1] = std::make_unique<Separator> (0, 670, 2);
    addAndMakeVisible (*separators[1]);
    addNoiseSection();
}

void KB3EPK::addTitle (const char* text, juce::Rectangle<int> bounds)
{
    titles.push_back (std::make_unique<LabelLine> (text));
    addAndMakeVisible (*titles.back());
    placements.emplace_back (titles.back().get(), bounds);
}

void KB3EPK::addControl (const Row& row, juce::ValueTree* boundTree)
{
    auto& control = controls.add (row.control, boundTree, *this);
    placements.emplace_back (&control, juce::Rectangle<int> (row.at.x, row.at.y, 0, 0));

    if (row.displayOffset != 0)
        controls.dial (row.control.key)->getDial().setValueOffset (row.displayOffset);

    if (row.edit.parameter >= 0 || row.edit.controller >= 0)
        edits.emplace (row.control.key, row.edit);
}

void KB3EPK::addEqSection()
{
    addTitle ("EQ", { 10, 10, 215, 20 });

    for (size_t b = 0; b < std::size (bands); ++b)
    {
        const auto& band = bands[b];
        const auto y = 30 + bandHeight * (int) b;
        addTitle (band.title, { 10, y, 200, 20 });
        addControl ({ gainDial (nameOf (band.gain)), { 10, y + 20 }, liveEdit (eq, band.firstParameter) }, tree.get());
        addControl ({ frequencyDial (nameOf (band.frequency)), { 85, y + 20 }, liveEdit (eq, band.firstParameter + 1) }, tree.get());
        controls.get (band.frequency)->setSize (dialWidth, 75);

        auto& readout = readouts[b];
        readout.setJustificationType (juce::Justification::horizontallyCentred);
        addAndMakeVisible (readout);
        placements.emplace_back (&readout, juce::Rectangle<int> (70, y + 95, 100, 20));

        addControl ({ widthDial (nameOf (band.width)), { 160, y + 20 }, liveEdit (eq, band.firstParameter + 2) }, tree.get());
    }
}

void KB3EPK::addPercussionSection()
{
    addTitle ("Percussion", { 247, 10, 290, 20 });

    const std::vector<Row> rows {
        { toggle ("percmode", "Percussion"), { 247, 30 }, controlChange (85) },
        { combo ("percloud", "Volume", softLoud), { 397, 30 }, controlChange (86) },
        { combo ("percfast", "Decay", slowFast), { 247, 70 }, controlChange (87) },
        { combo ("percharm", "Harmonic", lowHigh), { 397, 70 }, controlChange (89) },
        { plainDial ("percvel", "VelTrack", 0, 100, "%"), { 247, 110 }, liveEdit (organ, 0x0c) },
        { tableDial ("percbarl", "LowHarm", 1, 9, kb3PercDrawbarLabels, ""), { 322, 110 }, liveEdit (organ, 0x09) },
        { tableDial ("percbarh", "HighHarm", 1, 9, kb3PercDrawbarLabels, ""), { 397, 110 }, liveEdit (organ, 0x0a) },
        { tableDial ("percbart", "StealBar", 1, 9, kb3PercDrawbarLabels, ""), { 472, 110 }, liveEdit (organ, 0x08) },
    };

    for (const auto& row : rows)
        addControl (row, tree.get());

    for (int i = 0; i < 4; ++i)
    {
        const auto y = 205 + bandHeight * i;
        addTitle (percussionRowTitles[i], { 247, y, 285, 20 });

        addControl ({ scaledDial (nameOf (KB3Keys::perclevel[i]), "PercLevel", 0, 240, 0.1f, 1, "dB"), { 247, y + 20 }, liveEdit (organ, 0x0d + i) }, tree.get());
        addControl ({ tableDial (nameOf (KB3Keys::percdecay[i]), "DecayTime", 0, 254, kb3PercDecayLabels, "s"), { 322, y + 20 }, liveEdit (organ, 0x11 + i) }, tree.get());
        addControl ({ scaledDial (nameOf (KB3Keys::perclcomp[i]), "OrgLevel", -120, 120, 0.1f, 1, "dB", ReadAs::int8), { 397, y + 20 }, liveEdit (organ, 0x15 + i) }, tree.get());
    }
}

/* The noise decay runs to 255, the most its one-byte field holds: a dial that went on to 256
   would write a byte of 0, the shortest decay in place of the longest. */
void KB3EPK::addNoiseSection()
{
    addTitle ("Keyclick", { 559, 10, 290, 20 });

    const std::vector<Row> rows {
        { toggle ("keynoise", "Key Click"), { 559, 30 }, { keyClick, 1, -1, Sent::onOff } },
        { combo ("keyclick", "Note Attack", attackClicks), { 559, 55 }, liveEdit (organ, 0x27) },
        { combo ("relclick", "Note Release", releaseClicks), { 709, 55 }, liveEdit (organ, 0x28) },
        { scaledDial ("noizlevel", "Volume", 0, 192, 0.5f, 1, "dB"), { 559, 95 }, liveEdit (organ, 0x02), -192 },
        { scaledDial ("noizdecay", "Decay", 0, 255, 0.005f, 3, "s"), { 634, 95 }, liveEdit (organ, 0x03), 1 },
        { plainDial ("noizvel", "VelTrack", 0, 100, "%"), { 709, 95 }, liveEdit (organ, 0x0b) },
        { plainDial ("noizpitch", "Pitch", 1, 120, ""), { 559, 190 }, liveEdit (organ, 0x01) },
        { plainDial ("noizran", "Random", 0, 100, "%"), { 634, 190 }, liveEdit (organ, 0x29) },
        { scaledDial ("noizrtrig", "Retrig Threshold", 0, 192, 0.5f, 1, "dB"), { 709, 190 }, liveEdit (organ, 0x19), -192 },
    };

    for (const auto& row : rows)
        addControl (row, tree.get());

    // The Program shows and sends these two: they belong to the organ layer's second envelope.
    addControl ({ tableDial ("att3level", "Key", 0, 127, noteNames, ""), { 559, 285 }, {} }, programTree);
    addControl ({ scaledDial ("att2level", "KeyTrack Amt", -100, 0, 0.1f, 1, "%", ReadAs::int8), { 634, 285 }, {} }, programTree);
    getKeyDial().setVisible (false);
    getKeyTrackDial().setVisible (false);
}

KLabeledDial& KB3EPK::getKeyDial() const
{
    return *controls.dial (ProgramKeys::att3level);
}

KLabeledDial& KB3EPK::getKeyTrackDial() const
{
    return *controls.dial (ProgramKeys::att2level);
}

void KB3EPK::parseMyObject (const ImageView&, int&)
{
    const auto version = [this] (const juce::Identifier& key)
    { return programTree != nullptr ? storedInt (programTree->getProperty (key)) : 0; };

    const auto hasKeyTracking = version (ProgramKeys::programversmaj) == 4 && version (ProgramKeys::programversmin) > 5;
    getKeyDial().setVisible (hasKeyTracking);
    getKeyTrackDial().setVisible (hasKeyTracking);
}

void KB3EPK::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    const auto* row = controls.getBindings().find (key);

    if (row == nullptr)
        return;

    const auto value = readStoredValue (changedTree[key], row->read);
    showOnControl (row->control, value);
    showFrequency (key, value);

    const auto edit = edits.find (key);

    if (edit == edits.end())
        return;

    if (edit->second.controller >= 0 && receiving > 0)
        return;

    sendKB3Edit (edit->second, value);
}

void KB3EPK::showFrequency (const juce::Identifier& key, int value)
{
    for (size_t b = 0; b < std::size (bands); ++b)
        if (key == bands[b].frequency)
            readouts[b].setText (frequencyText (value), juce::dontSendNotification);
}

void KB3EPK::resized()
{
    for (const auto& [component, bounds] : placements)
    {
        if (bounds.isEmpty())
            component->setTopLeftPosition (bounds.getPosition());
        else
            component->setBounds (bounds);
    }

    for (size_t i = 0; i < separators.size(); ++i)
        separators[i]->setBounds (i == 0 ? 235 : 547, 10, 2, getHeight() - 50);
}
