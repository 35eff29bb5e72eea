#include "ObjectWindow.h"

ObjectWindow::ObjectWindow (juce::String title)
    : juce::DocumentWindow (title, juce::Colour (0xff282828), juce::DocumentWindow::allButtons, false)
{
    setUsingNativeTitleBar (true);
    setResizable (true, true);
    centreWithSize (getWidth(), getHeight());
}

void setVisibleOnDesktop (juce::DocumentWindow& window, bool shouldBeVisible)
{
    if (shouldBeVisible && ! window.isOnDesktop())
        window.addToDesktop (window.getDesktopWindowStyleFlags());

    window.juce::DocumentWindow::setVisible (shouldBeVisible);

    if (! shouldBeVisible && window.isOnDesktop())
        window.removeFromDesktop();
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
