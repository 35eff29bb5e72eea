#include "Pad16.h"

#include "ProgramLayouts.h"

Pad16::Pad16 (juce::ValueTree* programTreeToUse)
    : ProgramTableBlock (ProgramLayouts::pad16(), programTreeToUse)
{
}
