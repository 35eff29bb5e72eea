#include "FUN.h"

#include "ModBlockKeys.h"
#include "ModBlockLayouts.h"
#include "constants/Tables.h"

FUN::FUN (juce::String modelTypeToUse, int blockIndex, int owningLayerIndex)
    : ModBlock (std::move (modelTypeToUse), blockIndex, owningLayerIndex, "FUN ", { 4, 3 })
{
    using Kind = Binding::Kind;

    controls.addAll ({
                         { Kind::combo, ModBlockKeys::inputa, "Input a", 0, 0, &funInputLabels(), &funInputIds(), "", 0, 1 },
                         { Kind::combo, ModBlockKeys::inputb, "Input b", 0, 0, &funInputLabels(), &funInputIds(), "", 0, 2 },
                         { Kind::combo, ModBlockKeys::function, "Function", 0, 0, &funFunctionNames, &funFunctionIds, "", 0, 0 },
                     },
                     tree.get(),
                     *this);

    setSize (160, 150);
}

FUN::~FUN() = default;

const BlockLayout* FUN::getLayout() const
{
    return &ModBlockLayouts::fun();
}

void FUN::resized()
{
    ModBlock::resized();

    auto* inputA = controls.get (ModBlockKeys::inputa);
    auto* inputB = controls.get (ModBlockKeys::inputb);

    inputA->setTopLeftPosition (10, titleBottom());
    inputB->setTopLeftPosition (10, inputA->getBottom());
    controls.get (ModBlockKeys::function)->setTopLeftPosition (10, inputB->getBottom());
}
