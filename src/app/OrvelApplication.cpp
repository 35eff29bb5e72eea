#include "OrvelApplication.h"

#include "KurzweilOrvel.h"
#include "controls/ObjectWindow.h"

void OrvelApplication::initialise (const juce::String&)
{
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void OrvelApplication::shutdown()
{
    mainWindow.reset();
}

void OrvelApplication::anotherInstanceStarted (const juce::String&) {}

void OrvelApplication::systemRequestedQuit()
{
    quit();
}

OrvelApplication::MainWindow::MainWindow (juce::String name)
    : juce::DocumentWindow (name, juce::Colour (0xff282828), juce::DocumentWindow::allButtons, false)
{
    setUsingNativeTitleBar (true);
    mainComponent = new KurzweilOrvel();
    setContentOwned (mainComponent, true);
    setResizable (true, true);
    centreWithSize (getWidth(), getHeight());
    addToDesktopHidden (*this);
    // Shown by "Inquire", or when the MIDI Setup dialog is closed.
}

void OrvelApplication::MainWindow::broughtToFront()
{
    if (mainComponent != nullptr)
        mainComponent->broughtToFront();
}

void OrvelApplication::MainWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}
