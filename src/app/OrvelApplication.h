#pragma once

#include "controls/KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KurzweilOrvel;

/** The application object. KConst comes first, so creating it builds the shared label
    lists and records the display size before any window exists.
*/
class OrvelApplication : public KConst,
                         public juce::JUCEApplication
{
public:
    OrvelApplication() = default;

    const juce::String getApplicationName() override { return "Orvel"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    /** The main window: hidden until "Inquire"; closing it ends the program. */
    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (juce::String name);

        void broughtToFront() override;
        void closeButtonPressed() override;
        void setVisible (bool shouldBeVisible) override;

    private:
        KurzweilOrvel* mainComponent = nullptr;
    };

private:
    std::unique_ptr<MainWindow> mainWindow;
};
