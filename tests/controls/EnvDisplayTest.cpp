#include "controls/EnvDisplay.h"
#include "ControlTestSupport.h"

namespace
{
// The envelope editor's amplitude display and its envelope 2 display.
std::unique_ptr<EnvDisplay> amplitudeDisplay() { return std::make_unique<EnvDisplay> (745, 170, 0.0f, 150, 60.0f, 7, 5); }
std::unique_ptr<EnvDisplay> bipolarDisplay() { return std::make_unique<EnvDisplay> (745, 170, 0.5f, 100, 60.0f, 7, 5); }
std::unique_ptr<EnvDisplay> asrDisplay() { return std::make_unique<EnvDisplay> (315, 95, 0.0f, 0, 30.0f, 3, 0); }

constexpr float unzoomed = 741.0f / 440.0f;

void setTimes (EnvDisplay& display, const std::vector<float>& seconds)
{
    for (size_t i = 0; i < seconds.size(); ++i)
        display.setSegmentTime ((int) i, seconds[i]);
}
} // namespace

TEST (EnvDisplay, ScaleAndPlateauOfTheEnvelopeDisplay)
{
    const auto display = amplitudeDisplay();

    EXPECT_FLOAT_EQ (display->getPixelsPerSecond(), unzoomed);
    EXPECT_NEAR (display->getPlateauWidth(), 33.68f, 0.01f);
}

TEST (EnvDisplay, TheAxisZoomsToTheFirstPowerOfTwoAboveTheTotal)
{
    struct Case
    {
        float total;
        float axisSeconds; // 0: not zoomed
    };

    for (const auto& c : { Case { 3, 4 }, Case { 0, 4 }, Case { 4, 8 }, Case { 100, 128 }, Case { 255.9f, 256 }, Case { 256, 0 }, Case { 300, 0 } })
    {
        const auto expected = c.axisSeconds == 0.0f ? unzoomed : unzoomed * 420.0f / c.axisSeconds;
        EXPECT_FLOAT_EQ (EnvDisplay::zoomedPixelsPerSecond (unzoomed, 420.0f, c.total), expected) << c.total;
    }

    EXPECT_NEAR (EnvDisplay::zoomedPixelsPerSecond (unzoomed, 420.0f, 3.0f), 176.8f, 0.05f);
}

TEST (EnvDisplay, BreakpointsFollowTheTimesWithThePlateauAfterTheSustainPoint)
{
    const auto display = amplitudeDisplay();
    setTimes (*display, { 1, 1, 1, 0, 0, 0, 0 });

    const auto perSecond = unzoomed * 105.0f;
    const auto plateau = display->getPlateauWidth();
    const std::vector<float> expected { 2, 2 + perSecond, 2 + 2 * perSecond, 2 + 3 * perSecond, 2 + 3 * perSecond, 2 + 3 * perSecond + plateau, 2 + 3 * perSecond + plateau, 2 + 3 * perSecond + plateau };
    const auto& x = display->getPointX();

    ASSERT_EQ (x.size(), expected.size());

    for (size_t k = 0; k < x.size(); ++k)
        EXPECT_NEAR (x[k], expected[k], 0.01f) << k;

    EXPECT_NEAR (x.back() - x.front(), 530.5f + plateau, 0.1f);
}

TEST (EnvDisplay, ANewDisplayKeepsEveryBreakpointAtTheLeftEdge)
{
    for (const auto& display : { amplitudeDisplay(), bipolarDisplay(), asrDisplay() })
        EXPECT_EQ (display->getPointX(), std::vector<float> (display->getPointX().size(), 2.0f));

    // Naming the same sustain segment again changes nothing; another one lays out again.
    const auto display = amplitudeDisplay();
    display->setSustainSegment (5);
    EXPECT_EQ (display->getPointX(), std::vector<float> (8, 2.0f));

    display->setSustainSegment (3);
    EXPECT_FLOAT_EQ (display->getPointX()[2], 2.0f);
    EXPECT_FLOAT_EQ (display->getPointX()[3], 2.0f + display->getPlateauWidth());
}

TEST (EnvDisplay, ChangingTheSustainSegmentMovesThePlateau)
{
    const auto display = amplitudeDisplay();
    setTimes (*display, { 1, 1, 1, 1, 0, 0, 0 });
    const auto perSecond = unzoomed * 420.0f / 8.0f;

    display->setSustainSegment (2);
    EXPECT_NEAR (display->getPointX()[1], 2 + perSecond, 0.01f);
    EXPECT_NEAR (display->getPointX()[2], 2 + 2 * perSecond + display->getPlateauWidth(), 0.01f);

    display->setSustainSegment (0);
    EXPECT_NEAR (display->getPointX()[7], 2 + 4 * perSecond, 0.01f);
}

TEST (EnvDisplay, LevelsMapOntoThePlot)
{
    struct Case
    {
        bool bipolar;
        float level;
        float y;
    };

    for (const auto& c : { Case { true, 100, 1 }, Case { true, 0, 81 }, Case { true, -100, 161 }, Case { false, 150, 1 }, Case { false, 0, 161 }, Case { false, 75, 81 } })
    {
        const auto display = c.bipolar ? bipolarDisplay() : amplitudeDisplay();
        display->setSegmentLevel (2, c.level);
        EXPECT_FLOAT_EQ (display->getPointY()[3], c.y) << (c.bipolar ? "bipolar " : "unipolar ") << c.level;
    }
}

TEST (EnvDisplay, AnAsrDisplayIgnoresLevels)
{
    const auto display = asrDisplay();
    const std::vector<float> start { 86, 86, 0, 86 };

    EXPECT_EQ (display->getPointY(), start);

    display->setSegmentLevel (0, 50);
    display->setSegmentLevel (1, 50);
    EXPECT_EQ (display->getPointY(), start);
}

TEST (EnvDisplay, IndexesOutsideTheEnvelopeAreIgnored)
{
    const auto display = amplitudeDisplay();
    setTimes (*display, { 1, 1, 1, 0, 0, 0, 0 });
    const auto x = display->getPointX();
    const auto y = display->getPointY();

    display->setSegmentTime (7, 50);
    display->setSegmentTime (-1, 50);
    display->setSegmentLevel (7, 100);
    display->setSegmentLevel (-1, 100);

    EXPECT_EQ (display->getPointX(), x);
    EXPECT_EQ (display->getPointY(), y);

    for (const auto sustain : { -1, 8, 100 })
    {
        EnvDisplay other (745, 170, 0.0f, 150, 60.0f, 7, sustain);
        EXPECT_EQ (other.getSustainSegment(), 0) << sustain;
        EXPECT_TRUE (other.getLoopArrows().empty()) << sustain;
    }
}

TEST (EnvDisplay, LoopArrowsRunBetweenTheLoopStartAndTheSustainPoint)
{
    struct Case
    {
        int loopType;
        int loopStart;
        size_t arrows;
    };

    for (const auto& c : { Case { 0, -1, 0 }, Case { 2, 1, 1 }, Case { 6, 1, 2 }, Case { 7, 2, 2 }, Case { 13, -1, 0 }, Case { -3, -1, 0 } })
    {
        const auto display = amplitudeDisplay();
        setTimes (*display, { 1, 1, 1, 1, 1, 1, 1 });
        display->setLoopType (c.loopType);

        EXPECT_EQ (display->getLoopStartPoint(), c.loopStart) << c.loopType;

        const auto arrows = display->getLoopArrows();
        ASSERT_EQ (arrows.size(), c.arrows) << c.loopType;

        if (c.arrows == 0)
            continue;

        const auto& x = display->getPointX();
        const auto loopX = x[(size_t) c.loopStart] - 1.0f;

        // The last arrow always points forward to the sustain point, under the plot.
        EXPECT_TRUE (containsLine ({ arrows.back() }, { loopX, 167.5f, x[4], 167.5f })) << c.loopType;

        if (c.arrows == 2)
        {
            EXPECT_TRUE (containsLine ({ arrows.front() }, { x[4], 167.5f, loopX, 167.5f })) << c.loopType;
        }
    }
}

TEST (EnvDisplay, TheEnvelopesAreaIsFilledHalfRed)
{
    const auto display = amplitudeDisplay();
    display->setSize (745, 170);
    setTimes (*display, { 1, 1, 1, 0, 0, 0, 0 });

    for (const auto i : { 0, 1, 2 })
        display->setSegmentLevel (i, 150);

    const auto image = render (*display);
    const auto& x = display->getPointX();

    const auto inside = image.getPixelAt ((int) ((x[1] + x[2]) / 2), 80);
    EXPECT_EQ (inside.getAlpha(), 255);
    EXPECT_NEAR (inside.getRed(), 148, 3);
    EXPECT_NEAR (inside.getGreen(), 20, 3);
    EXPECT_NEAR (inside.getBlue(), 20, 3);

    // Past the envelope's end only the background shows.
    EXPECT_EQ (pixel (image, 700, 80), 0xff282828u);
}
