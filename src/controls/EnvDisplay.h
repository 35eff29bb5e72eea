#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** Draws the shape of a multi-segment envelope: a red area through its breakpoints, a
    sustain plateau of fixed width after breakpoint sustainSegment - 1, and its loop as
    arrows under the plot. The time axis zooms by powers of two so short envelopes fill it.

    What it is given is checked: segment indexes outside the envelope, sustain segments that
    name no segment and loops starting past the last breakpoint are ignored.
*/
class EnvDisplay : public KConst, public juce::Component
{
public:
    /** The ASR editor builds (315, 95, 0, 0, 30, 3, 0), the envelope editor
        (745, 170, 0 or 0.5, 150 or 100, 60, 7, 5). A bipolar value other than 0 draws the
        envelope about a zero line; a maximum level of 0 ignores levels.
    */
    EnvDisplay (int width,
                int height,
                float bipolarZero,
                int maximumLevel,
                float maximumSegmentSeconds,
                int numberOfSegments,
                int sustain);

    void setSegmentTime (int index, float seconds);
    void setSegmentLevel (int index, float level);

    /** 0 none; 1 to 3 a forward loop from the start of segment 1 to 3; 5 to 7 a forward and
        back loop from the same starts.
    */
    void setLoopType (int type);

    /** 0 for no plateau; otherwise 1 to the number of segments. */
    void setSustainSegment (int segment);

    /** Seconds-to-pixels factor for an envelope of totalSeconds on an axis holding
        fullSeconds: the axis is zoomed to the first of 4, 8, ... 256 seconds above the total.
    */
    static float zoomedPixelsPerSecond (float pixelsPerSecond, float fullSeconds, float totalSeconds);

    float getPixelsPerSecond() const noexcept { return pixelsPerSecond; }
    float getPlateauWidth() const noexcept { return plateauWidth; }
    int getSustainSegment() const noexcept { return sustainSegment; }
    const std::vector<float>& getPointX() const noexcept { return pointX; }
    const std::vector<float>& getPointY() const noexcept { return pointY; }

    /** The breakpoint the loop starts at, or -1 when no loop is drawn. */
    int getLoopStartPoint() const;

    /** The loop arrows under the plot: one for a forward loop, two for a forward and back
        loop, none without a loop or a sustain plateau.
    */
    std::vector<juce::Line<float>> getLoopArrows() const;

    /** The filled area's outline. */
    juce::Path getAreaPath() const;

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    int plateauPoint() const noexcept { return sustainSegment - 1; }
    int checkedSustainSegment (int segment) const noexcept;
    void layoutPointX();
    void drawPoints (juce::Graphics&) const;
    void drawSegments (juce::Graphics&) const;

    int displayWidth;
    int plotHeight;
    int segmentCount;
    float bipolar;
    float segmentMaxSeconds;
    int maxLevel;
    float pixelsPerSecond;
    float plateauWidth;
    int sustainSegment = 0;
    int loopType = 0;
    float zeroLineY;
    std::vector<float> segmentTimes;
    std::vector<float> segmentLevels;
    std::vector<float> pointX;
    std::vector<float> pointY;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvDisplay)
};
