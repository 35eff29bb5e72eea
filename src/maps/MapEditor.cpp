#include "MapEditor.h"

#include "controls/QuietValue.h"
#include "protocol/ObjectKeys.h"

namespace
{
constexpr int maxNameLength = 16;
}

MapEditor::MapEditor (int type)
    : objectType (type)
{
    for (auto* label : { &idCaption, &numberLabel, &nameCaption, &nameLabel })
        setUpShownLabel (*label);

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

MapEditor::~MapEditor()
{
    // The header labels belong to the object and outlive the look this editor holds.
    for (auto* label : { &idCaption, &numberLabel, &nameCaption, &nameLabel })
        label->setLookAndFeel (nullptr);
}

void MapEditor::setUpShownLabel (juce::Label& label)
{
    // Shown without a message each (see QuietValue.h).
    makeQuiet (label);
    label.setLookAndFeel (&labelLookAndFeel.get());
}

void MapEditor::setDepName (juce::String) {}

void MapEditor::setBlockDepName (const ObjectRequest&, juce::String) {}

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

    Binding row { Binding::Kind::none, juce::Identifier (dial->getDial().getName()) };
    row.action = [this, index = static_cast<int> (dials.size())] (KBase&, int value)
    { dialValueChanged (index, value); };
    bindings.bind (row, dial.get());

    dials.push_back (std::move (dial));
    return *dials.back();
}

KLabeledDial* MapEditor::findDial (const juce::Identifier& key) const
{
    if (const auto* row = bindings.find (key))
        if (auto* const* dial = std::get_if<KLabeledDial*> (&row->control))
            return *dial;

    return nullptr;
}

void MapEditor::dialValueChanged (int, int) {}

void MapEditor::setInitialNumberAndName()
{
    tree->setProperty (ObjectKeys::number, 0, nullptr);
    tree->setProperty (ObjectKeys::name, juce::String(), nullptr);
}

void MapEditor::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    if (key == ObjectKeys::number)
        numberLabel.setText (changedTree[key].toString(), juce::dontSendNotification);
    else if (key == ObjectKeys::name)
        nameLabel.setText (changedTree[key].toString(), juce::dontSendNotification);
    else
        bindings.handle (changedTree, key, { *this, {}, {}, nullptr }); // a map sends no live edits
}

void MapEditor::layOutHeader()
{
    idCaption.setBounds (10, 10, 100, 20);
    numberLabel.setBounds (40, 10, 100, 20);
    nameCaption.setBounds (90, 10, 100, 20);
    nameLabel.setBounds (150, 10, 140, 20);
}
