#include "KMenu.h"

namespace
{
struct CommandRow
{
    juce::CommandID id;
    const char* shortName;
    const char* category;
    char key; // with Ctrl; 0 for none
};

// Both transmit commands show Ctrl+T.
constexpr CommandRow commandTable[] {
    { KMenu::load, "Load", "File", 0 },
    { KMenu::save, "Save", "File", 0 },
    { KMenu::receiveObjectNr, "Receive Object Nr.", "MIDI", 'R' },
    { KMenu::receiveCurrentObject, "Receive current Object", "MIDI", 'C' },
    { KMenu::receiveNextObject, "Receive next Object", "MIDI", 'N' },
    { KMenu::receivePreviousObject, "Receive previous Object", "MIDI", 'P' },
    { KMenu::transmitObjectNr, "Transmit Object Nr.", "MIDI", 'T' },
    { KMenu::transmitCurrentObject, "Transmit current Object", "MIDI", 'T' },
    { KMenu::midiSetup, "MIDI Setup", "File", 'S' },
    { KMenu::help, "Help", "Help", 'H' },
    { KMenu::about, "About", "About", 'A' },
};
} // namespace

KMenu::KMenu()
{
    // The bar asks this model for its menus at once, so it gets the model only now.
    menuBar.setModel (this);
    addAndMakeVisible (menuBar);
    setApplicationCommandManagerToWatch (&commandManager);
    commandManager.registerAllCommandsForTarget (this);
}

KMenu::~KMenu()
{
    menuBar.setModel (nullptr);
    setApplicationCommandManagerToWatch (nullptr);
}

void KMenu::resized()
{
    menuBar.setBounds (0, 0, getWidth(), juce::jmin (getHeight(), getLookAndFeel().getDefaultMenuBarHeight()));
}

juce::ApplicationCommandTarget* KMenu::getNextCommandTarget()
{
    return this;
}

void KMenu::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    for (const auto& row : commandTable)
        commands.add (row.id);
}

void KMenu::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    for (const auto& row : commandTable)
    {
        if (row.id != commandID)
            continue;

        result.setInfo (row.shortName, juce::String(), row.category, 0);

        if (row.key != 0)
            result.addDefaultKeypress (row.key, juce::ModifierKeys::commandModifier);
    }

    // Registration asks for the first command while the menu is built: from then on every
    // command the menus invoke finds the menu as its target.
    if (commandID == load)
        commandManager.setFirstCommandTarget (this);
}

bool KMenu::perform (const InvocationInfo&)
{
    return true;
}

juce::StringArray KMenu::getMenuBarNames()
{
    return { "File", "MIDI", "Help" };
}

juce::PopupMenu KMenu::getMenuForIndex (int topLevelMenuIndex, const juce::String&)
{
    juce::PopupMenu menu;

    switch (topLevelMenuIndex)
    {
        case 0:
            menu.addCommandItem (&commandManager, about);
            menu.addSeparator();
            menu.addCommandItem (&commandManager, load);
            menu.addCommandItem (&commandManager, save);
            break;

        case 1:
            menu.addCommandItem (&commandManager, receiveObjectNr);
            menu.addCommandItem (&commandManager, receiveCurrentObject);
            menu.addCommandItem (&commandManager, receiveNextObject);
            menu.addCommandItem (&commandManager, receivePreviousObject);
            menu.addSeparator();
            menu.addCommandItem (&commandManager, transmitObjectNr);
            menu.addCommandItem (&commandManager, transmitCurrentObject);
            menu.addSeparator();
            menu.addCommandItem (&commandManager, midiSetup);
            break;

        case 2:
            menu.addCommandItem (&commandManager, help);
            break;

        default:
            break;
    }

    return menu;
}

void KMenu::menuItemSelected (int, int) {}
