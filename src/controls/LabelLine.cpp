#include "LabelLine.h"

#include <cmath>

LabelLine::LabelLine (juce::String titleText)
    : title (titleText)
{
}

juce::Font LabelLine::titleFont()
{
    return juce::Font (15.0f);
}

std::optional<juce::Line<float>> LabelLine::getRule() const
{
    const auto* parent = getParentComponent();

    if (parent == nullptr)
        return std::nullopt;

    const auto start = std::ceil (titleFont().getStringWidthFloat (title)) + 10.0f;
    const auto end = (float) (parent->getWidth() - 20);

    if (end <= start)
        return std::nullopt;

    return juce::Line<float> (start, 10.0f, end, 10.0f);
}

void LabelLine::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (titleFont());
    g.drawText (title, getLocalBounds(), juce::Justification::left, true);

    if (const auto rule = getRule())
    {
        g.setColour (juce::Colour (0xff00d200));
        g.drawLine (*rule, 2.0f);
    }
}
