#include "OrvelApplication.h"

#include "KurzweilOrvel.h"
#include "controls/ObjectWindow.h"

#include <iostream>

void OrvelApplication::initialise (const juce::String&)
{
    // Without a display JUCE still builds windows, and the first one that asks where it
    // could go (the number dialog) crashes; so the program says why it cannot start.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        std::cerr << "Orvel cannot start: no display was found (DISPLAY must name a running X server)." << std::endl;
        setApplicationReturnValue (1);
        quit();
        return;
    }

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
    // Shown by "Inquire", or when the MIDI Setup dialog is closed.
}

void OrvelApplication::MainWindow::setVisible (bool shouldBeVisible)
{
    setVisibleOnDesktop (*this, shouldBeVisible);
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
