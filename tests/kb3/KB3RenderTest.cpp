#include "KB3TestSupport.h"

#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Keys.h"
#include "kb3/KB3Layer.h"
#include "kb3/KB3Main.h"
#include "kb3/KB3Mod.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"

namespace
{
constexpr juce::uint32 background = 0xff282828;
constexpr juce::uint32 separatorColour = 0xff778899;
constexpr juce::uint32 ruleGreen = 0xff00d200;
constexpr juce::uint32 pointerYellow = 0xffffff00;

int pixelsOf (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getARGB() == colour)
                ++count;

    return count;
}

struct Placed
{
    const char* what;
    juce::Component* component;
    int x, y;
};

void expectPlaces (const std::vector<Placed>& places)
{
    for (const auto& p : places)
    {
        ASSERT_NE (p.component, nullptr) << p.what;
        EXPECT_EQ (p.component->getPosition(), juce::Point<int> (p.x, p.y)) << p.what;
    }
}

class KB3RenderTest : public KB3Test
{
protected:
    juce::ValueTree program { "model" };
    KB3 kb3 { &program };
};
} // namespace

TEST_F (KB3RenderTest, TheEpkPageDrawsItsSectionsWhereTheyBelong)
{
    auto& page = kb3.getEpkPage();
    auto& c = page.getControls();
    program.setProperty ("programversmaj", 4, nullptr);
    program.setProperty ("programversmin", 6, nullptr);
    int pos = 0;
    page.parseMyObject (ImageView (nullptr, 0), pos);

    expectPlaces ({
        { "low shelf gain", c.get (KB3Keys::bass_g), 10, 50 },
        { "low shelf frequency", c.get (KB3Keys::bass_f), 85, 50 },
        { "low shelf readout", &page.getFrequencyReadout (0), 70, 125 },
        { "low shelf width", c.get (KB3Keys::bass_q), 160, 50 },
        { "second mid gain", c.get (KB3Keys::par2_g), 10, 280 },
        { "high shelf readout", &page.getFrequencyReadout (3), 70, 470 },
        { "high shelf width", c.get (KB3Keys::treb_q), 160, 395 },
        { "percussion", c.get (KB3Keys::percmode), 247, 30 },
        { "percussion volume", c.get (KB3Keys::percloud), 397, 30 },
        { "percussion decay", c.get (KB3Keys::percfast), 247, 70 },
        { "harmonic", c.get (KB3Keys::percharm), 397, 70 },
        { "steal bar", c.get (KB3Keys::percbart), 472, 110 },
        { "row 0 level", c.get (KB3Keys::perclevel[0]), 247, 225 },
        { "row 3 decay", c.get (KB3Keys::percdecay[3]), 322, 570 },
        { "row 2 organ level", c.get (KB3Keys::perclcomp[2]), 397, 455 },
        { "key click", c.get (KB3Keys::keynoise), 559, 30 },
        { "note release", c.get (KB3Keys::relclick), 709, 55 },
        { "noise decay", c.get (KB3Keys::noizdecay), 634, 95 },
        { "retrigger threshold", c.get (KB3Keys::noizrtrig), 709, 190 },
        { "key", &page.getKeyDial(), 559, 285 },
        { "key tracking", &page.getKeyTrackDial(), 634, 285 },
    });
    EXPECT_EQ (c.get (KB3Keys::bass_f)->getBounds().getWidth(), 75);
    EXPECT_EQ (c.get (KB3Keys::bass_f)->getBounds().getHeight(), 75);
    EXPECT_EQ (page.getFrequencyReadout (0).getBounds(), juce::Rectangle<int> (70, 125, 100, 20));

    const auto image = render (page);
    EXPECT_EQ (image.getWidth(), 920);
    EXPECT_EQ (image.getHeight(), 700);

    // The two section separators, 650 high, and nothing but background beside them.
    for (const int x : { 235, 547 })
    {
        EXPECT_EQ (pixelsOf (image, { x, 10, 1, 650 }, separatorColour), 650) << x;
        EXPECT_EQ (pixel (image, x, 665), background) << x;
    }

    EXPECT_EQ (pixel (image, 800, 600), background);
    EXPECT_EQ (pixel (image, 210, 20), ruleGreen) << "the EQ title's rule";
    EXPECT_EQ (pixel (image, 520, 20), ruleGreen) << "the percussion title's rule";
    EXPECT_GT (pixelsOf (image, c.get (KB3Keys::bass_g)->getBounds(), pointerYellow), 0);
    EXPECT_GT (pixelsOf (image, c.get (KB3Keys::perclcomp[3])->getBounds(), pointerYellow), 0);
    EXPECT_GT (pixelsOf (image, page.getKeyTrackDial().getBounds(), pointerYellow), 0);
}

TEST_F (KB3RenderTest, TheMainPageDrawsTheDrawbarsAndTheLayersRows)
{
    auto& page = kb3.getMainPage();
    auto& c = page.getControls();
    auto& layer = kb3.getOrganLayer();
    auto& cseg = layer.getCseg().getControls();
    auto& amp = layer.getSegment (0);

    expectPlaces ({
        { "steps", c.get (KB3Keys::barquant), 10, 70 },
        { "drawbar 0", &page.getDrawbar (0), 180, 30 },
        { "drawbar 8", &page.getDrawbar (8), 700, 30 },
        { "tune 0", &page.getTuneDial (0), 160, 140 },
        { "tune 8", &page.getTuneDial (8), 680, 140 },
        { "organ map", c.get (KB3Keys::resmap), 10, 255 },
        { "wheel volume map", c.get (KB3Keys::volmap), 10, 295 },
        { "upper keymap", layer.getControls().dial (LayerKeys::keymap1), 160, 255 },
        { "upper keymap name", &layer.getKeymapNameLabel (1), 152, 350 },
        { "upper volume", c.get (KB3Keys::balance), 235, 255 },
        { "tone wheels", c.get (KB3Keys::nwheels), 310, 255 },
        { "lower transpose", c.get (KB3Keys::lotune), 385, 255 },
        { "upper transpose", layer.getControls().dial (LayerKeys::transpose), 460, 255 },
        { "coarse", layer.getCseg().getPitchDial(), 10, 390 },
        { "fine", cseg.get (CsegKeys::fine), 85, 390 },
        { "pitch source 1", cseg.get (CsegKeys::source1), 167, 390 },
        { "pitch depth", cseg.get (CsegKeys::depth), 317, 390 },
        { "pitch source 2", cseg.get (CsegKeys::source2), 399, 390 },
        { "pitch depth control", cseg.get (CsegKeys::depthcontrol), 399, 430 },
        { "pitch min depth", cseg.get (CsegKeys::mindepth), 549, 390 },
        { "pitch max depth", cseg.get (CsegKeys::maxdepth), 624, 390 },
        { "amp first dial", &amp.getDial (HsegKeys::coarse), 10, 505 },
        { "amp source 1", &amp.getCombo (HsegKeys::source1), 167, 505 },
        { "amp source 2", &amp.getCombo (HsegKeys::source2), 399, 505 },
        { "amp depth control", &amp.getCombo (HsegKeys::depthcontrol), 399, 545 },
        { "amp max depth", &amp.getDial (HsegKeys::maxdepth), 624, 505 },
    });

    const auto image = render (page);

    // The separators of both rows, 95 high, at x 160 and 392.
    for (const int y : { 390, 505 })
        for (const int x : { 160, 392 })
            EXPECT_EQ (pixelsOf (image, { x, y, 1, 95 }, separatorColour), 95) << x << ", " << y;

    EXPECT_EQ (pixel (image, 850, 600), background);
    EXPECT_EQ (pixel (image, 880, 20), ruleGreen) << "the drawbar title's rule";
    EXPECT_GT (pixelsOf (image, page.getDrawbar (4).getBounds(), pointerYellow), 0) << "a drawbar's thumb";
    EXPECT_GT (pixelsOf (image, page.getTuneDial (4).getBounds(), pointerYellow), 0);
    EXPECT_GT (pixelsOf (image, layer.getCseg().getPitchDial()->getBounds(), pointerYellow), 0);
}

TEST_F (KB3RenderTest, TheModulationPageDrawsBothVariantsInOnePlace)
{
    auto& page = kb3.getModPage();
    auto& layer = kb3.getOrganLayer();
    auto& lfo1 = layer.getLfo (0);
    auto& asr1 = layer.getAsr (0);
    auto& fun1 = layer.getFun (0);
    const auto sep1 = lfo1.getRight() + 5;
    const auto thirdRow = layer.getAsr (1).getBottom() + 5;
    const auto sep2 = fun1.getRight() + 5;

    expectPlaces ({
        { "LFO 1", &lfo1, 0, 5 },
        { "LFO 2", &layer.getLfo (1), sep1 + 2, 5 },
        { "GLFO 2", &layer.getProgramLfo(), sep1 + 2, 5 },
        { "ASR 1", &asr1, 0, lfo1.getBottom() + 5 },
        { "ASR 2", &layer.getAsr (1), 0, asr1.getBottom() + 5 },
        { "GASR 2", &layer.getProgramAsr(), 0, asr1.getBottom() + 5 },
        { "FUN 1", &fun1, 0, thirdRow },
        { "FUN 2", &layer.getFun (1), sep2 + 2, thirdRow },
        { "GFUN 2", &layer.getProgramFun (1), sep2 + 2, thirdRow },
        { "FUN 3", &layer.getFun (2), layer.getFun (1).getRight() + 7, thirdRow },
        { "FUN 4", &layer.getFun (3), layer.getFun (2).getRight() + 7, thirdRow },
        { "GFUN 4", &layer.getProgramFun (3), layer.getFun (2).getRight() + 7, thirdRow },
    });

    for (const auto programLevel : { 0, 1 })
    {
        page.getTree().setProperty (KB3Keys::globalflaglayer, programLevel, nullptr);
        const auto image = render (page);
        EXPECT_EQ (pixelsOf (image, { sep1, 5, 1, 150 }, separatorColour), 150) << programLevel;
        EXPECT_EQ (pixelsOf (image, { sep2, thirdRow, 1, 150 }, separatorColour), 150) << programLevel;
        EXPECT_EQ (pixel (image, 900, 690), background) << programLevel;
        EXPECT_GT (pixelsOf (image, layer.getLfo (1).getBounds(), pointerYellow), 0) << programLevel;
    }
}

// The framework cuts these at their dials' sizes; drawn whole, they read as they are.
TEST_F (KB3RenderTest, TheOrgansLongerDialTextsAreDrawnWhole)
{
    auto& epk = kb3.getEpkPage().getControls();

    for (const auto* key : { &KB3Keys::percbarl, &KB3Keys::percbarh, &KB3Keys::percbart })
    {
        auto& dial = *epk.dial (*key);
        auto* box = textBoxOf (dial.getDial());
        ASSERT_NE (box, nullptr);

        for (int value = 1; value <= 9; ++value)
        {
            dial.getDial().setValue (value, juce::dontSendNotification);
            ASSERT_EQ (box->getText(), "Drawbar " + juce::String (value));
            EXPECT_EQ (drawnText (*box), box->getText()) << key->toString();
        }
    }

    auto& keymap = kb3.getOrganLayer().getControls().dial (LayerKeys::keymap1)->getCaption();
    ASSERT_EQ (keymap.getText(), "Upper TW Keymap");
    EXPECT_EQ (drawnText (keymap), "Upper TW Keymap");
}
