#include "CCSeq.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "protocol/ListValues.h"

#include <vector>

namespace
{
constexpr int stepSize = 4;

// A row's steps, as many as the count says (millions, in a damaged image), kept as their
// bytes in one run.
const juce::Identifier& stepsKey (int row)
{
    return ProgramBlockKeys::ccrowstep[row];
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

    const auto numBytes = numSteps() * stepSize;
    ListValues::storeBytes (*tree, stepsKey (row), image, pos, numBytes);
    return pos + numBytes;
}

void CCSeq::emitCcRow (std::vector<juce::uint8>& out, int row)
{
    ProgramLayouts::ccSeqRow (row).emit (out, getTrees());

    ListValues::emitBytes (out, tree->getProperty (stepsKey (row)), numSteps() * stepSize);
}
