#pragma once

#include "KComboBox.h"
#include "KConst.h"
#include "KLabelLookAndFeel.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** A caption above a combo box bound to one property of a tree, named by the combo's
    component name.

    The property holds the instrument's value v, shown by the item whose id is v + 1: without
    ids, item k stands for k; with ids, for ids[k]. Items with empty text or with id -1 are
    left out but keep their places. Only the user's choices write the property, as an int; a
    value pushed with setSelectedId (v + 1, ...) is only shown, and one that matches no item
    leaves nothing selected, while the tree keeps what it held.
*/
class KLabeledComboBox : public KConst, public juce::Component
{
public:
    /** The items are copied; the id list may be empty. */
    KLabeledComboBox (juce::String name,
                      juce::ValueTree* tree,
                      juce::String captionText,
                      std::vector<juce::String> items,
                      std::vector<int> ids);

    ~KLabeledComboBox() override;

    /** Replaces the items and shows the one with id 1 (none if there is none); writes nothing. */
    void setItems (std::vector<juce::String> items, std::vector<int> ids);

    /** Shows value v from the tree at once (the item with id v + 1, or none when no item
        has it): nothing is written or notified, and no message is posted. */
    void showValue (int value);

    KComboBox& getCombo() noexcept { return *combo; }
    juce::Label& getCaption() noexcept { return caption; }

    /** The id of item k; 0 when the item is left out. Items past a short id list are left out. */
    static int itemIdFor (const std::vector<juce::String>& items, const std::vector<int>& ids, size_t k);

    /** @internal */
    void paint (juce::Graphics&) override;
    /** @internal */
    void resized() override;

private:
    void fill (const std::vector<juce::String>& items, const std::vector<int>& ids);
    void writeComboSelection();

    juce::SharedResourcePointer<KComboBoxLookAndFeel> comboLookAndFeel;
    juce::SharedResourcePointer<KComboBoxLookAndFeel14> comboLookAndFeel14;
    juce::SharedResourcePointer<KLabelLookAndFeel> captionLookAndFeel;
    std::unique_ptr<KComboBox> combo;
    juce::Label caption;
    juce::ValueTree* boundTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KLabeledComboBox)
};
