#include "ModBlockTestSupport.h"

#include "layer/ASR.h"
#include "layer/Env.h"
#include "layer/EnvC.h"
#include "layer/FUN.h"
#include "layer/LFO.h"

using namespace ModBlockImages;

namespace
{
constexpr juce::uint32 background = 0xff282828;
constexpr juce::uint32 pointerYellow = 0xffffff00;
constexpr juce::uint32 ruleGreen = 0xff00d200;

int pixelsWhere (const juce::Image& image, juce::Rectangle<int> area, const std::function<bool (juce::Colour)>& wanted)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (wanted (image.getPixelAt (x, y)))
                ++count;

    return count;
}

int pixelsOf (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour)
{
    return pixelsWhere (image, area, [colour] (juce::Colour c)
                        { return c.getARGB() == colour; });
}

// The envelope drawing's area, a dark red.
int envelopeAreaPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    return pixelsWhere (image, area, [] (juce::Colour c)
                        { return c.getRed() > 120 && c.getGreen() < 40 && c.getBlue() < 40; });
}

class ModBlockRenderTest : public ProtocolTest
{
};
} // namespace

TEST_F (ModBlockRenderTest, TheAsrDrawsItsTitleDialsAndShape)
{
    ASR block ("", 0, 0);
    parseAsReceived (block, asr ({ 0, 0, 1, 100, 120, 140 }).get());
    const auto image = render (block);

    EXPECT_EQ (image.getWidth(), 705);
    EXPECT_EQ (image.getHeight(), 115);
    EXPECT_EQ (pixel (image, 50, 108), background);
    EXPECT_EQ (pixel (image, 600, 10), ruleGreen);
    EXPECT_GT (pixelsOf (image, block.getControls().get ("delay")->getBounds(), pointerYellow), 0);
    EXPECT_GT (envelopeAreaPixels (image, block.getDisplay().getBounds()), 0);
}

TEST_F (ModBlockRenderTest, TheFunctionGeneratorAndTheLfoDrawTheirTitlesAndDials)
{
    FUN fun ("g", 3, 0);
    const auto funImage = render (fun);
    EXPECT_EQ (funImage.getWidth(), 160);
    EXPECT_EQ (funImage.getHeight(), 150);
    EXPECT_EQ (pixel (funImage, 130, 10), ruleGreen);
    EXPECT_EQ (pixel (funImage, 155, 145), background);

    LFO lfo ("", 1, 0);
    const auto lfoImage = render (lfo);
    EXPECT_EQ (lfoImage.getWidth(), 300);
    EXPECT_EQ (pixel (lfoImage, 250, 10), ruleGreen);
    EXPECT_EQ (pixel (lfoImage, 200, 140), background);
    EXPECT_GT (pixelsOf (lfoImage, lfo.getControls().get ("minrate")->getBounds(), pointerYellow), 0);
}

TEST_F (ModBlockRenderTest, TheEnvelopeDrawsItsDialsAndFilledShape)
{
    juce::ValueTree program ("model");
    Env env ("Amplitude Envelope", 0, 0, &program);
    EnvFields fields;
    fields.levels = { 100, 100, 100, 80, 0, 0, 0 };
    fields.times = { 60, 60, 60, 60, 60, 60, 60 };
    parseAsReceived (env, ModBlockImages::env (fields).get());
    const auto image = render (env);

    EXPECT_EQ (image.getWidth(), 1410);
    EXPECT_EQ (image.getHeight(), 190);
    EXPECT_EQ (pixel (image, 1300, 10), ruleGreen);
    EXPECT_EQ (pixel (image, 80, 160), background);
    EXPECT_GT (pixelsOf (image, env.getTimeDial (0).getBounds(), pointerYellow), 0);
    EXPECT_GT (pixelsOf (image, env.getLevelDial (0).getBounds(), pointerYellow), 0);
    EXPECT_GT (envelopeAreaPixels (image, env.getDisplay().getBounds()), 0);
}

TEST_F (ModBlockRenderTest, TheEnvelopeControlDrawsItsDials)
{
    EnvC control (0, nullptr);
    const auto image = render (control);

    EXPECT_EQ (image.getWidth(), 1410);
    EXPECT_EQ (image.getHeight(), 195);
    EXPECT_EQ (pixel (image, 1200, 100), background);
    EXPECT_GT (pixelsOf (image, control.getControl (EnvC::attack, EnvC::adjust)->getBounds(), pointerYellow), 0);
    EXPECT_GT (pixelsOf (image, control.getControl (EnvC::impact, EnvC::depth)->getBounds(), pointerYellow), 0);
}
