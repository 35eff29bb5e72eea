#pragma once

#include "ProgramTableBlock.h"

/** The Program's pads settings, 22 bytes, carried through in the block's own tree. */
class Pads : public ProgramTableBlock
{
public:
    Pads();
};
