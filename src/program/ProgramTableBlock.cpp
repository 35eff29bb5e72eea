#include "ProgramTableBlock.h"

ProgramTableBlock::ProgramTableBlock (const BlockLayout& layoutToUse, juce::ValueTree* programTreeToUse)
    : layout (layoutToUse), programTree (programTreeToUse)
{
}

BlockTrees ProgramTableBlock::getTrees()
{
    return { tree.get(), nullptr, programTree };
}
