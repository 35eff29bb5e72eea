#include "KComboBox.h"

#include "QuietValue.h"

KComboBox::KComboBox()
{
    makeQuiet (getSelectedIdAsValue());
    makeChildLabelsQuiet (*this);
}

// The combo box makes a new text label whenever its look changes.
void KComboBox::lookAndFeelChanged()
{
    juce::ComboBox::lookAndFeelChanged();
    makeChildLabelsQuiet (*this);
}

template <typename Action>
void KComboBox::reportIfSelectionChanges (Action&& action)
{
    const auto before = getSelectedId();
    action();

    if (getSelectedId() != before && onUserChoice != nullptr)
        onUserChoice();
}

void KComboBox::chooseItem (int itemId)
{
    reportIfSelectionChanges ([&]
                              { setSelectedId (itemId); });
}

juce::PopupMenu::Options KComboBox::menuOptions()
{
    for (auto* child : getChildren())
        if (auto* textLabel = dynamic_cast<juce::Label*> (child))
            return getLookAndFeel().getOptionsForComboBoxPopupMenu (*this, *textLabel);

    return juce::PopupMenu::Options().withTargetComponent (this).withMinimumWidth (getWidth());
}

// The framework's menu, except that the chosen item goes through chooseItem.
void KComboBox::showPopup()
{
    auto menu = *getRootMenu();

    if (menu.getNumItems() > 0)
    {
        const auto selectedId = getSelectedId();

        for (juce::PopupMenu::MenuItemIterator iterator (menu, true); iterator.next();)
        {
            auto& item = iterator.getItem();

            if (item.itemID != 0)
                item.isTicked = item.itemID == selectedId;
        }
    }
    else
    {
        menu.addItem (1, getTextWhenNoChoicesAvailable(), false, false);
    }

    menu.setLookAndFeel (&getLookAndFeel());
    menu.showMenuAsync (menuOptions(),
                        [safeThis = juce::Component::SafePointer<KComboBox> (this)] (int result)
                        {
                            if (safeThis == nullptr)
                                return;

                            safeThis->hidePopup();

                            if (result != 0)
                                safeThis->chooseItem (result);
                        });
}

bool KComboBox::keyPressed (const juce::KeyPress& key)
{
    auto used = false;
    reportIfSelectionChanges ([&]
                              { used = juce::ComboBox::keyPressed (key); });
    return used;
}

void KComboBox::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    reportIfSelectionChanges ([&]
                              { juce::ComboBox::mouseWheelMove (e, wheel); });
}

juce::Font KComboBoxLookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return juce::Font (12.0f);
}

juce::Font KComboBoxLookAndFeel14::getComboBoxFont (juce::ComboBox&)
{
    return juce::Font (14.0f);
}
