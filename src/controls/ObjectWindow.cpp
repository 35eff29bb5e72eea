#include "ObjectWindow.h"

namespace
{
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

    addToDesktopHidden (*this);
}

// Without a display there is no desktop to add to or centre on (a window placed there would
// crash), and the window stays a plain component: the editors that own windows can still be
// built and tested headless.
void addToDesktopHidden (juce::DocumentWindow& window)
{
    if (hasDisplay())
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
