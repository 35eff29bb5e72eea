#include "ProgramTestSupport.h"

#include "constants/ProgramKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3Mod.h"
#include "layer/LayerKeys.h"
#include "layer/LayerState.h"
#include "protocol/ObjectKeys.h"

namespace
{
namespace K = ProgramKeys;

juce::StringArray tabNames (KTabs& tabs)
{
    return tabs.getTabNames();
}

int numVisibleLayerWindows (Program& program)
{
    int visible = 0;

    for (int i = 0; i < Program::numLayers; ++i)
        visible += program.getLayerWindow (i).isVisible() ? 1 : 0;

    return visible;
}
} // namespace

class ProgramStateTest : public ProgramTest
{
protected:
    ProgramPage& page() { return program->getPage(); }
    juce::ValueTree& tree() { return program->getObjectTree(); }

    bool shown (const juce::Identifier& key) { return page().getControls().get (key)->isVisible(); }
    bool titleShown (const juce::String& caption) { return page().getTitle (caption).isVisible(); }

    void set (const juce::Identifier& key, const juce::var& value) { tree().setProperty (key, value, nullptr); }

    void setVersion (int major, int minor)
    {
        WholeProgram image;
        image.versionMajor = major;
        image.versionMinor = minor;
        receive (image);
        settle();
    }
};

TEST_F (ProgramStateTest, ANewEditorShowsTheCommonSettingsOnly)
{
    EXPECT_EQ (program->getWidth(), 920);
    EXPECT_EQ (program->getHeight(), 700);
    EXPECT_EQ (tabNames (program->getTabs()), juce::StringArray ({ "Program", "FX" }));
    EXPECT_EQ (program->getNumberLabel().getText(), "0");
    EXPECT_EQ (page().getLayerCountLabel().getText(), "1");

    EXPECT_TRUE (page().getLayerButton (0).isEnabled());

    for (int i = 1; i < ProgramPage::numLayerButtons; ++i)
        EXPECT_FALSE (page().getLayerButton (i).isEnabled()) << i;

    EXPECT_TRUE (shown (K::monoflag));
    EXPECT_TRUE (shown (K::globalflag));

    for (const auto* key : { &K::portaflag, &K::portslope, &K::pad16control, &K::pad16channel, &K::intonationkey, &K::nopreamp, &K::toneleak })
        EXPECT_FALSE (shown (*key)) << key->toString();

    for (const auto* title : { "Pads", "Common 2", "KB3" })
        EXPECT_FALSE (titleShown (title)) << title;

    EXPECT_TRUE (titleShown ("Edit Layers"));
}

TEST_F (ProgramStateTest, ATypedNameKeepsSixteenCharacters)
{
    auto& name = program->getNameLabel();
    ASSERT_TRUE (name.isEditableOnSingleClick());

    name.setText ("Twenty characters!!!", juce::sendNotificationSync);

    EXPECT_EQ (name.getText(), "Twenty character");
    EXPECT_EQ (tree()[ObjectKeys::name], juce::var ("Twenty character"));
}

TEST_F (ProgramStateTest, TheMonoAndPortamentoGroupsFollowTheirFlags)
{
    set (K::monoflag, 1);
    set (K::portaflag, 0);
    EXPECT_TRUE (shown (K::portaflag) && shown (K::legatoflag) && shown (K::monosampxfadeflag));
    EXPECT_FALSE (shown (K::attportaflag) || shown (K::portslope));

    set (K::portaflag, true);
    EXPECT_TRUE (shown (K::attportaflag) && shown (K::portslope));

    set (K::monoflag, 0);

    for (const auto* key : { &K::portaflag, &K::legatoflag, &K::monosampxfadeflag, &K::attportaflag, &K::portslope })
        EXPECT_FALSE (shown (*key)) << key->toString();
}

TEST_F (ProgramStateTest, ThePadsShowInTheNewFormatAsTheirControlSays)
{
    setVersion (4, 6);
    EXPECT_TRUE (titleShown ("Pads") && shown (K::pad16control));
    EXPECT_TRUE (titleShown ("Common 2") && shown (K::intonationmap) && shown (K::tuningmap));

    set (K::pad16control, 2);
    set (K::pad16channel, 4);
    EXPECT_TRUE (shown (K::pad16channel) && shown (K::pad16program));

    // Both rows decide "Pads Program"; the later change wins.
    set (K::pad16channel, 0);
    EXPECT_FALSE (shown (K::pad16program));
    set (K::pad16control, 3);
    EXPECT_FALSE (shown (K::pad16channel) || shown (K::pad16program));

    setVersion (4, 5);
    EXPECT_FALSE (titleShown ("Pads") || shown (K::pad16control) || titleShown ("Common 2"));
}

// A value equal to the one stored before changes nothing in the tree, so each Program is shown
// after others that leave the stored values as it has them.
TEST_F (ProgramStateTest, ThePadsShowWhatTheReceivedProgramCallsForWhateverCameBefore)
{
    constexpr juce::int64 currentChannel = 0xFFFFFFFF;
    constexpr juce::int64 switches = 0xFFFFFFFF;

    struct Received
    {
        const char* what;
        int minorVersion;
        juce::int64 control, channel; // as the image holds them
        bool pads, padsChannel, padsProgram;
    };

    const Received programs[] {
        { "notes on channel 5", 6, 2, 4, true, true, true },
        { "an old Program", 5, 2, 4, false, false, false },
        { "the first again", 6, 2, 4, true, true, true },
        { "notes on the current channel", 6, 2, currentChannel, true, true, false },
        { "the arpeggiator", 6, 0, currentChannel, true, false, false },
        { "the arpeggiator, channel 5", 6, 0, 4, true, false, false },
        { "notes, channel 5", 6, 2, 4, true, true, true },
        { "an old Program after notes", 5, 2, 4, false, false, false },
        { "switches", 6, switches, 4, true, false, false },
    };

    for (const auto& p : programs)
    {
        WholeProgram image;
        image.versionMinor = p.minorVersion;
        image.pad16 = { { "pad16control", p.control }, { "pad16channel", p.channel } };
        receive (image);
        settle();

        EXPECT_EQ (titleShown ("Pads"), p.pads) << p.what;
        EXPECT_EQ (shown (K::pad16control), p.pads) << p.what;
        EXPECT_EQ (shown (K::pad16channel), p.padsChannel) << p.what;
        EXPECT_EQ (shown (K::pad16program), p.padsProgram) << p.what;
    }
}

TEST_F (ProgramStateTest, TheLayerCountEnablesItsButtonsAndNumbersTheLayersFx)
{
    set (K::numlayers, 5);

    for (int i = 0; i < ProgramPage::numLayerButtons; ++i)
        EXPECT_EQ (page().getLayerButton (i).isEnabled(), i < 5) << i;

    auto& useFxFrom = layer (7).getFxSlot (3).getUseFxFromDial()->getDial();
    EXPECT_EQ (useFxFrom.getMinimum(), 0.0);
    EXPECT_EQ (useFxFrom.getMaximum(), 4.0);
    EXPECT_EQ (useFxFrom.getTextFromValue (0.0), "1");

    set (K::numlayers, 1);
    EXPECT_EQ (useFxFrom.getMinimum(), -1.0);
    EXPECT_EQ (useFxFrom.getMaximum(), 0.0);
}

TEST_F (ProgramStateTest, LayerButtonsAndTheParametersButtonShowTheirWindows)
{
    set (K::numlayers, 5);
    page().getLayerButton (4).triggerClick();
    page().getButton ("Parameters").triggerClick();
    deliverPostedMessages();

    auto& window = program->getLayerWindow (4);
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (window.getName(), "Layer5");
    auto* viewport = dynamic_cast<juce::Viewport*> (window.getContentComponent());
    ASSERT_NE (viewport, nullptr);
    EXPECT_EQ (viewport->getViewedComponent(), &layer (4));
    EXPECT_TRUE (program->getParameterWindow().isVisible());

    // A new number closes them.
    set (ObjectKeys::number, 12);
    EXPECT_EQ (numVisibleLayerWindows (*program), 0);
}

TEST_F (ProgramStateTest, NavigationShowsTheNeighbourOnTheSamePage)
{
    set (K::numlayers, 3);

    set (K::nextlayer, 2 * 32 + 3);
    EXPECT_EQ (numVisibleLayerWindows (*program), 0);
    EXPECT_EQ (tree()[K::nextlayer], juce::var (-1));

    set (K::previouslayer, 2 * 32 + 3);
    EXPECT_TRUE (program->getLayerWindow (1).isVisible());
    EXPECT_EQ (layer (1).getTabs().getCurrentTabIndex(), 3);
    EXPECT_EQ (tree()[K::previouslayer], juce::var (-1));

    // The same click twice reaches the Program twice.
    layer (1).getTabs().setCurrentTabIndex (2);

    for (int click = 0; click < 2; ++click)
    {
        program->getLayerWindow (2).setVisible (false);
        layer (1).getNextLayerButton().triggerClick();
        deliverPostedMessages();
        EXPECT_TRUE (program->getLayerWindow (2).isVisible()) << click;
        EXPECT_EQ (layer (2).getTabs().getCurrentTabIndex(), 2);
    }

    layer (0).getPreviousLayerButton().triggerClick();
    deliverPostedMessages();
    EXPECT_EQ (tree()[K::previouslayer], juce::var (-1));
}

TEST_F (ProgramStateTest, AnOrganProgramShowsTheOrganInPlaceOfLayersAndMaps)
{
    setVersion (4, 6);
    set (K::kb3, 1);

    EXPECT_EQ (tabNames (program->getTabs()), juce::StringArray ({ "Program", "FX", "KB3", "KB3 EPK", "KB3 Mod" }));
    EXPECT_FALSE (segmentsReady);
    EXPECT_FALSE (titleShown ("Edit Layers") || page().getLayerButton (0).isVisible());
    EXPECT_FALSE (shown (K::monoflag) || titleShown ("Common 2") || shown (K::intonationmap));
    EXPECT_TRUE (titleShown ("KB3") && shown (K::toneleak) && shown (K::volume) && shown (K::globalflag));
    EXPECT_EQ (program->getKb3().getModPage().getParentComponent(), program->getTabs().getTabContentComponent (4));

    set (K::kb3, 0);
    EXPECT_EQ (tabNames (program->getTabs()), juce::StringArray ({ "Program", "FX" }));
    EXPECT_TRUE (segmentsReady);
    EXPECT_TRUE (titleShown ("Edit Layers") && shown (K::monoflag) && titleShown ("Common 2"));
    EXPECT_FALSE (titleShown ("KB3") || shown (K::toneleak));

    // Leaving without having entered keeps the two pages.
    program->removeKb3Tab();
    EXPECT_EQ (tabNames (program->getTabs()), juce::StringArray ({ "Program", "FX" }));
}

TEST_F (ProgramStateTest, AnFmLayerShowsItsPagesInTheFmOrder)
{
    auto& tabs = layer (2).getTabs();
    EXPECT_EQ (tabNames (tabs), juce::StringArray ({ "Layer", "DSP", "Env", "Mod" }));

    layer (2).getTree().setProperty (LayerKeys::fmflag, 1, nullptr);
    EXPECT_EQ (tabNames (tabs), juce::StringArray ({ "Layer", "Env", "Mod", "FM" }));
    EXPECT_TRUE (layer (2).getFmToggle().getToggleState());
    EXPECT_EQ (layer (2).getFxSeparator (0).getParentComponent(), tabs.getTabContentComponent (0));

    layer (2).getTree().setProperty (LayerKeys::fmflag, 0, nullptr);
    EXPECT_EQ (tabNames (tabs), juce::StringArray ({ "Layer", "DSP", "Env", "Mod" }));
    EXPECT_EQ (layer (2).getFxSeparator (2).getParentComponent(), tabs.getTabContentComponent (0));
}

TEST_F (ProgramStateTest, TheLeakageDialShowsDecibels)
{
    auto& leakage = page().getControls().dial (K::toneleak)->getDial();
    EXPECT_EQ (leakage.getTextFromValue (0.0), "-96.0dB");
    EXPECT_EQ (leakage.getTextFromValue (152.0), "-20.0dB");
}

TEST (ProgramWindows, WindowsKeepWithinTheDisplay)
{
    const juce::ScopedValueSetter<int> width (screenWidth, 1280);
    const juce::ScopedValueSetter<int> height (screenHeight, 720);
    Program program;

    for (int i : { 0, 31 })
    {
        auto* layerViewport = program.getLayerWindow (i).getContentComponent();
        EXPECT_EQ (layerViewport->getWidth(), 1280);
        EXPECT_EQ (layerViewport->getHeight(), 720);
    }

    EXPECT_EQ (program.getLayer (0).getWidth(), 1410);
    EXPECT_EQ (program.getParameterWindow().getContentComponent()->getWidth(), 600);
    EXPECT_EQ (program.getParameterWindow().getContentComponent()->getHeight(), 720);
    deliverPostedMessages();
}
