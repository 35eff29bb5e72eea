#include "Arp.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "protocol/ListValues.h"

#include <deque>

namespace
{
// The keys of one sequencer row that the code reads beyond its layout; its steps, up to
// 65,535 of them, are kept as one run of bytes.
struct RowKeys
{
    explicit RowKeys (const juce::String& name)
        : unkmaj (name + ProgramBlockKeys::arprowunkmaj.toString())
        , numSteps (name + ProgramBlockKeys::arpwownsteps.toString())
        , steps (name + ProgramBlockKeys::arprowvalue.toString())
    {
    }

    const juce::Identifier unkmaj, numSteps, steps;
};

const RowKeys& rowKeys (int row)
{
    static const auto keys = []
    {
        std::deque<RowKeys> made;

        for (int r = 0; r < ProgramLayouts::numSequencerRows; ++r)
            made.emplace_back (ProgramLayouts::sequencerRowName (r));

        return made;
    }();
    return keys[static_cast<std::size_t> (row)];
}

int intProperty (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return storedInt (tree[key]);
}
} // namespace

Arp::Arp() = default;

bool Arp::hasSequencer() const
{
    return intProperty (*tree, ProgramBlockKeys::arpversmaj) < 1;
}

bool Arp::rowCarriesSteps (int row) const
{
    return intProperty (*tree, ProgramBlockKeys::seqstepseqon) != 0 || intProperty (*tree, rowKeys (row).unkmaj) > 0;
}

void Arp::parseMyObject (const ImageView& image, int& pos)
{
    // The version bytes are the arpeggiator's own from version 1 on: read, not passed.
    auto afterVersion = pos;
    ProgramLayouts::arpVersion().parse (image, afterVersion, getTrees());

    if (hasSequencer())
        pos = afterVersion;

    ProgramLayouts::arpeggiator().parse (image, pos, getTrees());

    if (hasSequencer())
        parseSequencer (image, pos);
}

void Arp::emitMyObject (std::vector<juce::uint8>& out)
{
    const auto withSequencer = hasSequencer();

    if (withSequencer)
        ProgramLayouts::arpVersion().emit (out, getTrees());

    ProgramLayouts::arpeggiator().emit (out, getTrees());

    if (withSequencer)
        emitSequencer (out);
}

void Arp::parseSequencer (const ImageView& image, int& pos)
{
    ProgramLayouts::sequencerHeader().parse (image, pos, getTrees());

    for (int row = 0; row < ProgramLayouts::numSequencerRows; ++row)
    {
        if (row == ProgramLayouts::numSequencerRows - 1)
            ProgramLayouts::sequencerLength().parse (image, pos, getTrees());

        parseSeqRow (image, pos, row);
    }
}

void Arp::emitSequencer (std::vector<juce::uint8>& out)
{
    ProgramLayouts::sequencerHeader().emit (out, getTrees());

    for (int row = 0; row < ProgramLayouts::numSequencerRows; ++row)
    {
        if (row == ProgramLayouts::numSequencerRows - 1)
            ProgramLayouts::sequencerLength().emit (out, getTrees());

        emitSeqRow (out, row);
    }
}

void Arp::parseSeqRow (const ImageView& image, int& pos, int row)
{
    const auto& keys = rowKeys (row);
    ProgramLayouts::sequencerRow (row).parse (image, pos, getTrees());

    const auto count = intProperty (*tree, keys.numSteps);

    if (count == 0 || ! rowCarriesSteps (row))
        return;

    // A count that runs past the image is cut to the steps that are there.
    const auto numSteps = ProgramLayouts::entriesThatFit (count, image, pos, 1);

    if (numSteps != count)
        tree->setProperty (keys.numSteps, numSteps, nullptr);

    ListValues::storeBytes (*tree, keys.steps, image, pos, numSteps);
    pos += numSteps;
}

void Arp::emitSeqRow (std::vector<juce::uint8>& out, int row)
{
    const auto& keys = rowKeys (row);
    ProgramLayouts::sequencerRow (row).emit (out, getTrees());

    const auto numSteps = intProperty (*tree, keys.numSteps) & 0xFFFF;

    if (numSteps == 0 || ! rowCarriesSteps (row))
        return;

    ListValues::emitBytes (out, tree->getProperty (keys.steps), numSteps);
}
