#include "KViewPort.h"

KViewPort::KViewPort()
    : juce::Viewport (juce::String())
{
}

void KViewPort::broughtToFront()
{
    if (auto* viewed = getViewedComponent())
        viewed->broughtToFront();
}
