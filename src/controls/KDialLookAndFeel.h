#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Where the parts of a knob lie, for a knob area and a slider position.

    Kept apart from the drawing so the pointer's place can be checked without pixels.
*/
struct KnobGeometry
{
    juce::Point<float> centre;
    float radius = 0.0f;
    float lineWidth = 0.0f;
    float arcRadius = 0.0f;
    float angle = 0.0f;
    juce::Point<float> pointer;
};

/** The knob of a rotary KDial: a grey track arc, a green value arc and a yellow pointer dot. */
class KDialLookAndFeel : public juce::LookAndFeel_V4
{
public:
    enum ColourIds
    {
        dialFillColourId = 123456,
        dialTrackColourId = 123457,
        dialPointerColourId = 123458
    };

    static KnobGeometry knobGeometry (juce::Rectangle<float> knobArea,
                                      float sliderPosProportional,
                                      float rotaryStartAngle,
                                      float rotaryEndAngle);

    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    void drawRotarySlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPosProportional,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider&) override;
};

/** The horizontal slider form of a KDial. */
class KHSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    int getSliderThumbRadius (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
};

/** The vertical slider form of a KDial (also the KB3 drawbars). */
class KVSliderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    int getSliderThumbRadius (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
};
