#pragma once

#include "controls/TableBlock.h"

/** The Program's CC sequencer, in Programs of version 4.6 on: a header and four rows of
    as many 32-bit steps as the header's count says, carried through in the block's own
    tree, never shown.
*/
class CCSeq : public TableBlock
{
public:
    CCSeq();

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

private:
    int numSteps() const;

    int parseCcRow (const ImageView& image, int pos, int row);
    void emitCcRow (std::vector<juce::uint8>& out, int row);
};
