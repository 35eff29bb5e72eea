#pragma once

#include "ProgramTableBlock.h"

/** The Program's second common block, 56 bytes, in Programs of version 4.6 on: the
    intonation map, its key and the tuning map in the Program's tree, the rest carried
    through in its own.
*/
class ProgCommon2 : public ProgramTableBlock
{
public:
    explicit ProgCommon2 (juce::ValueTree* programTreeToUse);
};
