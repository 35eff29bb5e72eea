#include "FM.h"

FM::FM (int layerIndexToUse)
    : layerIndex (layerIndexToUse)
{
    for (size_t i = 0; i < operators.size(); ++i)
        operators[i] = std::make_unique<FMOperator> (layerIndex, (int) i);
}

const BlockLayout* FM::getLayout() const
{
    return &fmHeaderLayout();
}

void FM::parseMyObject (const ImageView& image, int& pos)
{
    TableBlock::parseMyObject (image, pos);

    for (auto& op : operators)
        op->parseMyObject (image, pos);
}

void FM::emitMyObject (std::vector<juce::uint8>& out)
{
    TableBlock::emitMyObject (out);

    for (auto& op : operators)
        op->emitMyObject (out);
}
