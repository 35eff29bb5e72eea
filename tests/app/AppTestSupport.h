#pragma once

#include "KurzweilOrvel.h"
#include "ModelSocketServer.h"
#include "OrvelApplication.h"
#include "support/ProtocolFixture.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// The windows on the desktop with this title (shown or hidden).
juce::Array<juce::Component*> desktopWindowsNamed (const juce::String& title);

// The alert boxes on screen with this title.
int alertBoxesTitled (const juce::String& title);

// The label child of a component at this top-left corner.
juce::Label* labelAt (juce::Component& parent, int x, int y);

// An identity reply (the bytes between F0 and F7) with a version of four characters.
SysExBytes identityReply (juce::uint8 family, juce::uint8 memberHigh, const char* version = "1.00");

/** Counts how often a component was brought to the front. */
class BroughtToFrontCounter : private juce::ComponentListener
{
public:
    explicit BroughtToFrontCounter (juce::Component& componentToWatch);
    ~BroughtToFrontCounter() override;

    int count = 0;

private:
    void componentBroughtToFront (juce::Component&) override { ++count; }

    juce::Component::SafePointer<juce::Component> component;
};

/** A transparent layer over a whole window that notes every part of the window painted. */
class PaintRecorder : public juce::Component
{
public:
    explicit PaintRecorder (juce::Component& window)
    {
        setInterceptsMouseClicks (false, false);
        window.addAndMakeVisible (this);
        setBounds (window.getLocalBounds());
    }

    ~PaintRecorder() override
    {
        if (auto* window = getParentComponent())
            window->removeChildComponent (this);
    }

    void paint (juce::Graphics& g) override { painted.add (g.getClipBounds()); }

    bool hasPainted (juce::Rectangle<int> area) const { return painted.containsRectangle (area); }

    juce::RectangleList<int> painted;
};

/** The real main window with its main component, started in a home folder of its own.

    The settings file lies in that home. With offerVirtualPort the virtual MIDI port is
    offered and the instrument model serves it, so the device lists start with it.
*/
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void offerVirtualPort();

    // Writes the settings file as an earlier run would have left it.
    void storeSettings (const juce::var& midiIn, const juce::var& midiOut);

    // Builds the main window; waits until the port lists' change handlers have run (or
    // the time is up).
    void startApp();
    void closeApp();

    KurzweilOrvel& app() { return *mainComponent; }
    OrvelApplication::MainWindow& mainWindow() { return *appWindow; }

    // Puts a recording output in place of whatever the port handlers opened.
    void captureOutput();

    // Makes an editor the current object, as its window coming to the front does.
    KObject& makeCurrent (KurzweilOrvel::Slot slot);

    // The dialog's window while it is on the desktop.
    juce::DialogWindow* midiSetupWindow() const;

    juce::File home;
    juce::String socketPath;
    std::unique_ptr<ModelSocketServer> server;
    std::unique_ptr<OrvelApplication::MainWindow> appWindow;
    KurzweilOrvel* mainComponent = nullptr;
    std::shared_ptr<CapturingMidiOutput::Log> log = std::make_shared<CapturingMidiOutput::Log>();
};
