#include "ObjectWindow.h"

ObjectWindow::ObjectWindow (juce::String title)
    : juce::DocumentWindow (title, juce::Colour (0xff282828), juce::DocumentWindow::allButtons, false)
{
    setUsingNativeTitleBar (true);
    setResizable (true, true);
    centreWithSize (getWidth(), getHeight());
    addToDesktopHidden (*this);
}

void addToDesktopHidden (juce::DocumentWindow& window)
{
    window.addToDesktop (window.getDesktopWindowStyleFlags());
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
