#include "Separator.h"

Separator::Separator (int lineEndX, int lineEndY, int lineThickness)
    : endX (lineEndX)
    , endY (lineEndY)
    , thickness (lineThickness)
{
}

void Separator::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff778899));
    g.drawLine (0.0f, 0.0f, (float) endX, (float) endY, (float) thickness);
}
