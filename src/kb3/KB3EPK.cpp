#include "KB3EPK.h"

#include "KB3Keys.h"
#include "constants/ProgramFormat.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"

#include <cmath>

using Kind = Binding::Kind;

/** One piece of the page, in the order the page is built: a control with its key's row, a
    title, a frequency readout or a separator, and where it sits (a control keeps its own size
    unless one is given). A control on the Program's tree is hidden until a version shows it. */
struct KB3EPK::Row
{
    enum class Piece
    {
        control,
        title,
        readout,
        separator
    };

    Piece piece = Piece::control;
    juce::Rectangle<int> bounds;
    Binding control {};
};

namespace
{
using Row = KB3EPK::Row;
using Piece = Row::Piece;

constexpr LiveEditAddress eq { 3, 0, 0, 0 };
constexpr LiveEditAddress organ { 3, 0, 1, 0 };
constexpr LiveEditAddress keyClick { 1, 1, 9, 0x11 };

// A switch sent as one plain Control Change, 127 on and 0 off.
Binding controlChange (Binding row, int controller)
{
    row.controller = controller;
    return row.sentAs (SendAs::onOff);
}

const std::vector<juce::String> softLoud { "Soft", "Loud" };
const std::vector<juce::String> slowFast { "Slow", "Fast" };
const std::vector<juce::String> lowHigh { "Low", "High" };
const std::vector<juce::String> attackClicks { "Normal", "Hard", "PercHard" };
const std::vector<juce::String> releaseClicks { "Normal", "Hard" };

Binding gainDial (const DeclaredKey& key)
{
    return { Kind::knob, key, "Gain", -120, 120, nullptr, nullptr, "dB", 0, -1, ReadAs::int8, 0.2f, 1 };
}

Binding frequencyDial (const DeclaredKey& key)
{
    return { Kind::knob, key, "Freq.", 0, 127, nullptr, nullptr, "", 0, -1, ReadAs::int8 };
}

Binding widthDial (const DeclaredKey& key)
{
    return { Kind::knob, key, "Width", -64, 64, nullptr, nullptr, "ST", 0, -1, ReadAs::int8, 2.0f, 0 };
}

Binding combo (const DeclaredKey& key, const char* caption, const std::vector<juce::String>& items)
{
    return { Kind::combo, key, caption, 0, 0, &items, nullptr, "", 0, -1, ReadAs::uint8 };
}

Binding toggle (const DeclaredKey& key, const char* caption)
{
    return { Kind::toggle, key, caption, 0, 1, nullptr, nullptr, "", 0, -1, ReadAs::uint8 };
}

Binding plainDial (const DeclaredKey& key, const char* caption, int minimum, int maximum, const char* unit)
{
    return { Kind::knob, key, caption, minimum, maximum, nullptr, nullptr, unit, 0, -1, ReadAs::uint8 };
}

Binding tableDial (const DeclaredKey& key, const char* caption, int minimum, int maximum, const std::vector<juce::String>& table, const char* unit)
{
    return { Kind::knob, key, caption, minimum, maximum, &table, nullptr, unit, 0, -1, ReadAs::uint8 };
}

Binding scaledDial (const DeclaredKey& key, const char* caption, int minimum, int maximum, float scale, int decimals, const char* unit, ReadAs read = ReadAs::uint8)
{
    return { Kind::knob, key, caption, minimum, maximum, nullptr, nullptr, unit, 0, -1, read, scale, decimals };
}

Row control (Binding shown, int x, int y)
{
    return { Piece::control, { x, y, 0, 0 }, std::move (shown) };
}

// The dial shows the stored value plus the offset (not a layout part kept relative to a key).
Binding shownOffsetBy (Binding row, int offset)
{
    row.valueOffset = offset;
    return row;
}

Row title (const char* text, juce::Rectangle<int> bounds)
{
    Row row;
    row.piece = Piece::title;
    row.bounds = bounds;
    row.control.caption = text;
    return row;
}

Row piece (Piece kind, juce::Rectangle<int> bounds)
{
    Row row;
    row.piece = kind;
    row.bounds = bounds;
    return row;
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

// A band's centre frequency in hertz for its value: semitones up from C 0.
juce::String frequencyText (int value)
{
    const auto hertz = 16.3516 * std::pow (2.0, (value * 100.0) / 1200.0);
    return juce::String (static_cast<juce::int64> (std::round (hertz))) + " Hz";
}

// The band's readout shows its centre frequency.
Binding::Action readoutOf (int band)
{
    return [band] (KBase& page, int value)
    { static_cast<KB3EPK&> (page).getFrequencyReadout (band).setText (frequencyText (value), juce::dontSendNotification); };
}

constexpr int rowHeight = 115;

const char* const percussionRowTitles[] { "Loud+Fast", "Loud+Slow", "Soft+Fast", "Soft+Slow" };

void addEqRows (std::vector<Row>& rows)
{
    rows.push_back (title ("EQ", { 10, 10, 215, 20 }));

    for (size_t b = 0; b < std::size (bands); ++b)
    {
        const auto& band = bands[b];
        const auto y = 30 + rowHeight * (int) b;
        rows.push_back (title (band.title, { 10, y, 200, 20 }));
        rows.push_back (control (gainDial (band.gain).sentAt (eq, band.firstParameter), 10, y + 20));
        rows.push_back (control (frequencyDial (band.frequency).sentAt (eq, band.firstParameter + 1).withAction (readoutOf (static_cast<int> (b))), 85, y + 20));
        rows.back().bounds.setSize (75, 75);
        rows.push_back (piece (Piece::readout, { 70, y + 95, 100, 20 }));
        rows.push_back (control (widthDial (band.width).sentAt (eq, band.firstParameter + 2), 160, y + 20));
    }
}

void addPercussionRows (std::vector<Row>& rows)
{
    rows.push_back (title ("Percussion", { 247, 10, 290, 20 }));
    rows.push_back (control (controlChange (toggle (KB3Keys::percmode, "Percussion"), 85), 247, 30));
    rows.push_back (control (controlChange (combo (KB3Keys::percloud, "Volume", softLoud), 86), 397, 30));
    rows.push_back (control (controlChange (combo (KB3Keys::percfast, "Decay", slowFast), 87), 247, 70));
    rows.push_back (control (controlChange (combo (KB3Keys::percharm, "Harmonic", lowHigh), 89), 397, 70));
    rows.push_back (control (plainDial (KB3Keys::percvel, "VelTrack", 0, 100, "%").sentAt (organ, 0x0c), 247, 110));
    rows.push_back (control (tableDial (KB3Keys::percbarl, "LowHarm", 1, 9, kb3PercDrawbarLabels, "").sentAt (organ, 0x09), 322, 110));
    rows.push_back (control (tableDial (KB3Keys::percbarh, "HighHarm", 1, 9, kb3PercDrawbarLabels, "").sentAt (organ, 0x0a), 397, 110));
    rows.push_back (control (tableDial (KB3Keys::percbart, "StealBar", 1, 9, kb3PercDrawbarLabels, "").sentAt (organ, 0x08), 472, 110));

    for (int i = 0; i < 4; ++i)
    {
        const auto y = 205 + rowHeight * i;
        rows.push_back (title (percussionRowTitles[i], { 247, y, 285, 20 }));
        rows.push_back (control (scaledDial (KB3Keys::perclevel[i], "PercLevel", 0, 240, 0.1f, 1, "dB").sentAt (organ, 0x0d + i), 247, y + 20));
        rows.push_back (control (tableDial (KB3Keys::percdecay[i], "DecayTime", 0, 254, kb3PercDecayLabels, "s").sentAt (organ, 0x11 + i), 322, y + 20));
        rows.push_back (control (scaledDial (KB3Keys::perclcomp[i], "OrgLevel", -120, 120, 0.1f, 1, "dB", ReadAs::int8).sentAt (organ, 0x15 + i), 397, y + 20));
    }
}

/* The noise decay runs to 255, the most its one-byte field holds: a dial that went on to 256
   would write a byte of 0, the shortest decay in place of the longest. */
void addNoiseRows (std::vector<Row>& rows)
{
    rows.push_back (title ("Keyclick", { 559, 10, 290, 20 }));
    rows.push_back (control (toggle (KB3Keys::keynoise, "Key Click").sentAt (keyClick, 1).sentAs (SendAs::onOff), 559, 30));
    rows.push_back (control (combo (KB3Keys::keyclick, "Note Attack", attackClicks).sentAt (organ, 0x27), 559, 55));
    rows.push_back (control (combo (KB3Keys::relclick, "Note Release", releaseClicks).sentAt (organ, 0x28), 709, 55));
    rows.push_back (control (shownOffsetBy (scaledDial (KB3Keys::noizlevel, "Volume", 0, 192, 0.5f, 1, "dB").sentAt (organ, 0x02), -192), 559, 95));
    rows.push_back (control (shownOffsetBy (scaledDial (KB3Keys::noizdecay, "Decay", 0, 255, 0.005f, 3, "s").sentAt (organ, 0x03), 1), 634, 95));
    rows.push_back (control (plainDial (KB3Keys::noizvel, "VelTrack", 0, 100, "%").sentAt (organ, 0x0b), 709, 95));
    rows.push_back (control (plainDial (KB3Keys::noizpitch, "Pitch", 1, 120, "").sentAt (organ, 0x01), 559, 190));
    rows.push_back (control (plainDial (KB3Keys::noizran, "Random", 0, 100, "%").sentAt (organ, 0x29), 634, 190));
    rows.push_back (control (shownOffsetBy (scaledDial (KB3Keys::noizrtrig, "Retrig Threshold", 0, 192, 0.5f, 1, "dB").sentAt (organ, 0x19), -192), 709, 190));

    // The Program shows and sends these two: they belong to the organ layer's second envelope.
    rows.push_back (control (tableDial (ProgramKeys::att3level, "Key", 0, 127, noteNames, ""), 559, 285));
    rows.push_back (control (scaledDial (ProgramKeys::att2level, "KeyTrack Amt", -100, 0, 0.1f, 1, "%", ReadAs::int8), 634, 285));
    rows[rows.size() - 2].control.tree = rows.back().control.tree = TreeRole::program;
}

// The whole page, in the order it is built. The separators' height follows the page's.
const std::vector<Row>& pageRows()
{
    static const std::vector<Row> rows = []
    {
        std::vector<Row> r;
        addEqRows (r);
        r.push_back (piece (Piece::separator, { 235, 10, 2, 0 }));
        addPercussionRows (r);
        r.push_back (piece (Piece::separator, { 547, 10, 2, 0 }));
        addNoiseRows (r);
        return r;
    }();
    return rows;
}

} // namespace

KB3EPK::KB3EPK (juce::ValueTree* programTreeToUse)
    : programTree (programTreeToUse)
{
    for (const auto& row : pageRows())
        addPiece (row);

    setSize (920, 700);
}

KB3EPK::~KB3EPK() = default;

void KB3EPK::addPiece (const Row& row)
{
    juce::Component* added = nullptr;

    switch (row.piece)
    {
        case Piece::control:
            added = &addControl (row);
            break;
        case Piece::title:
            titles.push_back (std::make_unique<LabelLine> (row.control.caption));
            added = titles.back().get();
            break;
        case Piece::readout:
        {
            jassert (numReadouts < readouts.size());
            auto& readout = readouts[numReadouts++];
            readout.setJustificationType (juce::Justification::horizontallyCentred);
            added = &readout;
            break;
        }
        case Piece::separator:
            separators.push_back (std::make_unique<Separator> (0, 670, 2));
            added = separators.back().get();
            break;
    }

    if (row.piece != Piece::control)
        addAndMakeVisible (*added);

    placements.emplace_back (added, row.bounds);
}

juce::Component& KB3EPK::addControl (const Row& row)
{
    const auto onProgramTree = row.control.tree == TreeRole::program;
    auto& added = controls.add (row.control, onProgramTree ? programTree : tree.get(), *this);

    if (onProgramTree)
        added.setVisible (false);

    return added;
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

    const auto hasKeyTracking = isNewProgramFormat (version (ProgramKeys::programversmaj), version (ProgramKeys::programversmin));
    getKeyDial().setVisible (hasKeyTracking);
    getKeyTrackDial().setVisible (hasKeyTracking);
}

// The switches of a received block are only shown: the instrument holds them already.
void KB3EPK::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    auto& bindings = controls.getBindings();
    const auto* row = bindings.find (key);

    if (row != nullptr && row->controller >= 0 && receiving > 0)
        bindings.show (changedTree, key, rowContext());
    else
        TableBlock::valueTreePropertyChanged (changedTree, key);
}

void KB3EPK::resized()
{
    for (const auto& [component, bounds] : placements)
    {
        if (! bounds.isEmpty())
            component->setBounds (bounds);
        else if (bounds.getWidth() > 0)
            component->setBounds (bounds.withHeight (getHeight() - 50));
        else
            component->setTopLeftPosition (bounds.getPosition());
    }
}
