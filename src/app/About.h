#pragma once

#include "controls/KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The About page: the logo, the version and its date. */
class About : public KConst,
              public juce::Component
{
public:
    About();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Label version, date;
};

// Draws the logo's area (0, 0, 402, 246) into (15, 30, 160, 98), when there is a logo.
void paintLogo (juce::Graphics& g);
