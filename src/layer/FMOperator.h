#pragma once

#include "controls/TableBlock.h"

/** One of the eight operators of a layer's FM data: 128 bytes kept in its tree as read and
    written back unchanged. It has no controls and sends nothing. */
class FMOperator : public TableBlock
{
public:
    FMOperator (int layerIndex, int operatorIndex);

    int getLayerIndex() const noexcept { return layerIndex; }
    int getOperatorIndex() const noexcept { return operatorIndex; }

protected:
    const BlockLayout* getLayout() const override;

private:
    int layerIndex;
    int operatorIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FMOperator)
};
