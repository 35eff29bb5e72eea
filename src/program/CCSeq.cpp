#include "CCSeq.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "layer/IndexedKeys.h"

#include <deque>

namespace
{
constexpr int stepSize = 4;

const IndexedKeys& stepKeys (int row)
{
    static const auto keys = []
    {
        std::deque<IndexedKeys> made;

        for (int r = 0; r < ProgramLayouts::numCcSeqRows; ++r)
            made.emplace_back (("ccrowstep" + juce::String (r) + "step").toRawUTF8());

        return made;
    }();
    return keys[static_cast<std::size_t> (row)];
}
} // namespace

CCSeq::CCSeq() = default;

int CCSeq::numSteps() const
{
    return juce::jmax (0, storedInt (tree->getProperty (ProgramBlockKeys::ccseqnumsteps)));
}

void CCSeq::parseMyObject (const ImageView& image, int& pos)
{
    ProgramLayouts::ccSeqHeader().parse (image, pos, getTrees());

    // Every row has the count's steps: a count that runs past the image is cut to the
    // steps all four rows have room for after their heads.
    const auto count = storedInt (tree->getProperty (ProgramBlockKeys::ccseqnumsteps));
    const auto rowHeads = ProgramLayouts::numCcSeqRows * ProgramLayouts::ccSeqRow (0).size();
    const auto fitting = ProgramLayouts::entriesThatFit (count, image, pos, ProgramLayouts::numCcSeqRows * stepSize, rowHeads);

    if (fitting != count)
        tree->setProperty (ProgramBlockKeys::ccseqnumsteps, fitting, nullptr);

    for (int row = 0; row < ProgramLayouts::numCcSeqRows; ++row)
        pos = parseCcRow (image, pos, row);
}

void CCSeq::emitMyObject (std::vector<juce::uint8>& out)
{
    ProgramLayouts::ccSeqHeader().emit (out, getTrees());

    for (int row = 0; row < ProgramLayouts::numCcSeqRows; ++row)
        emitCcRow (out, row);
}

int CCSeq::parseCcRow (const ImageView& image, int pos, int row)
{
    ProgramLayouts::ccSeqRow (row).parse (image, pos, getTrees());

    const auto count = numSteps();
    const auto& keys = stepKeys (row);

    for (int step = 0; step < count; ++step)
        tree->setProperty (keys[step], static_cast<int> (readInt32 (image, pos + step * stepSize)), nullptr);

    return pos + count * stepSize;
}

void CCSeq::emitCcRow (std::vector<juce::uint8>& out, int row)
{
    ProgramLayouts::ccSeqRow (row).emit (out, getTrees());

    const auto count = numSteps();
    const auto& keys = stepKeys (row);

    for (int step = 0; step < count; ++step)
        pushInt32 (out, storedInt (tree->getProperty (keys[step])));
}
