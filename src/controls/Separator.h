#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A grey-blue line from the component's origin to (endX, endY), clipped to its bounds:
    a vertical separator has endX 0, a horizontal one endY 0.
*/
class Separator : public KConst, public juce::Component
{
public:
    Separator (int lineEndX, int lineEndY, int lineThickness);

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    int endX;
    int endY;
    int thickness;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Separator)
};
