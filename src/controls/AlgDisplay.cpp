#include "AlgDisplay.h"

#include <algorithm>

namespace
{
constexpr float boxTop = 40.0f;
constexpr float boxHeight = 30.0f;
constexpr float boxGap = 35.0f;
constexpr float inputAY = 55.0f;
constexpr float inputBY = 65.0f;
constexpr float leftEdgeInputX = 10.0f; // past x(0), where the two left-edge inputs end

// Where a wire code takes its signal from: the output stub ending at x(boundary) - 25 at
// the given height (or, from the left edge, the left-edge inputs), and the height of the
// bus that carries it to a later block.
struct WireSource
{
    int boundary;
    float height;
    float busHeight;
    bool fromLeftEdge;
};

WireSource wireSource (int code, float endHeight)
{
    switch (code)
    {
        case 1:
            return { 1, inputAY, 34.0f, false };
        case 2:
            return { 2, inputAY, 28.0f, false };
        case 3:
            return { 2, inputBY, 76.0f, false };
        case 4:
            return { 3, inputAY, 22.0f, false };
        case 5:
            return { 3, inputBY, 82.0f, false };
        case 6:
            return { 4, inputAY, 16.0f, false };
        case 7:
            return { 4, inputBY, 88.0f, false };
        case 8:
            return { 5, inputAY, inputAY, false };
        case 9:
            return { 5, inputBY, inputBY, false };
        case 10:
            return { 0, inputAY, 10.0f, true };
        case 11:
            return { 0, inputBY, 16.0f, true };
        default:
            return { 0, endHeight, 0.0f, true };
    }
}
} // namespace

AlgDisplay::AlgDisplay() = default;

void AlgDisplay::setAlgorithm (const Columns& sizes, const Columns& inputA, const Columns& inputB, const Columns& outputs)
{
    blockSizes = sizes;
    inputACodes = inputA;
    inputBCodes = inputB;
    outputCodes = outputs;
    repaint();
}

int AlgDisplay::clampedSize (int column) const
{
    return std::min (blockSizes[(size_t) column], numColumns - column);
}

std::array<float, AlgDisplay::numColumns + 1> AlgDisplay::getColumnPositions() const
{
    // All positions are known before anything is drawn, so a wire whose source lies to the
    // right of its block still finds it.
    std::array<float, numColumns + 1> x {};
    x[0] = 1.0f;

    for (int i = 0; i < numColumns; ++i)
    {
        const auto size = clampedSize (i);
        x[(size_t) i + 1] = size > 0 ? x[(size_t) i] + columnWidth * (float) size : x[(size_t) i];
    }

    return x;
}

AlgDisplay::Drawing AlgDisplay::getDrawing() const
{
    const auto x = getColumnPositions();

    Drawing drawing;
    drawing.lines.push_back ({ x[0], 10.0f, x[0] + leftEdgeInputX, 10.0f });

    for (int i = 0; i < numColumns; ++i)
        addBlock (drawing, i, x);

    return drawing;
}

void AlgDisplay::addBlock (Drawing& drawing, int column, const std::array<float, numColumns + 1>& x) const
{
    const auto size = clampedSize (column);

    if (size <= 0)
        return;

    const auto i = (size_t) column;
    const auto left = x[i];
    const auto width = columnWidth * (float) size - boxGap;
    const auto title = column == 0 ? juce::String ("PITCH") : column == numColumns - 1 ? juce::String ("AMP")
                                                                                       : juce::String();
    drawing.blocks.push_back ({ { left, boxTop, width, boxHeight }, title });

    if (inputACodes[i] > 0)
    {
        drawing.lines.push_back ({ left - 10.0f, inputAY, left, inputAY });
        addWire (drawing, inputACodes[i], false, column, x);
    }

    if (inputBCodes[i] > 0)
    {
        if (inputBCodes[i] == 11)
            drawing.lines.push_back ({ x[0], 16.0f, x[0] + leftEdgeInputX, 16.0f });

        drawing.lines.push_back ({ left - 20.0f, inputBY, left, inputBY });
        addWire (drawing, inputBCodes[i], true, column, x);
    }

    const auto end = left + columnWidth * (float) size;
    const auto outputs = outputCodes[i + (size_t) size - 1];

    if (outputs != -1)
        drawing.lines.push_back ({ end - 35.0f, inputAY, end - 25.0f, inputAY });

    if (outputs == 1)
        drawing.lines.push_back ({ end - 35.0f, inputBY, end - 25.0f, inputBY });
}

void AlgDisplay::addWire (Drawing& drawing, int code, bool toInputB, int column, const std::array<float, numColumns + 1>& x)
{
    const auto endX = x[(size_t) column] - (toInputB ? 20.0f : 10.0f);
    const auto endY = toInputB ? inputBY : inputAY;
    const auto source = wireSource (code, endY);
    const auto sourceX = source.fromLeftEdge ? x[0] + leftEdgeInputX : x[(size_t) source.boundary] - 25.0f;

    if (source.boundary == column)
    {
        drawing.lines.push_back ({ sourceX, source.height, endX, endY });
        return;
    }

    if (! source.fromLeftEdge)
        drawing.lines.push_back ({ sourceX, source.height, sourceX, source.busHeight });

    drawing.lines.push_back ({ sourceX, source.busHeight, endX, source.busHeight });
    drawing.lines.push_back ({ endX, source.busHeight, endX, endY });
}

void AlgDisplay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
    g.setColour (juce::Colour (0xffffffff));
    g.setFont (14.0f);

    const auto drawing = getDrawing();

    for (const auto& block : drawing.blocks)
    {
        g.drawRoundedRectangle (block.box, 7.0f, 2.0f);
        g.drawText (block.title, block.box.withY (45.0f).withHeight (20.0f), juce::Justification::horizontallyCentred, true);
    }

    for (const auto& line : drawing.lines)
        g.drawLine (line, 1.5f);
}
