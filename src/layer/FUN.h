#pragma once

#include "ModBlock.h"

/** A function generator: two input sources combined by a chosen function. Four bytes of the
    layer image (or of the Program's image for the program-level variant). */
class FUN : public ModBlock
{
public:
    FUN (juce::String modelType, int index, int layerIndex);
    ~FUN() override;

    void resized() override;

protected:
    const BlockLayout* getLayout() const override;

    // The Program keeps two function generators, index 1 and index 3, as instances 0 and 1.
    int programInstance() const override { return index == 1 ? 0 : 1; }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FUN)
};
