#include "AppTestSupport.h"

#include "SettingsFile.h"
#include "protocol/ObjectKeys.h"
#include "protocol/VirtualMidiLink.h"

namespace
{
const juce::var noFile;

struct SettingsCase
{
    const char* name;
    bool virtualPort;              // offered (and served by the model) or no device at all
    juce::var storedIn, storedOut; // what an earlier run left; void: no settings file
    int selectedIn, selectedOut;   // the list entries chosen, and the keys stored afterwards
};

const SettingsCase settingsCases[] {
    { "FirstStart", true, noFile, noFile, 0, 0 },
    { "NoDevices", false, noFile, noFile, -1, -1 },
    { "StoredNone", true, -1, -1, -1, -1 },
    { "StoredBeyondTheList", true, 1000, 1000, -1, -1 },
    { "InputOnly", true, 0, -1, 0, -1 },
};

void PrintTo (const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsTest : public AppTest,
                     public ::testing::WithParamInterface<SettingsCase>
{
};

class MidiSetupTest : public AppTest
{
protected:
    void pressInquire()
    {
        const auto before = log->messages.size();
        app().getSetup()->inquireButton->triggerClick();
        dispatchUntil ([&]
                       { return mainWindow().isVisible() && (midiOutput == nullptr || log->messages.size() > before); });
    }

    juce::String modelLabel() { return labelAt (app(), 110, 140)->getText(); }
    juce::String versionLabel() { return labelAt (app(), 110, 160)->getText(); }
};
} // namespace

TEST_P (SettingsTest, StoredPortsAreChosenAgainAndTheChoiceIsStored)
{
    const auto& c = GetParam();

    if (c.virtualPort)
        offerVirtualPort();
    else if (! getMidiInputDevices().isEmpty() || ! getMidiOutputDevices().isEmpty())
        GTEST_SKIP() << "this machine has MIDI devices";

    if (! c.storedIn.isVoid())
        storeSettings (c.storedIn, c.storedOut);

    startApp();
    auto& setup = *app().getSetup();

    EXPECT_EQ (setup.inputList->getSelectedItemIndex(), c.selectedIn);
    EXPECT_EQ (setup.outputList->getSelectedItemIndex(), c.selectedOut);

    // The change handlers ran once for each list, with what was selected.
    EXPECT_EQ (midiInputIndex, c.selectedIn);
    EXPECT_EQ (app().getSettings().getValue (SettingsKeys::midiInSelected), juce::String (c.selectedIn));
    EXPECT_EQ (app().getSettings().getValue (SettingsKeys::midiOutSelected), juce::String (c.selectedOut));
    EXPECT_EQ (midiOutput != nullptr, c.selectedOut >= 0);

    if (c.selectedIn >= 0)
    {
        EXPECT_TRUE (dispatchUntil ([&]
                                    { return server->isClientConnected(); }));
    }
}

INSTANTIATE_TEST_SUITE_P (Cases, SettingsTest, ::testing::ValuesIn (settingsCases), [] (const auto& testInfo)
                          { return std::string (testInfo.param.name); });

TEST_F (MidiSetupTest, TheDialogListsTheDevicesUnderItsCaptions)
{
    offerVirtualPort();
    startApp();

    auto* dialog = midiSetupWindow();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->isCurrentlyModal());

    auto& setup = *app().getSetup();
    EXPECT_EQ (setup.inputList->getItemText (0), VirtualMidiLink::portName);
    EXPECT_EQ (setup.outputList->getItemText (0), VirtualMidiLink::portName);
    EXPECT_EQ (setup.inputList->getNumItems(), getMidiInputDevices().size());
    EXPECT_EQ (setup.outputList->getNumItems(), getMidiOutputDevices().size());
    EXPECT_EQ (setup.inquireButton->getParentComponent(), dialog->getContentComponent());
    EXPECT_EQ (setup.inquireButton->getBounds(), juce::Rectangle<int> (150, 80, 110, 25));
    EXPECT_EQ (setup.rescanButton->getBounds(), juce::Rectangle<int> (10, 80, 110, 25));
}

TEST_F (MidiSetupTest, RescanOpensTheStoredPortsAgain)
{
    offerVirtualPort();
    startApp();
    ASSERT_NE (midiOutput, nullptr);
    midiOutput.reset();

    app().getSetup()->rescanButton->triggerClick();

    EXPECT_TRUE (dispatchUntil ([]
                                { return midiOutput != nullptr; }));
    EXPECT_EQ (app().getSetup()->outputList->getSelectedItemIndex(), 0);
}

TEST_F (MidiSetupTest, InquireSendsTheIdentityRequestSavesTheSettingsAndShowsTheMainWindow)
{
    offerVirtualPort();
    startApp();
    captureOutput();
    EXPECT_FALSE (settingsFileLocation().existsAsFile());

    pressInquire();
    pressInquire();

    ASSERT_EQ (log->messages.size(), 2u);

    for (const auto& message : log->messages)
        EXPECT_EQ (rawBytes (message), (std::vector<juce::uint8> { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));

    EXPECT_TRUE (mainWindow().isVisible());
    EXPECT_TRUE (app().getSetup()->isDialogOpen());

    // Saved at once, where the platform keeps the user's settings.
    const auto file = home.getChildFile (".config/Orvel/Orvel.settings");
    ASSERT_TRUE (file.existsAsFile());
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PROPERTIES");
    EXPECT_TRUE (file.loadFileAsString().contains ("name=\"midiInSelected\" val=\"0\""));
    EXPECT_TRUE (file.loadFileAsString().contains ("name=\"midiOutSelected\" val=\"0\""));
}

TEST_F (MidiSetupTest, InquireWithoutAnOutputOnlyShowsTheMainWindow)
{
    startApp();
    midiOutput.reset();

    pressInquire();

    EXPECT_TRUE (mainWindow().isVisible());
    EXPECT_EQ (modelLabel(), "Inquire synth");
    EXPECT_TRUE (app().getSetup()->isDialogOpen());
}

TEST_F (MidiSetupTest, AKnownModelClosesTheDialogAndAnUnknownOneWarns)
{
    startApp();

    deliver (app(), identityReply (0x00, 0x7E));
    dispatchFor (30);
    EXPECT_TRUE (app().getSetup()->isDialogOpen());
    EXPECT_EQ (alertBoxesTitled ("No Kurzweil synth found."), 1);
    EXPECT_EQ (modelLabel(), "Inquire synth");

    deliver (app(), identityReply (0x00, 0x0F, "2.31"));
    EXPECT_TRUE (dispatchUntil ([&]
                                { return midiSetupWindow() == nullptr; }));
    EXPECT_FALSE (app().getSetup()->isDialogOpen());
    EXPECT_EQ (modelLabel(), "PC3K");
    EXPECT_EQ (versionLabel(), "2.31");
}

TEST_F (MidiSetupTest, InquireThroughTheVirtualPortIdentifiesThePC3)
{
    offerVirtualPort();
    startApp();

    pressInquire();

    EXPECT_TRUE (dispatchUntil ([&]
                                { return ! app().getSetup()->isDialogOpen(); }));
    EXPECT_EQ (modelLabel(), "PC3");
    EXPECT_EQ (versionLabel(), "1.00");
    EXPECT_EQ (midiSetupWindow(), nullptr);
    EXPECT_TRUE (mainWindow().isVisible());

    const auto received = server->withModel ([] (InstrumentModel& model)
                                             { return model.getReceivedMessages(); });
    ASSERT_FALSE (received.empty());
    EXPECT_EQ (rawBytesAsHex (received.front()), "F0 7E 7F 06 01 F7");
}

// Closing the dialog before "Inquire" must leave a window to quit from.
TEST_F (MidiSetupTest, ClosingTheDialogShowsTheMainWindow)
{
    const std::function<void (juce::DialogWindow&)> ways[] {
        [] (juce::DialogWindow& dialog)
        { dialog.closeButtonPressed(); },
        [] (juce::DialogWindow& dialog)
        { static_cast<juce::Component&> (dialog).keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); },
    };

    for (const auto& close : ways)
    {
        startApp();
        ASSERT_FALSE (mainWindow().isVisible());
        auto* dialog = midiSetupWindow();
        ASSERT_NE (dialog, nullptr);

        close (*dialog);

        EXPECT_TRUE (dispatchUntil ([&]
                                    { return midiSetupWindow() == nullptr; }));
        EXPECT_TRUE (mainWindow().isVisible());
        EXPECT_FALSE (app().getSetup()->isDialogOpen());
        closeApp();
    }
}

// The dialog deletes itself; the setup must know, and act on the next dialog only.
TEST_F (MidiSetupTest, AClosedDialogIsKnownClosedAndMidiSetupOpensANewOne)
{
    startApp();
    midiSetupWindow()->closeButtonPressed();
    ASSERT_TRUE (dispatchUntil ([&]
                                { return midiSetupWindow() == nullptr; }));

    app().getSetup()->closeDialog();
    deliver (app(), identityReply (0x00, 0x40));
    EXPECT_EQ (modelLabel(), "PC3");

    app().getMenu().getCommandManager().invokeDirectly (KMenu::midiSetup, false);
    dispatchFor (20);
    EXPECT_TRUE (app().getSetup()->isDialogOpen());
    EXPECT_EQ (desktopWindowsNamed ("MIDI Setup").size(), 1);

    deliver (app(), identityReply (0x00, 0x40));
    EXPECT_TRUE (dispatchUntil ([&]
                                { return midiSetupWindow() == nullptr; }));
    EXPECT_FALSE (app().getSetup()->isDialogOpen());
}

// While the main component goes, MIDI input must not reach what is already gone: the
// input is disconnected before the first of its parts is deleted.
TEST_F (MidiSetupTest, ShutdownRemovesTheInputCallbackFirst)
{
    struct FirstDeletion : juce::ComponentListener
    {
        std::function<void()> onDeletion;
        void componentBeingDeleted (juce::Component& c) override
        {
            c.removeComponentListener (this);

            if (auto f = std::exchange (onDeletion, nullptr))
                f();
        }
    } firstDeletion;

    offerVirtualPort();
    startApp();
    ASSERT_TRUE (dispatchUntil ([&]
                                { return server->isClientConnected(); }));

    // With the output closed, only the input holds the connection to the model.
    midiOutput.reset();
    dispatchFor (50);
    ASSERT_TRUE (server->isClientConnected());

    app().showEditorWindow (KurzweilOrvel::programSlot);
    bool disconnectedFirst = false;
    firstDeletion.onDeletion = [&]
    {
        // No message loop here: the main component is half gone.
        const auto end = juce::Time::getMillisecondCounter() + 2000;

        while (server->isClientConnected() && juce::Time::getMillisecondCounter() < end)
            juce::Thread::sleep (5);

        disconnectedFirst = ! server->isClientConnected();
    };

    app().getEditorWindow (KurzweilOrvel::programSlot)->addComponentListener (&firstDeletion);
    app().getNumberDialog().addComponentListener (&firstDeletion);

    for (int slot = 0; slot < KurzweilOrvel::numSlots; ++slot)
        app().getEditor (static_cast<KurzweilOrvel::Slot> (slot)).addComponentListener (&firstDeletion);

    closeApp();
    EXPECT_TRUE (disconnectedFirst);
}
