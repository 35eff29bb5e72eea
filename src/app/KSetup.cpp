#include "KSetup.h"

#include "protocol/MidiDevices.h"

static void fillList (juce::ComboBox& list, const juce::Array<juce::MidiDeviceInfo>& devices)
{
    // No change message: a list that had nothing selected would send none either, so the
    // main component runs the change handlers itself once the stored choice is applied.
    list.clear (juce::dontSendNotification);

    // Item k is device k - 1 of the system's list, so the selected index is the device's.
    for (int i = 0; i < devices.size(); ++i)
        list.addItem (devices[i].name, i + 1);
}

KSetup::KSetup()
    : inquireButton (std::make_unique<juce::TextButton> ("Inquire"))
    , rescanButton (std::make_unique<juce::TextButton> ("Rescan MIDI"))
    , inputList (std::make_unique<juce::ComboBox> (juce::String()))
    , outputList (std::make_unique<juce::ComboBox> (juce::String()))
{
    auto* panel = new juce::Component();
    contentPanel = panel;
    panel->setBounds (10, 10, 370, 100);

    inputList->setTextWhenNoChoicesAvailable ("No MIDI Inputs Enabled");
    inputList->setTitle ("In");
    inputList->setBounds (100, 10, 250, 25);
    inputCaption.setText ("MIDI Input:", juce::dontSendNotification);
    inputCaption.attachToComponent (inputList.get(), true);
    addAndMakeVisible (inputCaption);

    outputList->setTextWhenNoChoicesAvailable ("No MIDI Outputs Enabled");
    outputList->setBounds (100, 45, 250, 25);
    outputCaption.setText ("MIDI Output:", juce::dontSendNotification);
    outputCaption.attachToComponent (outputList.get(), true);
    addAndMakeVisible (outputCaption);

    panel->addAndMakeVisible (outputList.get());
    panel->addAndMakeVisible (inputList.get());

    rescanMidiDevices();

    rescanButton->setBounds (10, 80, 110, 25);
    inquireButton->setBounds (150, 80, 110, 25);
    panel->addAndMakeVisible (rescanButton.get());
    panel->addAndMakeVisible (inquireButton.get());

    dialogTitle = "MIDI Setup";
    dialogBackgroundColour = juce::Colour (0xff282828);
    content.setOwned (panel);
    resizable = false;
    escapeKeyTriggersCloseButton = true;
    useNativeTitleBar = true;
    dialogWindow = launchAsync();

    if (dialogWindow != nullptr)
        dialogWindow->addComponentListener (&closingWatcher);
}

KSetup::~KSetup()
{
    if (dialogWindow != nullptr)
        dialogWindow->removeComponentListener (&closingWatcher);

    // The panel may still show them; it must not point at deleted children.
    for (auto* child : { static_cast<juce::Component*> (outputList.get()), static_cast<juce::Component*> (inputList.get()), static_cast<juce::Component*> (rescanButton.get()), static_cast<juce::Component*> (inquireButton.get()) })
        if (auto* parent = child->getParentComponent())
            parent->removeChildComponent (child);
}

void KSetup::rescanMidiDevices()
{
    fillList (*inputList, getMidiInputDevices());
    fillList (*outputList, getMidiOutputDevices());
}

void KSetup::closeDialog()
{
    if (dialogWindow != nullptr)
        dialogWindow->exitModalState (0);

    // exitModalState alone leaves the window to the modal callback; close it now.
    if (dialogWindow != nullptr)
        delete dialogWindow.getComponent();
}

void KSetup::ClosingWatcher::componentBeingDeleted (juce::Component& component)
{
    component.removeComponentListener (this);

    if (owner.onDialogClosed)
        owner.onDialogClosed();
}
