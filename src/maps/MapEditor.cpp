#include "MapEditor.h"

#include "protocol/ObjectKeys.h"

namespace
{
constexpr int maxNameLength = 16;
}

MapEditor::MapEditor (int type)
    : objectType (type)
{
    idCaption.setText ("ID : ", juce::dontSendNotification);
    numberLabel.setText ("None", juce::dontSendNotification);
    nameCaption.setText ("Name : ", juce::dontSendNotification);

    for (auto* label : { &idCaption, &numberLabel, &nameCaption })
        addAndMakeVisible (*label);

    nameLabel.setText (juce::String(), juce::dontSendNotification);
    nameLabel.setEditable (true, false, false);
    nameLabel.onTextChange = [this]
    { applyEditedName(); };
    addAndMakeVisible (nameLabel);
}

MapEditor::~MapEditor() = default;

void MapEditor::setDepName (juce::String) {}

void MapEditor::setBlockDepName (juce::String) {}

void MapEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void MapEditor::broughtToFront()
{
    currentObjectType = objectType;
    currentObject = this;
}

void MapEditor::applyEditedName()
{
    nameLabel.setText (nameLabel.getText().substring (0, maxNameLength), juce::dontSendNotification);
    tree->setProperty (ObjectKeys::name, nameLabel.getText(), nullptr);
}

juce::Identifier MapEditor::indexedKey (const juce::String& stem, int index)
{
    return stem + juce::String (index);
}

KLabeledDial& MapEditor::addDial (std::unique_ptr<KLabeledDial> dial)
{
    addAndMakeVisible (*dial);
    dials.push_back (std::move (dial));
    return *dials.back();
}

KLabeledDial* MapEditor::findDial (const juce::Identifier& key) const
{
    for (const auto& dial : dials)
        if (dial->getDial().getName() == key.toString())
            return dial.get();

    return nullptr;
}

void MapEditor::dialValueChanged (int, int) {}

void MapEditor::setInitialNumberAndName()
{
    tree->setProperty (ObjectKeys::number, 0, nullptr);
    tree->setProperty (ObjectKeys::name, juce::String(), nullptr);
}

int MapEditor::shownValue (const juce::Identifier& key) const
{
    return static_cast<juce::int16> (static_cast<int> (tree->getProperty (key, 0)));
}

void MapEditor::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    if (key == ObjectKeys::number)
        numberLabel.setText (changedTree[key].toString(), juce::dontSendNotification);

    if (key == ObjectKeys::name)
        nameLabel.setText (changedTree[key].toString(), juce::dontSendNotification);

    for (size_t i = 0; i < dials.size(); ++i)
    {
        if (dials[i]->getDial().getName() != key.toString())
            continue;

        const int value = shownValue (key);
        dials[i]->getDial().setValue (value, juce::sendNotificationAsync);
        dialValueChanged (static_cast<int> (i), value);
    }
}

void MapEditor::layOutHeader()
{
    idCaption.setBounds (10, 10, 100, 20);
    numberLabel.setBounds (40, 10, 100, 20);
    nameCaption.setBounds (90, 10, 100, 20);
    nameLabel.setBounds (150, 10, 140, 20);
}
