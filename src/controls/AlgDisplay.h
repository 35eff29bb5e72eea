#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <vector>

/** Draws a layer's algorithm: up to six DSP blocks from the pitch block at the left to the
    amplifier at the right, and the wires into each block's two inputs.

    It only draws the wiring it is given. Block sizes that run past the last column are cut
    at it, so nothing is read past the arrays whatever the instrument sent.
*/
class AlgDisplay : public KConst, public juce::Component
{
public:
    static constexpr int numColumns = 6;
    static constexpr float columnWidth = 235.0f;

    using Columns = std::array<int, numColumns>;

    struct Block
    {
        juce::Rectangle<float> box;
        juce::String title;
    };

    /** Everything paint draws besides the background, in the component's coordinates. */
    struct Drawing
    {
        std::vector<Block> blocks;
        std::vector<juce::Line<float>> lines;
    };

    AlgDisplay();

    /** Per column: the block size (0 or less where the block before goes on), the wire codes
        of the two inputs (0 for none) and, read at a block's last column, its outputs (-1 none,
        0 one, 1 two).
    */
    void setAlgorithm (const Columns& sizes, const Columns& inputA, const Columns& inputB, const Columns& outputs);

    Drawing getDrawing() const;

    /** The x where each column's block starts, and past the last where the chain ends. */
    std::array<float, numColumns + 1> getColumnPositions() const;

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    int clampedSize (int column) const;
    void addBlock (Drawing&, int column, const std::array<float, numColumns + 1>& x) const;
    static void addWire (Drawing&, int code, bool toInputB, int column, const std::array<float, numColumns + 1>& x);

    Columns blockSizes { 1, 1, 1, 1, 1, 1 };
    Columns inputACodes {};
    Columns inputBCodes {};
    Columns outputCodes {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlgDisplay)
};
