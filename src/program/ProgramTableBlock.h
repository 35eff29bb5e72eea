#pragma once

#include "controls/TableBlock.h"

/** A Program block of one fixed layout, split between its own tree and the Program's:
    it parses and emits its table and shows nothing.
*/
class ProgramTableBlock : public TableBlock
{
public:
    ProgramTableBlock (const BlockLayout& layoutToUse, juce::ValueTree* programTreeToUse);

    juce::ValueTree* getProgramTree() const noexcept { return programTree; }

protected:
    const BlockLayout* getLayout() const override { return &layout; }
    BlockTrees getTrees() override;

private:
    const BlockLayout& layout;
    juce::ValueTree* programTree;
};
