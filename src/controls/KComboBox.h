#pragma once

#include "KLabelLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A combo box that tells apart the user's choices from selections made by code.

    juce::ComboBox notifies both alike (a choice from its menu arrives asynchronously, just as
    a value an editor pushes does), so a bound control cannot use onChange to write its tree.
    This one calls onUserChoice right after the user changed the selection: by picking an item
    from the menu, with the arrow keys or with the wheel. onChange works as usual for both.
*/
class KComboBox : public juce::ComboBox
{
public:
    KComboBox();

    std::function<void()> onUserChoice;

    /** What picking an item from the menu does: selects it and, if that changed the selection,
        reports a user choice.
    */
    void chooseItem (int itemId);

    /** @internal */
    void lookAndFeelChanged() override;
    /** @internal */
    void showPopup() override;
    /** @internal */
    bool keyPressed (const juce::KeyPress&) override;
    /** @internal */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    template <typename Action>
    void reportIfSelectionChanges (Action&& action);

    juce::PopupMenu::Options menuOptions();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KComboBox)
};

/* Every combo box shares one of each (a juce::SharedResourcePointer): they hold nothing
   that differs between combo boxes. */

/** The 12-pixel combo font of a captioned combo box. */
class KComboBoxLookAndFeel : public KLabelLookAndFeel
{
public:
    juce::Font getComboBoxFont (juce::ComboBox&) override;
};

/** The 14-pixel combo font of a combo box without caption. */
class KComboBoxLookAndFeel14 : public KLabelLookAndFeel
{
public:
    juce::Font getComboBoxFont (juce::ComboBox&) override;
};
