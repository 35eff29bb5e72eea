#include "Prog.h"

#include "ProgramLayouts.h"

Prog::Prog (juce::ValueTree* programTreeToUse)
    : ProgramTableBlock (ProgramLayouts::prog(), programTreeToUse)
{
}
