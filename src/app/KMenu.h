#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The main component's menu bar: declares the commands and shows them in the "File",
    "MIDI" and "Help" menus. What a command does is up to the listeners of the bar model.
*/
class KMenu : public juce::Component,
              public juce::ApplicationCommandTarget,
              public juce::MenuBarModel
{
public:
    enum CommandIds
    {
        load = 1,
        save = 2,
        receiveObjectNr = 3,
        receiveCurrentObject = 4,
        receiveNextObject = 5,
        receivePreviousObject = 6,
        transmitObjectNr = 7,
        transmitCurrentObject = 8,
        midiSetup = 9,
        help = 10,
        about = 11
    };

    KMenu();
    ~KMenu() override;

    void resized() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    bool perform (const InvocationInfo& info) override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

    juce::ApplicationCommandManager& getCommandManager() { return commandManager; }

private:
    juce::ApplicationCommandManager commandManager;
    juce::MenuBarComponent menuBar;
};
