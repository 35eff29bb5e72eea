#include "LayerTestSupport.h"

#include "effects/FxKeys.h"
#include "layer/LayerKeys.h"

namespace
{
using namespace LayerKeys;

// The two orders the Program's layer editor builds the pages in.
void buildPages (Layer& layer, bool fmPages)
{
    layer.getTabs().clearTabs();
    layer.buildLayerPage();

    if (fmPages)
    {
        layer.buildEnvPage (1);
        layer.buildModPage (2);
        layer.buildFmPage();
        return;
    }

    layer.buildDspPage();
    layer.buildEnvPage (2);
    layer.buildModPage (3);
}

juce::StringArray tabNames (Layer& layer)
{
    return layer.getTabs().getTabNames();
}

juce::Component& page (Layer& layer, const juce::String& name)
{
    auto* component = layer.getTabs().getTabContentComponent (tabNames (layer).indexOf (name));
    jassert (component != nullptr);
    return *component;
}

bool shownOn (juce::Component& onPage, juce::Component* member)
{
    return member != nullptr && member->getParentComponent() == &onPage && member->isVisible();
}

bool hiddenOn (juce::Component& onPage, juce::Component* member)
{
    return member != nullptr && member->getParentComponent() == &onPage && ! member->isVisible();
}

class LayerPagesTest : public LayerTest
{
protected:
    // The output section and Playback Mode, which an FM layer has not.
    std::vector<juce::Component*> outputSection (Layer& layer)
    {
        auto& c = layer.getControls();
        return { c.get (playbackmode), &layer.getOutputTitle(), c.get (crossfade), c.get (crossfadesense), c.get (panmode), c.get (pantable), c.get (ProgramKeys::remapen), c.get (ProgramKeys::exclmapid), c.get (pan1), c.get (fine) };
    }
};
} // namespace

TEST_F (LayerPagesTest, ALayersPagesHoldItsMembersInBothHostOrders)
{
    auto layer = makeLayer();

    for (const auto fm : { false, true, false })
    {
        SCOPED_TRACE (fm ? "FM pages" : "DSP pages");
        layer->getTree().setProperty (fmflag, fm ? 1 : 0, nullptr);
        buildPages (*layer, fm);

        EXPECT_EQ (tabNames (*layer), fm ? juce::StringArray ("Layer", "Env", "Mod", "FM") : juce::StringArray ("Layer", "DSP", "Env", "Mod"));
        EXPECT_FALSE (layer->getTabs().isVisible()) << "the host shows the tabs";

        auto& layerPage = page (*layer, "Layer");
        EXPECT_TRUE (hiddenOn (layerPage, &layer->getFmToggle()));
        EXPECT_TRUE (shownOn (layerPage, &layer->getLayerTitle()));
        EXPECT_TRUE (shownOn (layerPage, layer->getControls().get (holduntildecay)));
        EXPECT_TRUE (shownOn (layerPage, layer->getControls().get (keymap2)));
        EXPECT_TRUE (shownOn (layerPage, &layer->getKeymapNameLabel (1)));

        for (auto* member : outputSection (*layer))
            EXPECT_EQ (fm ? hiddenOn (layerPage, member) : shownOn (layerPage, member), true) << member->getName();

        auto& insert = layer->getFxSlot (3);
        EXPECT_TRUE (shownOn (layerPage, &insert));
        EXPECT_TRUE (insert.getOwnerControls().get (FxKeys::lyrfxmode)->isVisible());

        for (auto slot : { 4, 5 })
        {
            auto& aux = layer->getFxSlot (slot);
            EXPECT_TRUE (shownOn (layerPage, &aux)) << slot;
            EXPECT_FALSE (aux.getControls().get (FxKeys::fxboutput)->isVisible()) << slot;
            EXPECT_FALSE (aux.getControls().get (FxKeys::fxbchainid)->isVisible()) << slot;
            EXPECT_FALSE (aux.getChainNameLabel().isVisible()) << slot;
        }

        auto& envPage = page (*layer, "Env");
        EXPECT_TRUE (shownOn (envPage, &layer->getEnvelope (0)));
        EXPECT_TRUE (shownOn (envPage, &layer->getEnvelopeControl()));
        EXPECT_EQ (fm ? hiddenOn (envPage, &layer->getEnvelope (2)) : shownOn (envPage, &layer->getEnvelope (2)), true);

        auto& modPage = page (*layer, "Mod");
        EXPECT_EQ (modPage.getNumChildComponents(), 12);
        EXPECT_TRUE (shownOn (modPage, &layer->getLfo (1)));
        EXPECT_TRUE (shownOn (modPage, &layer->getFun (3)));
        EXPECT_TRUE (shownOn (modPage, &layer->getModSeparator (3)));
        EXPECT_EQ (layer->getProgramLfo().getParentComponent(), nullptr);

        if (fm)
        {
            EXPECT_EQ (page (*layer, "FM").getNumChildComponents(), 0);
            continue;
        }

        auto& dspPage = page (*layer, "DSP");
        EXPECT_TRUE (shownOn (dspPage, &layer->getCseg().getEditAlgorithmButton()));
        EXPECT_TRUE (shownOn (dspPage, layer->getCseg().getAlgorithmDial()));
        EXPECT_TRUE (shownOn (dspPage, layer->getCseg().getAltInputDial()));
        EXPECT_TRUE (shownOn (dspPage, &layer->getCseg()));
        EXPECT_TRUE (shownOn (dspPage, &layer->getAlgDisplay()));
        EXPECT_TRUE (hiddenOn (dspPage, &layer->getDspSelector (4)));

        for (int segment = 0; segment < 5; ++segment)
            EXPECT_TRUE (shownOn (dspPage, &layer->getSegment (segment))) << segment;
    }

    // Nothing is placed by the layer itself.
    EXPECT_EQ (layer->getControls().get (lowkey)->getPosition(), juce::Point<int>());
    EXPECT_EQ (layer->getSegment (2).getPosition(), juce::Point<int>());
}

/* The "Mod" page holds the program-level blocks while the Program's global flag is set, also
   after the pages were built anew. */
TEST_F (LayerPagesTest, TheModPageFollowsTheGlobalFlagAcrossARebuild)
{
    auto layer = makeLayer();
    buildPages (*layer, false);

    const auto programBlocksShown = [&layer] (juce::Component& modPage)
    {
        const auto programLevel = shownOn (modPage, &layer->getProgramLfo()) && shownOn (modPage, &layer->getProgramAsr())
                                  && shownOn (modPage, &layer->getProgramFun (1)) && shownOn (modPage, &layer->getProgramFun (3));
        const auto layerOwn = layer->getLfo (1).getParentComponent() == &modPage || layer->getAsr (1).getParentComponent() == &modPage
                              || layer->getFun (1).getParentComponent() == &modPage || layer->getFun (3).getParentComponent() == &modPage;
        EXPECT_NE (programLevel, layerOwn);
        return programLevel;
    };

    layer->setGlobalFlagLayer (1);
    EXPECT_TRUE (programBlocksShown (page (*layer, "Mod")));

    // The layer turns to FM: the rebuilt pages keep the flag's choice.
    layer->getTree().setProperty (fmflag, 1, nullptr);
    buildPages (*layer, true);
    EXPECT_TRUE (programBlocksShown (page (*layer, "Mod")));
    EXPECT_EQ (tabNames (*layer).indexOf ("Mod"), 2);

    layer->setGlobalFlagLayer (0);
    EXPECT_FALSE (programBlocksShown (page (*layer, "Mod")));

    // Setting the same value again swaps nothing.
    layer->setGlobalFlagLayer (0);
    EXPECT_FALSE (programBlocksShown (page (*layer, "Mod")));
    EXPECT_EQ (page (*layer, "Mod").getNumChildComponents(), 12);
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (LayerPagesTest, ControlsWriteTheTreesTheyBelongTo)
{
    auto layer = makeLayer();
    buildPages (*layer, false);

    typeInto (layer->getControls().dial (fine)->getDial(), "12");
    EXPECT_TRUE (layer->getTree()[fine].equalsWithSameType (12.0));
    EXPECT_FALSE (layer->getTree().hasProperty (pan1));

    layer->getControls().combo (ProgramKeys::exclmapid)->getCombo().chooseItem (4);
    EXPECT_TRUE (program[ProgramKeys::exclmapid].equalsWithSameType (3));
    EXPECT_FALSE (layer->getTree().hasProperty (ProgramKeys::exclmapid));

    typeInto (layer->getCseg().getAlgorithmDial()->getDial(), "12");
    EXPECT_TRUE (layer->getCseg().getTree().hasProperty ("algorithm"));
    EXPECT_FALSE (layer->getTree().hasProperty ("algorithm"));
}

//==============================================================================
namespace
{
constexpr juce::uint32 background = 0xff282828;
constexpr juce::uint32 separatorColour = 0xff778899;
constexpr juce::uint32 pointerYellow = 0xffffff00;
constexpr juce::uint32 ruleGreen = 0xff00d200;

int pixelsOf (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour)
{
    int count = 0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getARGB() == colour)
                ++count;

    return count;
}

int redAreaPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (const auto c = image.getPixelAt (x, y); c.getRed() > 120 && c.getGreen() < 40 && c.getBlue() < 40)
                ++count;

    return count;
}
} // namespace

/* Drawn as a host lays the pages out: the separators, the dial pointers and the envelope's
   area, never text. */
TEST_F (LayerPagesTest, PagesDrawTheirMembersWhereTheHostPutsThem)
{
    auto layer = makeLayer();
    LayerImage image;
    image.lowkey = 60;
    image.envelopes[0].levels = { 100, 100, 100, 80, 0, 0, 0 };
    image.envelopes[0].times = { 40, 40, 40, 80, 60, 0, 0 };
    receive (*layer, image);
    buildPages (*layer, false);

    auto& tabs = layer->getTabs();
    tabs.setBounds (0, 0, 1410, 800);
    layer->setBounds (0, 0, 1410, 800);
    layer->addAndMakeVisible (tabs);

    // The "Layer" page: its title's rule and the dials' pointers.
    tabs.setCurrentTabIndex (0);
    auto& title = layer->getLayerTitle();
    title.setBounds (10, 5, 1400, 20);
    auto* lowKey = layer->getControls().get (lowkey);
    lowKey->setTopLeftPosition (300, 40);
    auto rendered = render (*layer);
    const auto pageOrigin = page (*layer, "Layer").getPosition();
    EXPECT_EQ (pixel (rendered, 5, 700), background);
    EXPECT_GT (pixelsOf (rendered, title.getBounds() + pageOrigin, ruleGreen), 0);
    EXPECT_GT (pixelsOf (rendered, lowKey->getBounds() + pageOrigin, pointerYellow), 0);

    // The "Mod" page: a separator between the LFOs.
    tabs.setCurrentTabIndex (3);
    auto& lfo1 = layer->getLfo (0);
    lfo1.setTopLeftPosition (0, 5);
    auto& separator = layer->getModSeparator (0);
    separator.setBounds (lfo1.getRight() + 5, 5, 2, 150);
    layer->getLfo (1).setTopLeftPosition (separator.getRight(), 5);
    rendered = render (*layer);
    const auto modOrigin = page (*layer, "Mod").getPosition();
    EXPECT_GT (pixelsOf (rendered, separator.getBounds() + modOrigin, separatorColour), 100);
    EXPECT_GT (pixelsOf (rendered, layer->getLfo (1).getBounds() + modOrigin, pointerYellow), 0);

    // The "Env" page, a column: the amplitude envelope's filled shape.
    tabs.setCurrentTabIndex (2);
    auto& amplitude = layer->getEnvelope (0);
    amplitude.setTopLeftPosition (0, 0);
    layer->getEnvelopeControl().setTopLeftPosition (0, amplitude.getBottom());
    layer->getEnvelope (1).setTopLeftPosition (0, layer->getEnvelopeControl().getBottom());
    layer->getEnvelope (2).setTopLeftPosition (0, layer->getEnvelope (1).getBottom());
    rendered = render (*layer);
    const auto envOrigin = page (*layer, "Env").getPosition();
    EXPECT_GT (redAreaPixels (rendered, amplitude.getDisplay().getBounds() + amplitude.getPosition() + envOrigin), 0);
}
