#include "KurzweilOrvel.h"

#include "About.h"
#include "DesktopOpener.h"
#include "InstalledFiles.h"
#include "SettingsFile.h"
#include "maps/IntonationMap.h"
#include "maps/PressureMap.h"
#include "maps/TuningMap.h"
#include "maps/VelocityMap.h"
#include "program/Program.h"
#include "protocol/Identification.h"
#include "protocol/ObjectKeys.h"

namespace
{
struct ButtonRow
{
    const char* caption;
    int slot; // -1: no editor behind it yet
};

constexpr ButtonRow buttonTable[] {
    { "Program", KurzweilOrvel::programSlot },
    { "Multi (Setup)", -1 },
    { "Quick Access Bank", -1 },
    { "Master Table", -1 },
    { "Keymap", -1 },
    { "Sample", -1 },
    { "Algorithm", -1 },
    { "Song", -1 },
    { "Intonation Map", KurzweilOrvel::intonationMapSlot },
    { "Tuning Map", KurzweilOrvel::tuningMapSlot },
    { "Pressure Map", KurzweilOrvel::pressureMapSlot },
    { "Velocity Map", KurzweilOrvel::velocityMapSlot },
};

constexpr int firstObjectNumber = 1;
constexpr int lastObjectNumber = 8191;

void warn (const juce::String& title, const juce::String& message = {})
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message, "OK");
}

int numberOf (const juce::ValueTree& objectTree)
{
    return objectTree.getProperty (ObjectKeys::number, 0);
}
} // namespace

std::optional<int> parseObjectNumber (const juce::String& text)
{
    if (text.isEmpty() || ! text.containsOnly ("0123456789") || text.length() > 9)
        return std::nullopt;

    const int number = text.getIntValue();

    if (number < firstObjectNumber || number > lastObjectNumber)
        return std::nullopt;

    return number;
}

KurzweilOrvel::KurzweilOrvel()
{
    settings = openSettingsFile();

    menu = std::make_unique<KMenu>();
    addAndMakeVisible (*menu);
    menu->addListener (this);

    numberDialog = std::make_unique<juce::AlertWindow> ("MIDI", juce::String(), juce::MessageBoxIconType::NoIcon);
    numberDialog->addTextEditor ("numEntered", juce::String(), "Object number : ");
    numberDialog->getTextEditor ("numEntered")->setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (4, "0123456789"), true);
    numberDialog->addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey));
    numberDialog->addButton ("Cancel", 2);
    numberDialog->removeFromDesktop(); // on the desktop only while it asks (see ObjectWindow.h)
    runNumberDialog = [] (juce::AlertWindow& dialog)
    { return dialog.runModalLoop(); };
    openInDesktopBrowser = openOnDesktop;

    setSize (820, 315);
    tree->setProperty (ObjectKeys::synthtype, unidentifiedSynthType, nullptr);

    about = std::make_unique<About>();

    typeCaption.setText ("Kurzweil type : ", juce::dontSendNotification);
    typeLabel.setText (tree->getProperty (ObjectKeys::synthtype).toString(), juce::dontSendNotification);
    versionCaption.setText ("SW Version : ", juce::dontSendNotification);
    versionLabel.setText (tree->getProperty (ObjectKeys::swversion).toString(), juce::dontSendNotification);

    for (auto* label : { &typeCaption, &typeLabel, &versionCaption, &versionLabel })
        addAndMakeVisible (*label);

#if ! (JUCE_LINUX || JUCE_BSD)
    createHelpBrowser();
#endif

    openMidiSetup();

    const std::array<std::pair<int, int>, numSlots> viewportSizes { { { 930, 700 }, { 920, 290 }, { 3880, 200 }, { 550, 150 }, { 550, 150 } } };

    for (size_t i = 0; i < std::size (buttonTable); ++i)
    {
        const auto& row = buttonTable[i];
        auto& button = objectButtons[i];
        button.setButtonText (row.caption);

        if (row.slot < 0)
        {
            button.setEnabled (false);
        }
        else
        {
            auto& slot = slots[static_cast<size_t> (row.slot)];
            slot.title = row.caption;
            slot.width = viewportSizes[static_cast<size_t> (row.slot)].first;
            slot.height = viewportSizes[static_cast<size_t> (row.slot)].second;
            slot.viewport = std::make_unique<KViewPort>();

            switch (row.slot)
            {
                case programSlot:
                    slot.editor = std::make_unique<Program>();
                    break;
                case intonationMapSlot:
                    slot.editor = std::make_unique<IntonationMap>();
                    break;
                case tuningMapSlot:
                    slot.editor = std::make_unique<TuningMap>();
                    break;
                case pressureMapSlot:
                    slot.editor = std::make_unique<PressureMap>();
                    break;
                case velocityMapSlot:
                    slot.editor = std::make_unique<VelocityMap>();
                    break;
                default:
                    break;
            }

            button.onClick = [this, s = static_cast<Slot> (row.slot)]
            { showEditorWindow (s); };
        }

        addAndMakeVisible (button);
    }

    currentObject = this;
    currentObjectType = ObjectType::None;
}

KurzweilOrvel::~KurzweilOrvel()
{
    // Nothing the MIDI input could reach may go before its callback.
    closeMidiInput();

    if (setup != nullptr)
        setup->onDialogClosed = nullptr;

    for (auto& slot : slots)
    {
        slot.window.reset();
        slot.viewport.reset();
    }

    numberDialog.reset();

    for (auto i = slots.size(); i-- > 0;)
        slots[i].editor.reset();

    // Each page before the window that shows it, as for the editors.
    helpBrowser.reset();
    helpWindow.reset();
    about.reset();
    aboutWindow.reset();

    menu->removeListener (this);
    menu.reset();
    settings.reset();
    setup.reset();

    if (currentObject == this)
        currentObject = nullptr;
}

void KurzweilOrvel::parseMyObject (const ImageView&, int&) {}

void KurzweilOrvel::emitMyObject (std::vector<juce::uint8>&) {}

void KurzweilOrvel::setBlockDepName (const ObjectRequest&, juce::String) {}

void KurzweilOrvel::setDepName (juce::String) {}

void KurzweilOrvel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
    paintLogo (g);
}

void KurzweilOrvel::resized()
{
    menu->setBounds (0, 0, getWidth(), juce::jmin (getHeight(), getLookAndFeel().getDefaultMenuBarHeight()));

    typeCaption.setBounds (10, 140, 100, 20);
    typeLabel.setBounds (110, 140, 100, 20);
    versionCaption.setBounds (10, 160, 100, 20);
    versionLabel.setBounds (110, 160, 100, 20);

    // Two columns of buttons, 35 pixels apart.
    for (size_t i = 0; i < objectButtons.size(); ++i)
    {
        const int column = i < 8 ? 0 : 1;
        const int row = i < 8 ? static_cast<int> (i) : static_cast<int> (i) - 8;
        objectButtons[i].setBounds (210 + column * 140, 30 + row * 35, 130, 25);
    }
}

void KurzweilOrvel::broughtToFront()
{
}

void KurzweilOrvel::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    if (key == ObjectKeys::dnak)
    {
        if (int (changedTree[key]) != 1)
            return;

        changedTree.setProperty (ObjectKeys::dnak, 0, nullptr);

        if (currentObject != nullptr)
        {
            auto& current = currentObject->getObjectTree();
            current.setProperty (ObjectKeys::number, current[ObjectKeys::prevnumber], nullptr);
        }

        warn ("Could not receive the object");
    }
    else if (key == ObjectKeys::synthtype || key == ObjectKeys::swversion)
    {
        typeLabel.setText (changedTree[ObjectKeys::synthtype].toString(), juce::dontSendNotification);
        versionLabel.setText (changedTree[ObjectKeys::swversion].toString(), juce::dontSendNotification);
    }
}

void KurzweilOrvel::menuBarItemsChanged (juce::MenuBarModel*) {}

void KurzweilOrvel::menuCommandInvoked (juce::MenuBarModel*, const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case KMenu::receiveObjectNr:
        case KMenu::receiveCurrentObject:
        case KMenu::receiveNextObject:
        case KMenu::receivePreviousObject:
            receiveCommand (info.commandID);
            break;

        case KMenu::transmitObjectNr:
        case KMenu::transmitCurrentObject:
            transmitCommand (info.commandID);
            break;

        case KMenu::midiSetup:
            openMidiSetup();
            break;

        case KMenu::help:
            showHelpWindow();
            break;

        case KMenu::about:
            showAboutWindow();
            break;

        default:
            break;
    }
}

static void bringToFront (KObjectProtocol* object)
{
    if (auto* component = dynamic_cast<juce::Component*> (object))
        component->toFront (true);
}

void KurzweilOrvel::receiveCommand (int commandId)
{
    if (currentObject == nullptr || currentObject == this || ! protocolReady)
        return;

    auto* object = currentObject;
    auto& current = object->getObjectTree();

    if (commandId != KMenu::receiveNextObject)
        bringToFront (object);

    const int number = numberOf (current);
    int wanted = 0;

    switch (commandId)
    {
        case KMenu::receiveObjectNr:
            wanted = askObjectNumber ("Receive");
            break;
        case KMenu::receiveCurrentObject:
            wanted = juce::jlimit (firstObjectNumber, lastObjectNumber, number);
            break;
        case KMenu::receiveNextObject:
            wanted = juce::jmin (number + 1, lastObjectNumber);
            break;
        case KMenu::receivePreviousObject:
            wanted = juce::jmax (number - 1, firstObjectNumber);
            break;
        default:
            return;
    }

    current.setProperty (ObjectKeys::prevnumber, number, nullptr);
    current.setProperty (ObjectKeys::number, wanted, nullptr);

    if (wanted > 0)
        requestObject();
}

void KurzweilOrvel::transmitCommand (int commandId)
{
    if (currentObject == nullptr || currentObject == this)
        return;

    auto* object = currentObject;
    bringToFront (object);

    if (commandId == KMenu::transmitObjectNr)
    {
        const int wanted = askObjectNumber ("Transmit");
        object->getObjectTree().setProperty (ObjectKeys::number, wanted, nullptr);

        if (wanted <= 0)
            return;
    }

    emitObject();
}

int KurzweilOrvel::askObjectNumber (juce::String message)
{
    auto& dialog = *numberDialog;
    auto* entry = dialog.getTextEditor ("numEntered");

    dialog.setMessage (message);
    dialog.addToDesktop();
    dialog.setVisible (true);
    entry->toFront (true);

    int answer = 0;

    for (int result = runNumberDialog (dialog); result == 1; result = runNumberDialog (dialog))
    {
        if (const auto number = parseObjectNumber (entry->getText()))
        {
            answer = *number;
            break;
        }

        warn ("Receive object", "The Object Number must be an integer 0...8191");
    }

    dialog.setVisible (false);
    removeFromDesktopRepaintingBelow (dialog);
    return answer;
}

void KurzweilOrvel::openMidiSetup()
{
    if (setup != nullptr)
        setup->onDialogClosed = nullptr;

    setup = std::make_unique<KSetup>();
    restoreMidiSelections();

    setup->inputList->onChange = [this]
    { midiInputChanged(); };
    setup->outputList->onChange = [this]
    { midiOutputChanged(); };
    setup->inquireButton->onClick = [this]
    { inquireClicked(); };
    setup->rescanButton->onClick = [this]
    { rescanClicked(); };

    // Closing the dialog before "Inquire" must not leave the program without a window.
    setup->onDialogClosed = [this]
    { showMainWindow(); };
}

void KurzweilOrvel::restoreMidiSelections()
{
    const int input = settings->getIntValue (SettingsKeys::midiInSelected, 0);
    const int output = settings->getIntValue (SettingsKeys::midiOutSelected, 0);

    // A stored -1, or an index beyond the list, selects nothing.
    setup->inputList->setSelectedId (input < setup->inputList->getNumItems() ? input + 1 : 0, juce::dontSendNotification);
    setup->outputList->setSelectedId (output < setup->outputList->getNumItems() ? output + 1 : 0, juce::dontSendNotification);

    // The change handlers run once for each list, shortly after, with whatever is selected
    // then: also when nothing is, which a list does not report as a change. So the ports
    // open again, and the stored choice follows the lists (-1 when nothing is selected).
    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<KurzweilOrvel> (this)]
                                     {
                                         if (safeThis != nullptr && safeThis->setup != nullptr)
                                         {
                                             safeThis->midiInputChanged();
                                             safeThis->midiOutputChanged();
                                         } });
}

void KurzweilOrvel::midiInputChanged()
{
    const int index = setup->inputList->getSelectedItemIndex();
    openMidiInput (index);
    settings->setValue (SettingsKeys::midiInSelected, index);
}

void KurzweilOrvel::midiOutputChanged()
{
    const int index = setup->outputList->getSelectedItemIndex();
    openMidiOutput (index);
    settings->setValue (SettingsKeys::midiOutSelected, index);
}

void KurzweilOrvel::inquireClicked()
{
    sendIdentityRequest();
    settings->saveIfNeeded();
    showMainWindow();
}

void KurzweilOrvel::rescanClicked()
{
    setup->rescanMidiDevices();
    restoreMidiSelections();
}

void KurzweilOrvel::showMainWindow()
{
    if (auto* window = getParentComponent())
        window->setVisible (true);
}

void KurzweilOrvel::identificationDone (bool modelKnown)
{
    if (modelKnown)
    {
        if (setup != nullptr)
            setup->closeDialog();
    }
    else
    {
        warn ("No Kurzweil synth found.");
    }
}

void KurzweilOrvel::showEditorWindow (Slot slotIndex)
{
    auto& slot = slots[static_cast<size_t> (slotIndex)];

    if (slot.window == nullptr)
    {
        slot.window = std::make_unique<ObjectWindow> (slot.title);
        slot.viewport->setSize (juce::jmin (slot.width, screenWidth), juce::jmin (slot.height, screenHeight));
        slot.viewport->setViewedComponent (slot.editor.get(), false);
        slot.window->setContentNonOwned (slot.viewport.get(), true);
    }

    slot.window->setVisible (true);
}

void KurzweilOrvel::showHelpWindow()
{
#if JUCE_LINUX || JUCE_BSD
    // JUCE's WebKit browser on Linux keeps a thread polling without pause (a whole core) for
    // as long as it exists, open or not, and cannot be deleted while it loads a page; there
    // the manual is shown by the desktop's own browser.
    openInDesktopBrowser (juce::URL (userManualUrl()));
#else
    if (helpWindow == nullptr)
    {
        helpWindow = std::make_unique<ObjectWindow> ("Help");
        helpWindow->setContentNonOwned (helpBrowser.get(), true);
    }

    helpWindow->setVisible (true);
#endif
}

void KurzweilOrvel::createHelpBrowser()
{
    helpBrowser = std::make_unique<juce::WebBrowserComponent>();
    helpBrowser->setSize (900, 800);
    helpBrowser->setVisible (true);
    helpBrowser->goToURL (userManualUrl());
}

void KurzweilOrvel::showAboutWindow()
{
    if (aboutWindow == nullptr)
    {
        aboutWindow = std::make_unique<ObjectWindow> ("About");
        aboutWindow->setContentNonOwned (about.get(), true);
    }

    aboutWindow->setVisible (true);
}
