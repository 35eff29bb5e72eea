#pragma once

#include "ModBlock.h"

/** A low-frequency oscillator: a rate-control source sweeping between a minimum and a
    maximum rate, a start phase and a shape. Six bytes of the layer image (or of the
    Program's image for the program-level variant). */
class LFO : public ModBlock
{
public:
    LFO (juce::String modelType, int index, int layerIndex);
    ~LFO() override;

    void resized() override;

protected:
    const BlockLayout* getLayout() const override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LFO)
};
