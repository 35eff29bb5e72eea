#include "ProgCommon2.h"

#include "ProgramLayouts.h"

ProgCommon2::ProgCommon2 (juce::ValueTree* programTreeToUse)
    : ProgramTableBlock (ProgramLayouts::progCommon2(), programTreeToUse)
{
}
