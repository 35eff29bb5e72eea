#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The scrolling viewport an editor sits in; passes coming to the front on to the editor. */
class KViewPort : public KConst,
                  public juce::Viewport
{
public:
    KViewPort();

    void broughtToFront() override;
};
