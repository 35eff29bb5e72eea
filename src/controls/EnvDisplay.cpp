#include "EnvDisplay.h"

#include <algorithm>
#include <numeric>

namespace
{
const juce::Colour red { 0xffff0000 };
const float dashes[] { 4.0f, 4.0f };
} // namespace

EnvDisplay::EnvDisplay (int width,
                        int height,
                        float bipolarZero,
                        int maximumLevel,
                        float maximumSegmentSeconds,
                        int numberOfSegments,
                        int sustain)
    : displayWidth (width)
    , plotHeight (height - 10)
    , segmentCount (std::max (0, numberOfSegments))
    , bipolar (bipolarZero)
    , segmentMaxSeconds (maximumSegmentSeconds)
    , maxLevel (maximumLevel)
    // The plateau's width depends on the scale, so the scale comes first.
    , pixelsPerSecond ((float) (displayWidth - 4) / ((float) segmentCount * segmentMaxSeconds + 20.0f))
    , plateauWidth (20.0f * pixelsPerSecond)
    , zeroLineY (bipolar != 0.0f ? (1.0f - bipolar) * (float) plotHeight : 0.0f)
    , segmentTimes ((size_t) segmentCount, 0.0f)
    , segmentLevels ((size_t) segmentCount, 0.0f)
    , pointX ((size_t) segmentCount + 1, 2.0f)
    , pointY ((size_t) segmentCount + 1, zeroLineY != 0.0f ? (float) (plotHeight + 2) / 2.0f : (float) (plotHeight + 1))
{
    if (maxLevel == 0 && pointY.size() > 2)
        pointY[2] = 0.0f;

    // Only a known time moves a breakpoint: until then every one, the plateau's end
    // included, stays at the left edge.
    sustainSegment = checkedSustainSegment (sustain);
}

float EnvDisplay::zoomedPixelsPerSecond (float unzoomed, float fullSeconds, float totalSeconds)
{
    for (auto zoomSeconds = 4.0f; zoomSeconds <= 256.0f; zoomSeconds *= 2.0f)
        if (totalSeconds < zoomSeconds)
            return unzoomed * fullSeconds / zoomSeconds;

    return unzoomed;
}

void EnvDisplay::layoutPointX()
{
    const auto total = std::accumulate (segmentTimes.begin(), segmentTimes.end(), 0.0f);
    const auto factor = zoomedPixelsPerSecond (pixelsPerSecond, (float) segmentCount * segmentMaxSeconds, total);

    for (size_t k = 1; k < pointX.size(); ++k)
    {
        pointX[k] = pointX[k - 1] + factor * segmentTimes[k - 1];

        if ((int) k == sustainSegment)
            pointX[k] += plateauWidth;
    }
}

void EnvDisplay::setSegmentTime (int index, float seconds)
{
    if (! juce::isPositiveAndBelow (index, segmentCount))
        return;

    segmentTimes[(size_t) index] = seconds;
    layoutPointX();
    repaint();
}

void EnvDisplay::setSegmentLevel (int index, float level)
{
    if (! juce::isPositiveAndBelow (index, segmentCount))
        return;

    segmentLevels[(size_t) index] = level;

    if (maxLevel != 0)
    {
        const auto height = (float) plotHeight;
        const auto scaled = height * level / (float) maxLevel;
        pointY[(size_t) index + 1] = bipolar == 0.0f ? height + 1.0f - scaled
                                                     : height + 1.0f - (scaled * 0.5f + height * 0.5f);
    }

    repaint();
}

void EnvDisplay::setLoopType (int type)
{
    if (type == loopType)
        return;

    loopType = type;
    repaint();
}

int EnvDisplay::checkedSustainSegment (int segment) const noexcept
{
    // The plateau follows breakpoint segment - 1 and leads to breakpoint segment, so both must exist.
    return juce::isPositiveAndNotGreaterThan (segment, segmentCount) ? segment : 0;
}

void EnvDisplay::setSustainSegment (int segment)
{
    const auto checked = checkedSustainSegment (segment);

    if (checked == sustainSegment)
        return;

    sustainSegment = checked;
    layoutPointX();
    repaint();
}

int EnvDisplay::getLoopStartPoint() const
{
    if (loopType <= 0)
        return -1;

    const auto start = (loopType <= 4 ? loopType : loopType - 4) - 1;
    return start <= segmentCount ? start : -1;
}

std::vector<juce::Line<float>> EnvDisplay::getLoopArrows() const
{
    const auto loopStart = getLoopStartPoint();

    if (loopStart < 0 || sustainSegment == 0)
        return {};

    const auto y = (float) plotHeight + 7.5f;
    const auto fromX = pointX[(size_t) loopStart] - 1.0f;
    const auto sustainX = pointX[(size_t) plateauPoint()];

    std::vector<juce::Line<float>> arrows;

    if (loopType > 4)
        arrows.push_back ({ sustainX, y, fromX, y });

    arrows.push_back ({ fromX, y, sustainX, y });
    return arrows;
}

juce::Path EnvDisplay::getAreaPath() const
{
    juce::Path area;

    for (size_t k = 0; k < pointX.size(); ++k)
    {
        if (k == 0)
            area.startNewSubPath (pointX[k], pointY[k]);
        else
            area.lineTo (pointX[k], pointY[k]);

        if (sustainSegment != 0 && (int) k == plateauPoint())
            area.lineTo (pointX[k] + plateauWidth, pointY[k]);
    }

    if (bipolar != 0.0f)
        area.lineTo (pointX.back(), (float) plotHeight * 0.5f + 1.0f);

    area.closeSubPath();
    return area;
}

void EnvDisplay::drawPoints (juce::Graphics& g) const
{
    const auto belowPlot = (float) plotHeight + 6.0f;

    for (size_t k = 0; k < pointX.size(); ++k)
    {
        g.drawEllipse (pointX[k] - 1.0f, pointY[k] - 1.0f, 2.0f, 2.0f, 2.0f);

        if (sustainSegment != 0 && (int) k == plateauPoint())
        {
            g.drawEllipse (pointX[k] + plateauWidth - 1.0f, pointY[k] - 1.0f, 2.0f, 2.0f, 2.0f);
            g.drawEllipse (pointX[k] - 1.0f, belowPlot, 2.5f, 2.5f, 2.5f);
        }
    }

    if (const auto loopStart = getLoopStartPoint(); loopStart >= 0)
        g.drawEllipse (pointX[(size_t) loopStart] - 1.0f, belowPlot, 2.5f, 2.5f, 2.5f);
}

void EnvDisplay::drawSegments (juce::Graphics& g) const
{
    const auto height = (float) plotHeight;

    for (size_t k = 1; k < pointX.size(); ++k)
    {
        if ((int) k != sustainSegment)
        {
            g.drawLine (pointX[k - 1], pointY[k - 1], pointX[k], pointY[k], 1.0f);
            continue;
        }

        // The segment after the plateau starts at the plateau's end.
        const auto plateauEnd = pointX[k - 1] + plateauWidth;
        g.drawLine (pointX[k - 1], pointY[k - 1], plateauEnd, pointY[k - 1], 1.0f);
        g.drawLine (plateauEnd, pointY[k - 1], pointX[k], pointY[k], 1.0f);
        g.drawDashedLine ({ pointX[k - 1], 0.0f, pointX[k - 1], height + 1.0f }, dashes, 2, 1.0f);
        g.drawLine (plateauEnd, 0.0f, plateauEnd, height, 1.0f);
    }
}

void EnvDisplay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));

    g.setColour (red.withAlpha (0.5f));
    g.fillPath (getAreaPath());

    g.setColour (red);
    const auto right = (float) (displayWidth - 4);
    const auto height = (float) plotHeight;
    g.drawLine (1.0f, 1.0f, right, 1.0f, 1.0f);
    g.drawLine (1.0f, height + 1.0f, right, height + 1.0f, 1.0f);

    if (zeroLineY != 0.0f)
        g.drawDashedLine ({ 1.0f, zeroLineY + 1.0f, right, zeroLineY + 1.0f }, dashes, 2, 1.0f);

    drawPoints (g);
    drawSegments (g);

    for (const auto& arrow : getLoopArrows())
        g.drawArrow (arrow, 1.0f, 8.0f, 12.0f);
}
