#include "ProgramTestSupport.h"

#include "effects/FxKeys.h"
#include "layer/LayerKeys.h"

namespace
{
constexpr juce::uint32 separatorColour = 0xff778899;
constexpr int stereoBit = 0x20; // of the layer block's more flags

int pixelsOf (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (pixel (image, x, y) == colour)
                ++count;

    return count;
}

// What the "Layer" page of one layer shows of its stereo setting and FX mode.
struct LayerPageShows
{
    juce::String keymapCaption, panCaption;
    bool keymap2, keymap2Name, pan2;
    bool ownFx; // slot 3's chain, its name and output; slots 4 and 5
    bool useFxFrom;

    static LayerPageShows of (ProgLayer& layer)
    {
        auto& c = layer.getControls();
        auto& insert = layer.getFxSlot (3);
        return { c.dial (LayerKeys::keymap1)->getCaption().getText(),
                 c.dial (LayerKeys::pan1)->getCaption().getText(),
                 c.get (LayerKeys::keymap2)->isVisible(),
                 layer.getKeymapNameLabel (2).isVisible(),
                 c.get (LayerKeys::fine)->isVisible(),
                 insert.getControls().get (FxKeys::fxbchainid)->isVisible() && insert.getChainNameLabel().isVisible()
                     && insert.getOwnerControls().get (FxKeys::fxboutput)->isVisible() && layer.getFxSlot (4).isVisible()
                     && layer.getFxSlot (5).isVisible(),
                 insert.getUseFxFromDial()->isVisible() };
    }
};

void expectShows (const LayerPageShows& actual, const LayerPageShows& expected, const juce::String& what)
{
    EXPECT_EQ (actual.keymapCaption, expected.keymapCaption) << what;
    EXPECT_EQ (actual.panCaption, expected.panCaption) << what;
    EXPECT_EQ (actual.keymap2, expected.keymap2) << what;
    EXPECT_EQ (actual.keymap2Name, expected.keymap2Name) << what;
    EXPECT_EQ (actual.pan2, expected.pan2) << what;
    EXPECT_EQ (actual.ownFx, expected.ownFx) << what;
    EXPECT_EQ (actual.useFxFrom, expected.useFxFrom) << what;

    // Slot 3's own FX and another layer's are never offered together.
    EXPECT_FALSE (actual.ownFx && actual.useFxFrom) << what;
}
} // namespace

class ProgLayerPagesTest : public ProgramTest
{
protected:
    void setFm (int flag) { layer (0).getTree().setProperty (LayerKeys::fmflag, flag, nullptr); }
};

/* The values a received layer holds may equal those stored before (a new layer holds "stereo"
   0), and a switch to or from FM builds the "Layer" page anew: after each, the page shows
   what the layer's values call for. */
TEST_F (ProgLayerPagesTest, TheLayerPageShowsWhatTheStereoSettingAndFxModeCallFor)
{
    struct Received
    {
        const char* what;
        bool stereo;
        int fxMode;
        LayerPageShows shows; // without FM; an FM layer has no second pan
    };

    const Received layers[] {
        { "mono, the Program's FX", false, 0, { "Keymap", "Pan", false, false, false, false, false } },
        { "stereo, its own FX", true, 1, { "Keymap 1", "Pan 1", true, true, true, true, false } },
        { "the same again", true, 1, { "Keymap 1", "Pan 1", true, true, true, true, false } },
        { "mono, another layer's FX", false, 2, { "Keymap", "Pan", false, false, false, false, true } },
        { "stereo, the Program's FX", true, 0, { "Keymap 1", "Pan 1", true, true, true, false, false } },
        { "mono, its own FX", false, 1, { "Keymap", "Pan", false, false, false, true, false } },
    };

    for (const auto& l : layers)
    {
        WholeProgram image;
        image.layers[0].moreFlags = l.stereo ? stereoBit : 0;
        image.layers[0].fx.layerFxMode = l.fxMode;
        receive (image);
        settle();
        expectShows (LayerPageShows::of (layer (0)), l.shows, juce::String (l.what) + ", received");

        auto asFm = l.shows;
        asFm.pan2 = false;
        setFm (1);
        expectShows (LayerPageShows::of (layer (0)), asFm, juce::String (l.what) + ", switched to FM");

        setFm (0);
        expectShows (LayerPageShows::of (layer (0)), l.shows, juce::String (l.what) + ", switched back");
    }
}

TEST_F (ProgLayerPagesTest, TheModPagesSeparatorsAreDrawnWhereTheLayerEditorPlacesThem)
{
    auto& editor = layer (0);

    for (const auto fm : { 0, 1 })
    {
        setFm (fm);
        auto& tabs = editor.getTabs();
        tabs.setCurrentTabIndex (tabs.getTabNames().indexOf ("Mod"));

        const auto funY = editor.getFun (0).getY();
        const juce::Rectangle<int> expected[] {
            { editor.getLfo (0).getRight() + 5, 5, 2, 150 },
            { editor.getFun (0).getRight() + 5, funY, 2, 150 },
            { editor.getFun (1).getRight() + 5, funY, 2, 150 },
            { editor.getFun (2).getRight() + 5, funY, 2, 150 },
        };
        juce::Component* rightOfSeparator[] { &editor.getLfo (1), &editor.getFun (1), &editor.getFun (2), &editor.getFun (3) };

        const auto image = render (editor);
        const auto pageOrigin = tabs.getCurrentContentComponent()->getPosition();

        for (int i = 0; i < 4; ++i)
        {
            auto& separator = editor.getModSeparator (i);
            EXPECT_EQ (separator.getBounds(), expected[i]) << "separator " << i << ", FM " << fm;
            EXPECT_EQ (rightOfSeparator[i]->getX(), expected[i].getRight()) << "separator " << i << ", FM " << fm;

            // Its line fills its first column, all of its length.
            EXPECT_EQ (pixelsOf (image, expected[i].withWidth (1) + pageOrigin, separatorColour), 150) << "separator " << i << ", FM " << fm;
        }
    }
}
