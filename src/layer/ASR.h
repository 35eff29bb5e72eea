#pragma once

#include "ModBlock.h"
#include "controls/EnvDisplay.h"

/** A delay, attack and release generator started by a trigger source, with its shape drawn
    beside its dials. Six bytes of the layer image (or of the Program's image for the
    program-level variant). */
class ASR : public ModBlock
{
public:
    ASR (juce::String modelType, int index, int layerIndex);
    ~ASR() override;

    EnvDisplay& getDisplay() noexcept { return *display; }

    void resized() override;

protected:
    const BlockLayout* getLayout() const override;

private:
    void drawSegment (int segment, int timeValue);

    std::unique_ptr<EnvDisplay> display;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ASR)
};
