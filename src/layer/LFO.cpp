#include "LFO.h"

#include "ModBlockKeys.h"
#include "ModBlockLayouts.h"
#include "constants/Tables.h"

LFO::LFO (juce::String modelTypeToUse, int blockIndex, int owningLayerIndex)
    : ModBlock (std::move (modelTypeToUse), blockIndex, owningLayerIndex, "LFO ", { 5, 4 })
{
    using Kind = Binding::Kind;

    // The rate dials stop at 184: the note values past it are not offered.
    controls.addAll ({
                         { Kind::combo, ModBlockKeys::ratecontrol, "Rate Control", 0, 0, &controlSourceLabels(), &controlSourceIds(), "", 0, 0 },
                         { Kind::combo, ModBlockKeys::shape, "Shape", 0, 0, &lfoShapeNames, &lfoShapeIds, "", 0, 4 },
                         { Kind::combo, ModBlockKeys::phase, "Phase", 0, 0, &lfoPhaseLabels, nullptr, "", 0, 3 },
                         { Kind::knob, ModBlockKeys::minrate, "Min Rate", 0, 184, &lfoRateLabels, nullptr, "Hz", 0, 1 },
                         { Kind::knob, ModBlockKeys::maxrate, "Max Rate", 0, 184, &lfoRateLabels, nullptr, "Hz", 0, 2 },
                     },
                     tree.get(),
                     *this);

    setSize (300, 150);
}

LFO::~LFO() = default;

const BlockLayout* LFO::getLayout() const
{
    return &ModBlockLayouts::lfo();
}

void LFO::resized()
{
    ModBlock::resized();

    auto* rateControl = controls.get (ModBlockKeys::ratecontrol);
    auto* shape = controls.get (ModBlockKeys::shape);
    auto* minRate = controls.get (ModBlockKeys::minrate);

    rateControl->setTopLeftPosition (10, titleBottom());
    shape->setTopLeftPosition (10, rateControl->getBottom());
    controls.get (ModBlockKeys::phase)->setTopLeftPosition (10, shape->getBottom());
    minRate->setTopLeftPosition (rateControl->getRight(), titleBottom());
    // The Max Rate dial reaches past the block's right edge; its last 10 pixels are cut off.
    controls.get (ModBlockKeys::maxrate)->setTopLeftPosition (minRate->getRight(), titleBottom());
}
