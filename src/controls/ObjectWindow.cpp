#include "ObjectWindow.h"

namespace
{
// Without a display there is no desktop to join or centre on (a window placed there would
// crash), and a window stays a plain component: the editors that own windows can still be
// built and tested headless.
bool hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace

ObjectWindow::ObjectWindow (juce::String title)
    : juce::DocumentWindow (title, juce::Colour (0xff282828), juce::DocumentWindow::allButtons, false)
{
    setUsingNativeTitleBar (true);
    setResizable (true, true);

    if (hasDisplay())
        centreWithSize (getWidth(), getHeight());
}

void setVisibleOnDesktop (juce::DocumentWindow& window, bool shouldBeVisible)
{
    if (shouldBeVisible && ! window.isOnDesktop() && hasDisplay())
        window.addToDesktop (window.getDesktopWindowStyleFlags());

    window.juce::DocumentWindow::setVisible (shouldBeVisible);

    if (! shouldBeVisible && window.isOnDesktop())
        window.removeFromDesktop();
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

void ObjectWindow::setVisible (bool shouldBeVisible)
{
    setVisibleOnDesktop (*this, shouldBeVisible);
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
