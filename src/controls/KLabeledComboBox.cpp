#include "KLabeledComboBox.h"

#include "QuietValue.h"

KLabeledComboBox::KLabeledComboBox (juce::String name,
                                    juce::ValueTree* tree,
                                    juce::String captionText,
                                    std::vector<juce::String> items,
                                    std::vector<int> ids)
    : boundTree (tree)
{
    combo = std::make_unique<KComboBox>();
    fill (items, ids);
    combo->setSelectedId (1, juce::dontSendNotification);
    combo->setName (name);

    if (captionText.isNotEmpty())
        combo->setLookAndFeel (&comboLookAndFeel.get());
    else
        combo->setLookAndFeel (&comboLookAndFeel14.get());

    combo->onUserChoice = [this]
    { writeComboSelection(); };
    addAndMakeVisible (*combo);

    makeQuiet (caption);
    caption.setLookAndFeel (&captionLookAndFeel.get());
    caption.setText (captionText, juce::dontSendNotification);
    caption.setFont (juce::Font (12.0f));
    addAndMakeVisible (caption);

    setSize (150, 40);
}

KLabeledComboBox::~KLabeledComboBox()
{
    // Gone before the looks it uses; detaching them first would only make its text anew.
    combo.reset();
    caption.setLookAndFeel (nullptr);
}

int KLabeledComboBox::itemIdFor (const std::vector<juce::String>& items, const std::vector<int>& ids, size_t k)
{
    if (k >= items.size() || items[k].isEmpty())
        return 0;

    if (ids.empty())
        return (int) k + 1;

    // A value no id names cannot be written, so such an item is not offered.
    return k < ids.size() ? ids[k] + 1 : 0;
}

void KLabeledComboBox::fill (const std::vector<juce::String>& items, const std::vector<int>& ids)
{
    for (size_t k = 0; k < items.size(); ++k)
        if (const auto id = itemIdFor (items, ids, k); id != 0)
            combo->addItem (items[k], id);
}

void KLabeledComboBox::setItems (std::vector<juce::String> items, std::vector<int> ids)
{
    // Refilling is not a choice of the user: nothing is notified, so nothing is written.
    combo->clear (juce::dontSendNotification);
    fill (items, ids);
    combo->setSelectedId (1, juce::dontSendNotification);
}

void KLabeledComboBox::showValue (int value)
{
    combo->setSelectedId (value + 1, juce::dontSendNotification);
}

void KLabeledComboBox::writeComboSelection()
{
    if (boundTree == nullptr || combo->getName().isEmpty())
        return;

    boundTree->setProperty (juce::Identifier (combo->getName()), combo->getSelectedId() - 1, nullptr);
}

void KLabeledComboBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void KLabeledComboBox::resized()
{
    caption.setBounds (0, 0, 140, 20);
    combo->setBounds (0, 20, 140, 20);
}
