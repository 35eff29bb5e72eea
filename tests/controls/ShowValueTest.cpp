#include "ControlTestSupport.h"
#include "controls/KDial.h"
#include "controls/KLabeledComboBox.h"
#include "controls/KToggleButton.h"

namespace
{
const juce::Identifier param ("param");
} // namespace

TEST (ShowValue, ADialShowsAtOnceAndLeavesNothingToDeliver)
{
    juce::ValueTree tree ("modeltype");
    tree.setProperty (param, 300, nullptr);
    KDial dial (0, 127, "param", &tree, nullptr, " dB", 0, false, 4);
    ValueCallbackCounter callbacks (dial.getValueObject());
    PropertyChangeCounter writes (tree);

    dial.showValue (40);
    EXPECT_EQ (dial.getValue(), 40.0);
    EXPECT_EQ (textBoxOf (dial)->getText(), "40 dB");

    dial.showValue (500);
    EXPECT_EQ (dial.getValue(), 127.0);

    pumpMessages();
    EXPECT_EQ (callbacks.calls, 0);
    EXPECT_EQ (writes.changes, 0);
    EXPECT_TRUE (tree[param].equalsWithSameType (300));
}

TEST (ShowValue, AComboShowsAtOnceAndLeavesNothingToDeliver)
{
    juce::ValueTree tree ("modeltype");
    KLabeledComboBox combo ("param", &tree, "Caption", { "A", "B", "C" }, { 5, 6, 7 });
    ValueCallbackCounter callbacks (combo.getCombo().getSelectedIdAsValue());
    PropertyChangeCounter writes (tree);

    combo.showValue (6);
    EXPECT_EQ (combo.getCombo().getText(), "B");

    combo.showValue (9);
    EXPECT_EQ (combo.getCombo().getSelectedItemIndex(), -1);

    pumpMessages();
    EXPECT_EQ (callbacks.calls, 0);
    EXPECT_EQ (writes.changes, 0);
}

TEST (ShowValue, AToggleShowsAtOnceAndLeavesNothingToDeliver)
{
    juce::ValueTree tree ("modeltype");
    KToggleButton toggle ("Mono", &tree, "param");
    ValueCallbackCounter callbacks (toggle.getToggleStateValue());
    PropertyChangeCounter writes (tree);

    toggle.showState (true);
    EXPECT_TRUE (toggle.getToggleState());

    pumpMessages();
    EXPECT_EQ (callbacks.calls, 0);
    EXPECT_EQ (writes.changes, 0);
}

TEST (ShowValue, ALookChangeKeepsTheNewTextBoxQuiet)
{
    juce::ValueTree tree ("modeltype");
    KDial dial (0, 127, "param", &tree, nullptr, {}, 0, false, 4);
    dial.setTextBoxStyle (juce::Slider::TextBoxAbove, false, 50, 20);
    ValueCallbackCounter callbacks (textBoxOf (dial)->getTextValue());

    dial.showValue (12);
    pumpMessages();
    EXPECT_EQ (textBoxOf (dial)->getText(), "12");
    EXPECT_EQ (callbacks.calls, 0);
}
