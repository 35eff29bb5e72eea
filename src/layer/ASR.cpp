#include "ASR.h"

#include "EnvTimes.h"
#include "ModBlockKeys.h"
#include "ModBlockLayouts.h"
#include "constants/Tables.h"

namespace
{
constexpr int holdMode = 1;
constexpr int holdSustainSegment = 3;
} // namespace

ASR::ASR (juce::String modelTypeToUse, int blockIndex, int owningLayerIndex)
    : ModBlock (std::move (modelTypeToUse), blockIndex, owningLayerIndex, "ASR ", { 3, 2 })
{
    using Kind = Binding::Kind;

    controls.addAll ({
                         { Kind::combo, ModBlockKeys::trigger, "Trigger", 0, 0, &controlSourceLabels(), &controlSourceIds(), "", 0, 0 },
                         { Kind::combo, ModBlockKeys::mode, "Mode", 0, 0, &asrModeLabels, nullptr, "", 0, 1 },
                         { Kind::knob, ModBlockKeys::delay, "Delay", 0, 249, &envTimeLabels, nullptr, "s", 4, 2 },
                         { Kind::knob, ModBlockKeys::attack, "Attack", 0, 249, &envTimeLabels, nullptr, "s", 4, 3 },
                         { Kind::knob, ModBlockKeys::release, "Release", 0, 249, &envTimeLabels, nullptr, "s", 4, 4 },
                     },
                     tree.get(),
                     *this);

    display = std::make_unique<EnvDisplay> (315, 95, 0.0f, 0, 30.0f, 3, 0);
    addAndMakeVisible (*display);

    auto& bindings = controls.getBindings();
    bindings.find (ModBlockKeys::mode)->action = [this] (KBase&, int mode)
    {
        display->setSustainSegment (mode == holdMode ? holdSustainSegment : 0);
        drawSegment (0, readStoredValue (getTree()[ModBlockKeys::delay], ReadAs::int16));
    };
    bindings.find (ModBlockKeys::delay)->action = [this] (KBase&, int v)
    { drawSegment (0, v); };
    bindings.find (ModBlockKeys::attack)->action = [this] (KBase&, int v)
    { drawSegment (1, v); };
    bindings.find (ModBlockKeys::release)->action = [this] (KBase&, int v)
    { drawSegment (2, v); };

    setSize (705, 115);
}

ASR::~ASR() = default;

const BlockLayout* ASR::getLayout() const
{
    return &ModBlockLayouts::asr();
}

void ASR::drawSegment (int segment, int timeValue)
{
    display->setSegmentTime (segment, envTimeSeconds (timeValue));
}

void ASR::resized()
{
    ModBlock::resized();

    auto* trigger = controls.get (ModBlockKeys::trigger);
    auto* mode = controls.get (ModBlockKeys::mode);
    auto* delay = controls.get (ModBlockKeys::delay);
    auto* attack = controls.get (ModBlockKeys::attack);
    auto* release = controls.get (ModBlockKeys::release);

    trigger->setTopLeftPosition (10, titleBottom());
    mode->setTopLeftPosition (10, trigger->getBottom());
    delay->setTopLeftPosition (trigger->getRight(), trigger->getY());
    attack->setTopLeftPosition (delay->getRight(), trigger->getY());
    release->setTopLeftPosition (attack->getRight(), trigger->getY());
    display->setBounds (release->getRight(), titleBottom(), 315, 95);
}
