#include "FMOperator.h"

#include "PitchLayouts.h"

FMOperator::FMOperator (int layerIndexToUse, int operatorIndexToUse)
    : layerIndex (layerIndexToUse)
    , operatorIndex (operatorIndexToUse)
{
}

const BlockLayout* FMOperator::getLayout() const
{
    return &fmOperatorLayout();
}
