#include "ObjectWindow.h"

namespace
{
// Without a display there is no desktop to join or place on (a window placed there would
// crash), and a window stays a plain component: the editors that own windows can still be
// built and tested headless.
bool hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

int placedAlong (int length, int areaStart, int areaLength)
{
    return length >= areaLength ? areaStart : areaStart + (areaLength - length) / 2;
}

juce::Rectangle<int> placedInArea (juce::Rectangle<int> window, juce::Rectangle<int> area)
{
    return window.withPosition (placedAlong (window.getWidth(), area.getX(), area.getWidth()),
                                placedAlong (window.getHeight(), area.getY(), area.getHeight()));
}
} // namespace

ObjectWindow::ObjectWindow (juce::String title)
    : juce::DocumentWindow (title, juce::Colour (0xff282828), juce::DocumentWindow::allButtons, false)
{
    setUsingNativeTitleBar (true);
    setResizable (true, true);
}

void removeFromDesktopRepaintingBelow (juce::Component& window)
{
    const auto covered = window.getScreenBounds();
    window.removeFromDesktop();

    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
    {
        auto* below = desktop.getComponent (i);

        if (below == nullptr || below == &window || ! below->isShowing())
            continue;

        const auto area = below->getLocalArea (nullptr, covered).getIntersection (below->getLocalBounds());

        if (! area.isEmpty())
            below->repaint (area);
    }
}

void setVisibleOnDesktop (juce::DocumentWindow& window, bool shouldBeVisible)
{
    if (shouldBeVisible && ! window.isOnDesktop() && hasDisplay())
        window.addToDesktop (window.getDesktopWindowStyleFlags());

    window.juce::DocumentWindow::setVisible (shouldBeVisible);

    if (! shouldBeVisible && window.isOnDesktop())
        removeFromDesktopRepaintingBelow (window);
}

// Placed when first shown, by then with its content's size. With a native title bar the
// window's bounds are its client area and the frame lies around them; the peer, made just
// before, knows the frame where the platform tells it at once (Windows; on Linux the window
// manager tells it only once the window is mapped, and places its frame itself).
void ObjectWindow::setVisible (bool shouldBeVisible)
{
    if (shouldBeVisible && ! placed && hasDisplay())
    {
        if (! isOnDesktop())
            addToDesktop (getDesktopWindowStyleFlags());

        placeInUserArea();
        placed = true;
    }

    setVisibleOnDesktop (*this, shouldBeVisible);
}

void ObjectWindow::placeInUserArea()
{
    const auto& area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const auto* peer = getPeer();
    const auto knownFrame = peer != nullptr ? peer->getFrameSizeIfPresent() : juce::ComponentPeer::OptionalBorderSize();
    const auto frame = knownFrame ? *knownFrame : juce::BorderSize<int>();
    const auto outside = placedInArea (frame.addedTo (getBounds()), area);
    setTopLeftPosition (frame.subtractedFrom (outside).getPosition());
}

void ObjectWindow::broughtToFront()
{
    if (auto* content = getContentComponent())
        content->broughtToFront();
}

void ObjectWindow::closeButtonPressed()
{
    setVisible (false);
}
