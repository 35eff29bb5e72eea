#include "AppTestSupport.h"

#include "InstalledFiles.h"
#include "protocol/ObjectKeys.h"

#include <cstdlib>

namespace
{
class MainComponentTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        startApp();
    }

    void invoke (int commandId) { app().getMenu().getCommandManager().invokeDirectly (commandId, false); }

    juce::String labelText (int x, int y)
    {
        auto* label = labelAt (app(), x, y);
        return label != nullptr ? label->getText() : "(no label)";
    }
};

struct EditorButtonCase
{
    int button;
    KurzweilOrvel::Slot slot;
    const char* title;
    int type;
};

const EditorButtonCase editorButtonCases[] {
    { 0, KurzweilOrvel::programSlot, "Program", ObjectType::Program },
    { 8, KurzweilOrvel::intonationMapSlot, "Intonation Map", ObjectType::IntonationMap },
    { 9, KurzweilOrvel::tuningMapSlot, "Tuning Map", ObjectType::TuningMap },
    { 10, KurzweilOrvel::pressureMapSlot, "Pressure Map", ObjectType::PressureMap },
    { 11, KurzweilOrvel::velocityMapSlot, "Velocity Map", ObjectType::VelocityMap },
};
} // namespace

TEST_F (MainComponentTest, StartsHiddenWithTheMainComponentCurrentAndNoModelNamed)
{
    EXPECT_FALSE (mainWindow().isVisible());
    EXPECT_EQ (currentObject, &app());
    EXPECT_EQ (currentObjectType, ObjectType::None);
    EXPECT_TRUE (protocolReady);
    EXPECT_EQ (app().getBounds(), juce::Rectangle<int> (0, 0, 820, 315));

    EXPECT_EQ (labelText (10, 140), "Kurzweil type : ");
    EXPECT_EQ (labelText (110, 140), "Inquire synth");
    EXPECT_EQ (labelText (10, 160), "SW Version : ");
    EXPECT_EQ (labelText (110, 160), "");

    ASSERT_NE (app().getSetup(), nullptr);
    EXPECT_TRUE (app().getSetup()->isDialogOpen());
    EXPECT_NE (midiSetupWindow(), nullptr);
}

TEST_F (MainComponentTest, ObjectButtonsSitInTwoColumnsAndOnlyTheEditorsAreEnabled)
{
    const char* captions[] { "Program", "Multi (Setup)", "Quick Access Bank", "Master Table", "Keymap", "Sample", "Algorithm", "Song", "Intonation Map", "Tuning Map", "Pressure Map", "Velocity Map" };

    for (int i = 0; i < 12; ++i)
    {
        auto& button = app().getObjectButton (i);
        SCOPED_TRACE (captions[i]);
        EXPECT_EQ (button.getButtonText(), juce::String (captions[i]));
        EXPECT_EQ (button.isEnabled(), i == 0 || i >= 8);
        EXPECT_EQ (button.getBounds(), (i < 8 ? juce::Rectangle<int> (210, 30 + 35 * i, 130, 25) : juce::Rectangle<int> (350, 30 + 35 * (i - 8), 130, 25)));
    }
}

TEST_F (MainComponentTest, AnEditorButtonPressedTwiceOpensOneWindowThatKeepsItsEditor)
{
    for (const auto& c : editorButtonCases)
    {
        SCOPED_TRACE (c.title);
        auto& button = app().getObjectButton (c.button);

        button.onClick();
        auto* editorWindow = app().getEditorWindow (c.slot);
        ASSERT_NE (editorWindow, nullptr);
        EXPECT_TRUE (editorWindow->isVisible());

        button.onClick();
        EXPECT_EQ (app().getEditorWindow (c.slot), editorWindow);
        EXPECT_EQ (desktopWindowsNamed (c.title).size(), 1);

        // Closing hides it; the button shows the same editorWindow with the same editor.
        editorWindow->closeButtonPressed();
        EXPECT_FALSE (editorWindow->isVisible());
        button.onClick();
        EXPECT_EQ (app().getEditorWindow (c.slot), editorWindow);
        EXPECT_TRUE (editorWindow->isVisible());

        auto* viewport = dynamic_cast<KViewPort*> (editorWindow->getContentComponent());
        ASSERT_NE (viewport, nullptr);
        EXPECT_EQ (viewport->getViewedComponent(), &app().getEditor (c.slot));

        // Coming to the front makes its editor current.
        editorWindow->broughtToFront();
        EXPECT_EQ (currentObject, &app().getEditor (c.slot));
        EXPECT_EQ (currentObjectType, c.type);
    }
}

TEST_F (MainComponentTest, WindowsAreOnTheDesktopOnlyWhileTheyAreShown)
{
    // At start only the MIDI Setup dialog is shown.
    ASSERT_NE (midiSetupWindow(), nullptr);
    EXPECT_FALSE (mainWindow().isOnDesktop());
    EXPECT_FALSE (app().getNumberDialog().isOnDesktop());

    bool askedOnTheDesktop = false;
    app().runNumberDialog = [&] (juce::AlertWindow& dialog)
    { askedOnTheDesktop = dialog.isOnDesktop() && dialog.isVisible(); return 2; };
    makeCurrent (KurzweilOrvel::pressureMapSlot);
    EXPECT_EQ (app().askObjectNumber ("Receive"), 0);
    EXPECT_TRUE (askedOnTheDesktop);
    EXPECT_FALSE (app().getNumberDialog().isOnDesktop());

    const auto userArea = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    for (const auto& c : editorButtonCases)
    {
        SCOPED_TRACE (c.title);
        app().getObjectButton (c.button).onClick();
        auto* window = app().getEditorWindow (c.slot);
        ASSERT_NE (window, nullptr);
        EXPECT_TRUE (window->isOnDesktop() && window->isVisible());
        EXPECT_TRUE (userArea.contains (window->getBounds())) << window->getBounds().toString();

        // Off the desktop while closed; shown again where the user moved it, scrolled
        // where it was.
        auto* viewport = dynamic_cast<KViewPort*> (window->getContentComponent());
        ASSERT_NE (viewport, nullptr);
        viewport->setViewPosition (0, 0);
        const auto scrolledTo = juce::Point<int> (viewport->getViewedComponent()->getWidth() - viewport->getViewWidth(), 0);
        viewport->setViewPosition (scrolledTo);
        window->setTopLeftPosition (window->getPosition() + juce::Point<int> (-40, 30));
        const auto bounds = window->getBounds();

        window->closeButtonPressed();
        EXPECT_FALSE (window->isOnDesktop());

        app().getObjectButton (c.button).onClick();
        EXPECT_TRUE (window->isOnDesktop() && window->isVisible());
        EXPECT_EQ (window->getBounds(), bounds);
        EXPECT_EQ (viewport->getViewPosition(), scrolledTo);
        window->closeButtonPressed();
    }

    app().inquireClicked();
    EXPECT_TRUE (mainWindow().isOnDesktop() && mainWindow().isVisible());
}

TEST_F (MainComponentTest, HelpAndAboutOpenOneWindowEachAndLeaveTheCurrentObject)
{
    auto& editor = makeCurrent (KurzweilOrvel::pressureMapSlot);
    juce::StringArray pagesOpened;
    app().openInDesktopBrowser = [&] (const juce::URL& page)
    { pagesOpened.add (page.toString (false)); return true; };

    for (int round = 0; round < 2; ++round)
    {
        invoke (KMenu::help);
        invoke (KMenu::about);
    }

    dispatchFor (500);
    ASSERT_EQ (desktopWindowsNamed ("About").size(), 1);

#if JUCE_LINUX || JUCE_BSD
    // The desktop's browser shows the installed manual; no browser of ours exists.
    ASSERT_EQ (pagesOpened.size(), 2);
    EXPECT_TRUE (pagesOpened[0].startsWith ("file://") && pagesOpened[0].endsWith ("/user_manual.html")) << pagesOpened[0];
    EXPECT_EQ (pagesOpened[1], pagesOpened[0]);
    EXPECT_TRUE (desktopWindowsNamed ("Help").isEmpty());
    EXPECT_EQ (app().getHelpBrowser(), nullptr);
    const juce::Array<juce::Component*> shownWindows { desktopWindowsNamed ("About")[0] };
#else
    ASSERT_EQ (desktopWindowsNamed ("Help").size(), 1);
    EXPECT_TRUE (pagesOpened.isEmpty());
    const juce::Array<juce::Component*> shownWindows { desktopWindowsNamed ("Help")[0], desktopWindowsNamed ("About")[0] };
#endif

    for (auto* shown : shownWindows)
    {
        EXPECT_TRUE (shown->isVisible());
        shown->toFront (true);
        shown->broughtToFront();
    }

    auto* aboutWindow = dynamic_cast<ObjectWindow*> (desktopWindowsNamed ("About")[0]);
    ASSERT_NE (aboutWindow, nullptr);
    EXPECT_EQ (aboutWindow->getContentComponent()->getBounds().getWidth(), 190);
    EXPECT_EQ (currentObject, &editor);
    EXPECT_EQ (currentObjectType, ObjectType::PressureMap);

#if ! (JUCE_LINUX || JUCE_BSD)
    // JUCE's embedded browser window posts messages to itself while it is on screen, which
    // must all be handled before it is deleted: hide it and let them through.
    desktopWindowsNamed ("Help")[0]->setVisible (false);
    dispatchFor (300);
#endif
}

#if JUCE_LINUX
namespace
{
// The processes this one has started and not yet reaped, zombies included.
juce::StringArray childProcesses()
{
    juce::StringArray children;

    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
        children.addTokens (task.getChildFile ("children").loadFileAsString(), " \n", {});

    children.removeEmptyStrings();
    return children;
}

/** Puts a folder first on the search path while it exists. */
struct ScopedFirstOnPath
{
    explicit ScopedFirstOnPath (const juce::File& folder)
        : previous (std::getenv ("PATH"))
    {
        ::setenv ("PATH", (folder.getFullPathName() + ":" + previous).toRawUTF8(), 1);
    }

    ~ScopedFirstOnPath() { ::setenv ("PATH", previous.toRawUTF8(), 1); }

    juce::String previous;
};
} // namespace

// The desktop's opener is started with the manual as its one argument and reaped once it
// has ended; an opener that ends at once leaves nothing behind.
TEST_F (MainComponentTest, HelpPressedTenTimesLeavesNoOpenerBehind)
{
    const auto calls = home.getChildFile ("opener-calls.txt");
    const auto bin = home.getChildFile ("bin");
    ASSERT_TRUE (bin.createDirectory());
    const auto opener = bin.getChildFile ("xdg-open");
    ASSERT_TRUE (opener.replaceWithText ("#!/bin/sh\necho \"$#:$1\" >> '" + calls.getFullPathName() + "'\n", false, false, "\n"));
    ASSERT_TRUE (opener.setExecutePermission (true));
    ScopedFirstOnPath onPath (bin);
    ASSERT_TRUE (childProcesses().isEmpty()) << childProcesses().joinIntoString (" ");

    for (int press = 0; press < 10; ++press)
        invoke (KMenu::help);

    const auto callsMade = [&]
    {
        juce::StringArray lines;
        lines.addLines (calls.loadFileAsString());
        lines.removeEmptyStrings();
        return lines;
    };
    EXPECT_TRUE (dispatchUntil ([&]
                                { return callsMade().size() == 10 && childProcesses().isEmpty(); }));

    EXPECT_EQ (callsMade().size(), 10);

    for (const auto& call : callsMade())
        EXPECT_EQ (call, "1:" + juce::URL (userManualUrl()).toString (true));

    EXPECT_TRUE (childProcesses().isEmpty()) << childProcesses().joinIntoString (" ");
}
#endif

TEST_F (MainComponentTest, LoadAndSaveDoNothing)
{
    auto& editor = makeCurrent (KurzweilOrvel::pressureMapSlot);
    editor.getObjectTree().setProperty (ObjectKeys::number, 5, nullptr);
    captureOutput();
    const auto windowsBefore = juce::Desktop::getInstance().getNumComponents();
    int dialogRuns = 0;
    app().runNumberDialog = [&] (juce::AlertWindow&)
    { ++dialogRuns; return 2; };

    invoke (KMenu::load);
    invoke (KMenu::save);
    dispatchFor (30);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windowsBefore);
    EXPECT_EQ (dialogRuns, 0);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (currentObject, &editor);
    EXPECT_EQ (int (editor.getObjectTree()[ObjectKeys::number]), 5);
}

TEST_F (MainComponentTest, BothLabelsFollowEitherIdentificationKey)
{
    auto& tree = app().getObjectTree();

    tree.setProperty (ObjectKeys::swversion, "2.10", nullptr);
    EXPECT_EQ (labelText (110, 140), "Inquire synth");
    EXPECT_EQ (labelText (110, 160), "2.10");

    tree.setProperty (ObjectKeys::synthtype, "PC3K", nullptr);
    EXPECT_EQ (labelText (110, 140), "PC3K");
    EXPECT_EQ (labelText (110, 160), "2.10");
}

// The protocol reports a failed request as "dnak" 1 on the main component.
TEST_F (MainComponentTest, DnakRestoresTheNumberFromPrevnumberAndWarnsOnce)
{
    auto& tree = makeCurrent (KurzweilOrvel::velocityMapSlot).getObjectTree();
    tree.setProperty (ObjectKeys::prevnumber, 3, nullptr);
    tree.setProperty (ObjectKeys::number, 77, nullptr);

    app().getObjectTree().setProperty (ObjectKeys::dnak, 1, nullptr);
    dispatchFor (30);

    EXPECT_EQ (int (app().getObjectTree()[ObjectKeys::dnak]), 0);
    EXPECT_EQ (int (tree[ObjectKeys::number]), 3);
    EXPECT_EQ (alertBoxesTitled ("Could not receive the object"), 1);
}

TEST_F (MainComponentTest, DnakOfZeroShowsNothingAndChangesNothing)
{
    auto& tree = makeCurrent (KurzweilOrvel::velocityMapSlot).getObjectTree();
    tree.setProperty (ObjectKeys::prevnumber, 3, nullptr);
    tree.setProperty (ObjectKeys::number, 77, nullptr);
    app().getObjectTree().setProperty (ObjectKeys::dnak, 2, nullptr);
    app().getObjectTree().setProperty (ObjectKeys::dnak, 0, nullptr);
    dispatchFor (30);

    EXPECT_EQ (int (tree[ObjectKeys::number]), 77);
    EXPECT_EQ (alertBoxesTitled ("Could not receive the object"), 0);
}

// The whole road: a refused request comes back as Dnak and undoes the number.
TEST_F (MainComponentTest, ARefusedReceiveGivesTheNumberBack)
{
    auto& tree = makeCurrent (KurzweilOrvel::pressureMapSlot).getObjectTree();
    tree.setProperty (ObjectKeys::number, 12, nullptr);
    captureOutput();

    invoke (KMenu::receiveNextObject);
    EXPECT_EQ (int (tree[ObjectKeys::number]), 13);

    deliver (app(), Replies::dnak());
    dispatchFor (30);

    EXPECT_EQ (int (tree[ObjectKeys::number]), 12);
    EXPECT_EQ (alertBoxesTitled ("Could not receive the object"), 1);
}

// Taking a window away can leave the Expose events of the windows under it undispatched
// (see NumberDialogTest): a closed editor window has the one under it repaint what it covered.
TEST_F (MainComponentTest, AClosedEditorWindowHasTheWindowUnderItPaintWhatItCovered)
{
    app().showEditorWindow (KurzweilOrvel::intonationMapSlot);
    auto& below = *app().getEditorWindow (KurzweilOrvel::intonationMapSlot);
    PaintRecorder recorder (below);
    ASSERT_TRUE (dispatchUntil ([&]
                                { return recorder.hasPainted (recorder.getLocalBounds()); }));

    app().showEditorWindow (KurzweilOrvel::pressureMapSlot);
    auto& above = *app().getEditorWindow (KurzweilOrvel::pressureMapSlot);
    dispatchFor (100);
    const auto covered = below.getLocalArea (nullptr, above.getScreenBounds()).getIntersection (below.getLocalBounds());
    ASSERT_FALSE (covered.isEmpty()) << "the windows overlap";

    recorder.painted.clear();
    above.closeButtonPressed();
    EXPECT_TRUE (dispatchUntil ([&]
                                { return recorder.hasPainted (covered); }))
        << "covered " << covered.toString() << ", painted " << recorder.painted.getBounds().toString();
}
