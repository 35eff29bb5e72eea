#include "KDialLookAndFeel.h"

#include <algorithm>
#include <cmath>

namespace
{
const juce::Colour yellow { 0xffffff00 };
const juce::Colour grey { 0xff808080 };
const juce::Colour green { 0xff00d200 };
const juce::Colour background { 0xff282828 };

// The thumb, the track and the rest of the groove of both slider forms.
void setSliderColours (juce::LookAndFeel& lookAndFeel)
{
    lookAndFeel.setColour (juce::Slider::thumbColourId, yellow);
    lookAndFeel.setColour (juce::Slider::backgroundColourId, grey);
    lookAndFeel.setColour (juce::Slider::trackColourId, green);
    lookAndFeel.setColour (juce::Slider::textBoxOutlineColourId, background);
}

juce::Slider::SliderLayout fixedLayout (juce::Rectangle<int> sliderBounds, juce::Rectangle<int> textBoxBounds)
{
    juce::Slider::SliderLayout layout;
    layout.sliderBounds = sliderBounds;
    layout.textBoxBounds = textBoxBounds;
    return layout;
}
} // namespace

KDialLookAndFeel::KDialLookAndFeel()
{
    setColour (dialFillColourId, green);
    setColour (dialTrackColourId, grey);
    setColour (dialPointerColourId, yellow);
    setColour (juce::Slider::textBoxOutlineColourId, background);
}

KnobGeometry KDialLookAndFeel::knobGeometry (juce::Rectangle<float> knobArea,
                                             float sliderPosProportional,
                                             float rotaryStartAngle,
                                             float rotaryEndAngle)
{
    const auto width = std::max (knobArea.getWidth() - 20.0f, 0.0f);
    const auto height = std::max (knobArea.getHeight() - 20.0f, 0.0f);

    KnobGeometry knob;
    knob.centre = { knobArea.getX() + 10.0f + width / 2.0f, knobArea.getY() + 10.0f + height / 2.0f };
    knob.radius = std::min (width, height) / 2.0f;
    knob.lineWidth = std::min (knob.radius * 0.18f, 8.0f);
    knob.arcRadius = knob.radius - knob.lineWidth / 2.0f;
    knob.angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);

    const auto pointerAngle = knob.angle - juce::MathConstants<float>::halfPi;
    knob.pointer = { knob.centre.x + knob.arcRadius * std::cos (pointerAngle),
                     knob.centre.y + knob.arcRadius * std::sin (pointerAngle) };
    return knob;
}

juce::Slider::SliderLayout KDialLookAndFeel::getSliderLayout (juce::Slider&)
{
    return fixedLayout ({ 0, 0, 75, 75 }, { 10, 65, 55, 20 });
}

void KDialLookAndFeel::drawRotarySlider (juce::Graphics& g,
                                         int x,
                                         int y,
                                         int width,
                                         int height,
                                         float sliderPosProportional,
                                         float rotaryStartAngle,
                                         float rotaryEndAngle,
                                         juce::Slider& slider)
{
    // A colour given to the slider itself wins over the knob's own. (A slider that draws
    // with this look finds the knob's own colours itself: one lookup instead of two.)
    const auto colourFor = [&] (int colourId)
    {
        if (&slider.getLookAndFeel() == this)
            return slider.findColour (colourId);

        return slider.isColourSpecified (colourId) ? slider.findColour (colourId) : findColour (colourId);
    };

    const auto knob = knobGeometry (juce::Rectangle<int> (x, y, width, height).toFloat(),
                                    sliderPosProportional,
                                    rotaryStartAngle,
                                    rotaryEndAngle);

    g.setColour (colourFor (dialTrackColourId));
    g.fillPath (trackOutline (knob, rotaryStartAngle, rotaryEndAngle, g.getInternalContext().getPhysicalPixelScaleFactor()));

    if (slider.isEnabled())
    {
        juce::Path value;
        value.addCentredArc (knob.centre.x, knob.centre.y, knob.arcRadius, knob.arcRadius, 0.0f, rotaryStartAngle, knob.angle, true);
        g.setColour (colourFor (dialFillColourId));
        g.strokePath (value, juce::PathStrokeType (knob.lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    g.setColour (colourFor (dialPointerColourId));
    g.fillEllipse (knob.pointer.x - 2.5f, knob.pointer.y - 2.5f, 5.0f, 5.0f);
}

// What juce::Graphics::strokePath would fill for the track arc. Every knob of a size
// has the same track, so its outline is made once.
const juce::Path& KDialLookAndFeel::trackOutline (const KnobGeometry& knob, float startAngle, float endAngle, float pixelScale)
{
    const TrackKey key { knob.centre, knob.arcRadius, knob.lineWidth, startAngle, endAngle, pixelScale };

    if (! (trackKey == key))
    {
        juce::Path track;
        track.addCentredArc (knob.centre.x, knob.centre.y, knob.arcRadius, knob.arcRadius, 0.0f, startAngle, endAngle, true);

        trackPath.clear();
        juce::PathStrokeType (knob.lineWidth * 0.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (trackPath, track, {}, pixelScale);
        trackKey = key;
    }

    return trackPath;
}

KHSliderLookAndFeel::KHSliderLookAndFeel()
{
    setSliderColours (*this);
}

int KHSliderLookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    return 7;
}

juce::Slider::SliderLayout KHSliderLookAndFeel::getSliderLayout (juce::Slider&)
{
    // The text box lies over the lower part of the track area.
    return fixedLayout ({ 8, 0, 75, 25 }, { 10, 17, 55, 20 });
}

KVSliderLookAndFeel::KVSliderLookAndFeel()
{
    setSliderColours (*this);
}

int KVSliderLookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    return 7;
}

juce::Slider::SliderLayout KVSliderLookAndFeel::getSliderLayout (juce::Slider&)
{
    return fixedLayout ({ 0, 8, 35, 75 }, { 0, 90, 35, 20 });
}
