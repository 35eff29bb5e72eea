#pragma once

#include "ProgramTableBlock.h"

/** The Program's main parameters: 29 bytes after the common header's keywords. The mode
    flags, bend ranges, portamento slope, exclusive map, remap switch and output settings live in the Program's tree,
    versions, tag, format, layer count and MIDI bytes in its own.
*/
class Prog : public ProgramTableBlock
{
public:
    explicit Prog (juce::ValueTree* programTreeToUse);
};
