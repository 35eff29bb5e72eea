#include "controls/KToggleButton.h"
#include "ControlTestSupport.h"

namespace
{
const juce::Identifier key ("flag");

void click (KToggleButton& button)
{
    const auto e = mouseEventAt (button, { 5.0f, 5.0f });
    button.mouseDown (e);
    button.mouseUp (e);
}
} // namespace

TEST (KToggleButton, ClicksWriteTheNewStateAsABool)
{
    juce::ValueTree tree ("block");
    KToggleButton button ("Mute", &tree, "flag");
    button.setVisible (true);

    click (button);
    EXPECT_TRUE (tree[key].isBool());
    EXPECT_EQ (tree[key], juce::var (true));

    click (button);
    EXPECT_EQ (tree[key], juce::var (false));

    // The return key and accessibility clients click through a posted message.
    button.triggerClick();
    pumpMessages();
    EXPECT_EQ (tree[key], juce::var (true));
    EXPECT_TRUE (button.getToggleState());
}

TEST (KToggleButton, ShownStatesWriteNothingAndTheTreeKeepsItsValue)
{
    struct Case
    {
        int held;
        juce::NotificationType notification;
    };

    for (const auto& c : { Case { 1, juce::dontSendNotification }, Case { 1, juce::sendNotification }, Case { 0, juce::sendNotification }, Case { 5, juce::sendNotificationSync } })
    {
        juce::ValueTree tree ("block");
        tree.setProperty (key, c.held, nullptr);
        KToggleButton button ("Mute", &tree, "flag");
        button.setToggleState (c.held == 0, juce::dontSendNotification); // showed the other state
        PropertyChangeCounter counter (tree);

        button.setToggleState ((int) tree[key] != 0, c.notification);
        pumpMessages();

        EXPECT_EQ (button.getToggleState(), c.held != 0);
        EXPECT_EQ (counter.changes, 0);
        EXPECT_TRUE (tree[key].isInt());
        EXPECT_EQ ((int) tree[key], c.held);
    }
}

TEST (KToggleButton, FitsItsWidthToTheTextAndKeepsItsNameEmpty)
{
    juce::ValueTree tree ("block");
    KToggleButton button ("Mute", &tree, "flag");

    EXPECT_EQ (button.getHeight(), 25);
    EXPECT_EQ (button.getWidth(), 16 + juce::Font (15.0f).getStringWidth ("Mute") + 14);
    EXPECT_TRUE (button.getName().isEmpty());
}
