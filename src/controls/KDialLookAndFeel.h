#pragma once

#include "KLabelLookAndFeel.h"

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

/* Every dial of a style shares one of these (a juce::SharedResourcePointer), so they never
   change once built: a colour that differs between dials is set on the dial itself, which
   wins over its look-and-feel's. */

/** The knob of a rotary KDial: a grey track arc, a green value arc and a yellow pointer dot. */
class KDialLookAndFeel : public KLabelLookAndFeel
{
public:
    enum ColourIds
    {
        dialFillColourId = 123456,
        dialTrackColourId = 123457,
        dialPointerColourId = 123458
    };

    KDialLookAndFeel();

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

private:
    struct TrackKey
    {
        juce::Point<float> centre;
        float arcRadius = -1.0f, lineWidth = 0.0f, startAngle = 0.0f, endAngle = 0.0f, pixelScale = 0.0f;

        bool operator== (const TrackKey& other) const
        {
            return centre == other.centre && arcRadius == other.arcRadius && lineWidth == other.lineWidth
                   && startAngle == other.startAngle && endAngle == other.endAngle && pixelScale == other.pixelScale;
        }
    };

    const juce::Path& trackOutline (const KnobGeometry& knob, float startAngle, float endAngle, float pixelScale);

    // The outline last made, for the knob it was made for: a cache, not a look.
    TrackKey trackKey;
    juce::Path trackPath;
};

/** The horizontal slider form of a KDial. */
class KHSliderLookAndFeel : public KLabelLookAndFeel
{
public:
    KHSliderLookAndFeel();

    int getSliderThumbRadius (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
};

/** The vertical slider form of a KDial (also the KB3 drawbars). */
class KVSliderLookAndFeel : public KLabelLookAndFeel
{
public:
    KVSliderLookAndFeel();

    int getSliderThumbRadius (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
};
