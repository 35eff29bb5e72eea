#include "AppTestSupport.h"
#include "KMenu.h"

namespace
{
struct CommandCase
{
    int id;
    const char* name;
    const char* category;
    const char* keys; // as the menus show them, "" for none
};

const CommandCase commandCases[] {
    { 1, "Load", "File", "" },
    { 2, "Save", "File", "" },
    { 3, "Receive Object Nr.", "MIDI", "ctrl + R" },
    { 4, "Receive current Object", "MIDI", "ctrl + C" },
    { 5, "Receive next Object", "MIDI", "ctrl + N" },
    { 6, "Receive previous Object", "MIDI", "ctrl + P" },
    { 7, "Transmit Object Nr.", "MIDI", "ctrl + T" },
    { 8, "Transmit current Object", "MIDI", "ctrl + T" },
    { 9, "MIDI Setup", "File", "ctrl + S" },
    { 10, "Help", "Help", "ctrl + H" },
    { 11, "About", "About", "ctrl + A" },
};

juce::String keysShown (KMenu& menu, int id)
{
    juce::StringArray texts;

    for (const auto& key : menu.getCommandManager().getKeyMappings()->getKeyPressesAssignedToCommand (id))
        texts.add (key.getTextDescription());

    return texts.joinIntoString (", ");
}

// A menu as text: "About|-|Load|Save", each entry by its name, "-" for a separator.
juce::String entriesOf (const juce::PopupMenu& menu, juce::Array<int>* ids = nullptr)
{
    juce::StringArray entries;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        entries.add (item.isSeparator ? juce::String ("-") : item.text);

        if (ids != nullptr && ! item.isSeparator)
            ids->add (item.itemID);
    }

    return entries.joinIntoString ("|");
}
} // namespace

TEST (KMenuTest, RegistersElevenCommandsWithTheirNamesCategoriesAndKeys)
{
    KMenu menu;
    auto& manager = menu.getCommandManager();

    EXPECT_EQ (manager.getNumCommands(), 11);

    for (const auto& c : commandCases)
    {
        SCOPED_TRACE (c.name);
        const auto* info = manager.getCommandForID (c.id);
        ASSERT_NE (info, nullptr);
        EXPECT_EQ (info->shortName, juce::String (c.name));
        EXPECT_EQ (info->categoryName, juce::String (c.category));
        EXPECT_TRUE (info->description.isEmpty());
        EXPECT_EQ (info->flags, 0);
        EXPECT_EQ (keysShown (menu, c.id), juce::String (c.keys));

        // Every command the menus invoke finds the menu as its target.
        EXPECT_EQ (manager.getTargetForCommand (c.id, *const_cast<juce::ApplicationCommandInfo*> (info)), &menu);
    }
}

TEST (KMenuTest, MenusListTheirEntriesInOrderWithSeparators)
{
    KMenu menu;

    EXPECT_EQ (menu.getMenuBarNames(), juce::StringArray ({ "File", "MIDI", "Help" }));

    juce::Array<int> fileIds, midiIds, helpIds;
    EXPECT_EQ (entriesOf (menu.getMenuForIndex (0, "File"), &fileIds), "About|-|Load|Save");
    EXPECT_EQ (entriesOf (menu.getMenuForIndex (1, "MIDI"), &midiIds),
               "Receive Object Nr.|Receive current Object|Receive next Object|Receive previous Object|-"
               "|Transmit Object Nr.|Transmit current Object|-|MIDI Setup");
    EXPECT_EQ (entriesOf (menu.getMenuForIndex (2, "Help"), &helpIds), "Help");
    EXPECT_EQ (entriesOf (menu.getMenuForIndex (3, {})), "");

    EXPECT_EQ (fileIds, juce::Array<int> ({ 11, 1, 2 }));
    EXPECT_EQ (midiIds, juce::Array<int> ({ 3, 4, 5, 6, 7, 8, 9 }));
    EXPECT_EQ (helpIds, juce::Array<int> ({ 10 }));

    // The entries are the command manager's, enabled, so they show their keys. The
    // iterator reads the menu it is given, which must outlive it.
    const auto midiMenu = menu.getMenuForIndex (1, "MIDI");

    for (juce::PopupMenu::MenuItemIterator it (midiMenu); it.next();)
        if (! it.getItem().isSeparator)
        {
            EXPECT_EQ (it.getItem().commandManager, &menu.getCommandManager());
            EXPECT_TRUE (it.getItem().isEnabled) << it.getItem().text;
        }
}

TEST (KMenuTest, InvokingACommandReachesTheBarModelsListeners)
{
    struct Recorder : juce::MenuBarModel::Listener
    {
        void menuBarItemsChanged (juce::MenuBarModel*) override {}
        void menuCommandInvoked (juce::MenuBarModel*, const juce::ApplicationCommandTarget::InvocationInfo& info) override { ids.add (info.commandID); }
        juce::Array<int> ids;
    } recorder;

    KMenu menu;
    menu.addListener (&recorder);

    for (int id = 1; id <= 11; ++id)
        EXPECT_TRUE (menu.getCommandManager().invokeDirectly (id, false)) << id;

    menu.removeListener (&recorder);
    EXPECT_EQ (recorder.ids, juce::Array<int> ({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }));
}
