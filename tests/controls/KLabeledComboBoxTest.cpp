#include "controls/KLabeledComboBox.h"
#include "ControlTestSupport.h"

namespace
{
const juce::Identifier param ("param");

std::vector<int> itemIds (juce::ComboBox& combo)
{
    std::vector<int> ids;

    for (int i = 0; i < combo.getNumItems(); ++i)
        ids.push_back (combo.getItemId (i));

    return ids;
}
} // namespace

TEST (KLabeledComboBox, ItemIdsFollowTheIdListAndTheSkipRule)
{
    struct Case
    {
        const char* name;
        std::vector<juce::String> items;
        std::vector<int> ids;
        std::vector<int> expectedIds;
        int selectedAtStart;
    };

    const Case cases[] {
        { "positions", { "A", "B" }, {}, { 1, 2 }, 1 },
        { "ids", { "A", "B", "C" }, { 0, 15, 22 }, { 1, 16, 23 }, 1 },
        { "id -1 left out, the rest keep theirs", { "A", "B", "C" }, { 0, -1, 5 }, { 1, 6 }, 1 },
        { "empty text left out, positions kept", { "A", "", "C" }, {}, { 1, 3 }, 1 },
        { "no id 0: nothing selected", { "A", "B" }, { 4, 5 }, { 5, 6 }, 0 },
        { "items past a short id list left out", { "A", "B", "C" }, { 3 }, { 4 }, 0 },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        PropertyChangeCounter counter (tree);
        KLabeledComboBox box ("param", &tree, "Caption", c.items, c.ids);
        pumpMessages();

        EXPECT_EQ (itemIds (box.getCombo()), c.expectedIds) << c.name;
        EXPECT_EQ (box.getCombo().getSelectedId(), c.selectedAtStart) << c.name;
        EXPECT_EQ (counter.changes, 0) << c.name;
    }
}

TEST (KLabeledComboBox, ShowsTheItemOfAValue)
{
    struct Case
    {
        std::vector<int> ids;
        int value;
        const char* shownText;
    };

    const Case cases[] {
        { {}, 0, "A" },
        { {}, 1, "B" },
        { { 0, 15, 22 }, 22, "C" },
        { { 0, 15, 22 }, 15, "B" },
        { { 0, 15, 22 }, 3, "" },
        { {}, -1, "" },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        KLabeledComboBox box ("param", &tree, "Caption", { "A", "B", "C" }, c.ids);

        box.getCombo().setSelectedId (c.value + 1, juce::sendNotificationAsync);

        EXPECT_EQ (box.getCombo().getText(), juce::String (c.shownText)) << "value " << c.value;
    }
}

TEST (KLabeledComboBox, UserChoicesWriteTheItemsValueAsAnInt)
{
    struct Case
    {
        const char* name;
        std::vector<int> ids;
        std::function<void (KComboBox&)> choose;
        int written;
    };

    const Case cases[] {
        { "second item, no ids", {}, [] (KComboBox& c)
          { c.chooseItem (2); },
          1 },
        { "second item, ids", { 0, 15, 22 }, [] (KComboBox& c)
          { c.chooseItem (16); },
          15 },
        { "down key", { 0, 15, 22 }, [] (KComboBox& c)
          { c.keyPressed (juce::KeyPress (juce::KeyPress::downKey)); },
          15 },
        { "wheel down", { 0, 15, 22 }, [] (KComboBox& c)
          { c.setScrollWheelEnabled (true); c.mouseWheelMove (mouseEventAt (c, { 5.0f, 5.0f }, {}), juce::MouseWheelDetails { 0.0f, -0.3f, false, false, false }); },
          15 },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        KLabeledComboBox box ("param", &tree, "Caption", { "A", "B", "C" }, c.ids);

        c.choose (box.getCombo());

        EXPECT_TRUE (tree[param].isInt()) << c.name;
        EXPECT_EQ ((int) tree[param], c.written) << c.name;
    }
}

TEST (KLabeledComboBox, ChoosingTheShownItemWritesNothing)
{
    juce::ValueTree tree ("block");
    tree.setProperty (param, 15, nullptr);
    KLabeledComboBox box ("param", &tree, "Caption", { "A", "B", "C" }, { 0, 15, 22 });
    box.getCombo().setSelectedId (16, juce::dontSendNotification);
    PropertyChangeCounter counter (tree);

    box.getCombo().chooseItem (16);
    pumpMessages();

    EXPECT_EQ (counter.changes, 0);
}

TEST (KLabeledComboBox, ShownValuesWriteNothingAndTheTreeKeepsItsValue)
{
    struct Case
    {
        const char* name;
        int held;
        juce::NotificationType notification;
        const char* shownText;
    };

    const Case cases[] {
        { "value with an item, async", 22, juce::sendNotificationAsync, "C" },
        { "value with an item, sync", 22, juce::sendNotificationSync, "C" },
        { "trigger value without an item", 7, juce::sendNotificationAsync, "" },
        { "negative value", -3, juce::sendNotificationSync, "" },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        tree.setProperty (param, c.held, nullptr);
        KLabeledComboBox box ("param", &tree, "Caption", { "A", "B", "C" }, { 0, 15, 22 });
        PropertyChangeCounter counter (tree);

        box.getCombo().setSelectedId ((int) tree[param] + 1, c.notification);
        pumpMessages();

        EXPECT_EQ (box.getCombo().getText(), juce::String (c.shownText)) << c.name;
        EXPECT_EQ (counter.changes, 0) << c.name;
        EXPECT_TRUE (tree[param].isInt()) << c.name;
        EXPECT_EQ ((int) tree[param], c.held) << c.name;
    }
}

TEST (KLabeledComboBox, RefillingAShownComboWritesNothing)
{
    juce::ValueTree tree ("block");
    tree.setProperty (param, 1, nullptr);
    KLabeledComboBox box ("param", &tree, "Caption", { "A", "B" }, {});
    box.getCombo().setSelectedId (2, juce::sendNotificationAsync);
    PropertyChangeCounter counter (tree);

    box.setItems ({ "X", "Y", "Z" }, { 4, 5, 6 });
    pumpMessages();

    EXPECT_EQ (itemIds (box.getCombo()), (std::vector<int> { 5, 6, 7 }));
    EXPECT_EQ (box.getCombo().getSelectedId(), 0);
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (tree[param], juce::var (1));
}

TEST (KLabeledComboBox, FontAndLayoutFollowTheCaption)
{
    juce::ValueTree tree ("block");
    KLabeledComboBox captioned ("param", &tree, "Caption", { "A" }, {});
    KLabeledComboBox bare ("param", &tree, "", { "A" }, {});

    EXPECT_EQ (captioned.getCombo().getLookAndFeel().getComboBoxFont (captioned.getCombo()).getHeight(), 12.0f);
    EXPECT_EQ (bare.getCombo().getLookAndFeel().getComboBoxFont (bare.getCombo()).getHeight(), 14.0f);
    EXPECT_EQ (captioned.getBounds(), juce::Rectangle<int> (0, 0, 150, 40));
    EXPECT_EQ (captioned.getCaption().getBounds(), juce::Rectangle<int> (0, 0, 140, 20));
    EXPECT_EQ (captioned.getCombo().getBounds(), juce::Rectangle<int> (0, 20, 140, 20));
    EXPECT_EQ (captioned.getCombo().getName(), "param");
}
