#include "AppTestSupport.h"

#include "SettingsFile.h"

#include <cstdlib>
#include <unistd.h>

namespace
{
// What midiInputIndex holds until the input list's change handler has run.
constexpr int handlerNotRun = -99;

// How long the help browser takes at most to load the manual.
constexpr juce::uint32 browserSettleMs = 2000;

void setEnvironment (const char* name, const juce::String& value)
{
    ::setenv (name, value.toRawUTF8(), 1);
}
} // namespace

juce::Array<juce::Component*> desktopWindowsNamed (const juce::String& title)
{
    juce::Array<juce::Component*> windows;
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent (i); c != nullptr && c->getName() == title)
            windows.add (c);

    return windows;
}

int alertBoxesTitled (const juce::String& title)
{
    int count = 0;

    for (auto* c : desktopWindowsNamed (title))
        if (dynamic_cast<juce::AlertWindow*> (c) != nullptr && c->isVisible())
            ++count;

    return count;
}

juce::Label* labelAt (juce::Component& parent, int x, int y)
{
    for (auto* child : parent.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getPosition() == juce::Point<int> (x, y))
            return label;

    return nullptr;
}

SysExBytes identityReply (juce::uint8 family, juce::uint8 memberHigh, const char* version)
{
    SysExBytes reply { 0x7E, 0x00, 0x06, 0x02, 0x07, family, 0x00, 0x00, memberHigh };

    for (int i = 0; i < 4; ++i)
        reply.push_back (static_cast<juce::uint8> (version[i]));

    return reply;
}

BroughtToFrontCounter::BroughtToFrontCounter (juce::Component& componentToWatch)
    : component (&componentToWatch)
{
    componentToWatch.addComponentListener (this);
}

BroughtToFrontCounter::~BroughtToFrontCounter()
{
    if (component != nullptr)
        component->removeComponentListener (this);
}

//==============================================================================
void AppTest::SetUp()
{
    home = juce::File::getSpecialLocation (juce::File::tempDirectory)
               .getChildFile ("orvel-app-test-" + juce::String (static_cast<int> (::getpid())) + "-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()));
    ASSERT_TRUE (home.createDirectory());

    setEnvironment ("HOME", home.getFullPathName());
    setEnvironment ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName());
    ::unsetenv ("ORVEL_MIDI_SOCKET");

    resetProtocolState();
    midiInputIndex = handlerNotRun;
}

void AppTest::TearDown()
{
    closeApp();

    if (server != nullptr)
        server->stop();

    ::unsetenv ("ORVEL_MIDI_SOCKET");
    resetProtocolState();
    home.deleteRecursively();
}

void AppTest::offerVirtualPort()
{
    socketPath = home.getChildFile ("midi.sock").getFullPathName();
    server = std::make_unique<ModelSocketServer>();
    ASSERT_TRUE (server->start (socketPath)) << server->getLastError();
    setEnvironment ("ORVEL_MIDI_SOCKET", socketPath);
}

void AppTest::storeSettings (const juce::var& midiIn, const juce::var& midiOut)
{
    auto settings = openSettingsFile();
    settings->setValue (SettingsKeys::midiInSelected, midiIn);
    settings->setValue (SettingsKeys::midiOutSelected, midiOut);
    ASSERT_TRUE (settings->saveIfNeeded());
    ASSERT_TRUE (settingsFileLocation().existsAsFile());
}

void AppTest::startApp()
{
    appWindow = std::make_unique<OrvelApplication::MainWindow> ("Orvel");
    mainComponent = dynamic_cast<KurzweilOrvel*> (appWindow->getContentComponent());
    ASSERT_NE (mainComponent, nullptr);

    // Both lists notify at once; when the input's handler has run, so has the output's.
    dispatchUntil ([]
                   { return midiInputIndex != handlerNotRun; },
                   1000);
    dispatchFor (20);
}

void AppTest::closeApp()
{
    // JUCE's help browser deadlocks when it is deleted while its WebKit process reports on
    // the page it loads (its thread waits for the message thread, which waits for it), so
    // once Help has made one, the main component lives until the manual has been loaded;
    // whatever else is still posted for the windows is handled meanwhile.
    if (appWindow != nullptr && mainComponent != nullptr && mainComponent->getHelpBrowser() != nullptr)
    {
        dispatchFor (static_cast<int> (browserSettleMs));
    }

    mainComponent = nullptr;
    appWindow.reset();

    // Warning boxes and a MIDI Setup dialog left open go with the run that opened them.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    dispatchFor (10);
}

void AppTest::captureOutput()
{
    midiOutput = std::make_unique<CapturingMidiOutput> (log);
}

KObject& AppTest::makeCurrent (KurzweilOrvel::Slot slot)
{
    auto& editor = app().getEditor (slot);
    editor.broughtToFront();
    return editor;
}

juce::DialogWindow* AppTest::midiSetupWindow() const
{
    for (auto* c : desktopWindowsNamed ("MIDI Setup"))
        if (auto* dialog = dynamic_cast<juce::DialogWindow*> (c))
            return dialog;

    return nullptr;
}
