#pragma once

#include "ProgramTableBlock.h"

/** The Program's 16-pad settings, 296 bytes, in Programs of version 4.6 on: what the
    pads control, their program and channel in the Program's tree, every pad's notes,
    velocities and velocity mode carried through in its own.
*/
class Pad16 : public ProgramTableBlock
{
public:
    explicit Pad16 (juce::ValueTree* programTreeToUse);
};
