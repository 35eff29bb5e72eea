#include "controls/AlgDisplay.h"
#include "ControlTestSupport.h"

namespace
{
using Columns = AlgDisplay::Columns;
using Line = juce::Line<float>;

const Columns allSingle { 1, 1, 1, 1, 1, 1 };
const Columns none {};

std::vector<float> boxLefts (const AlgDisplay::Drawing& drawing)
{
    std::vector<float> lefts;

    for (const auto& block : drawing.blocks)
        lefts.push_back (block.box.getX());

    return lefts;
}

std::vector<float> boxWidths (const AlgDisplay::Drawing& drawing)
{
    std::vector<float> widths;

    for (const auto& block : drawing.blocks)
        widths.push_back (block.box.getWidth());

    return widths;
}
} // namespace

TEST (AlgDisplay, InitialStateShowsSixSingleBlocksWithOneOutputEach)
{
    AlgDisplay display;
    const auto drawing = display.getDrawing();

    EXPECT_EQ (boxLefts (drawing), (std::vector<float> { 1, 236, 471, 706, 941, 1176 }));
    EXPECT_EQ (boxWidths (drawing), (std::vector<float> (6, 200.0f)));
    EXPECT_EQ (drawing.blocks.front().title, "PITCH");
    EXPECT_EQ (drawing.blocks.back().title, "AMP");
    EXPECT_TRUE (drawing.blocks[2].title.isEmpty());
    EXPECT_EQ (drawing.blocks[0].box.getY(), 40.0f);
    EXPECT_EQ (drawing.blocks[0].box.getHeight(), 30.0f);

    // The upper left-edge input and one output stub per block, no inputs.
    ASSERT_EQ (drawing.lines.size(), 7u);
    EXPECT_TRUE (containsLine (drawing.lines, Line (1, 10, 11, 10)));

    for (const auto end : { 236.0f, 471.0f, 706.0f, 941.0f, 1176.0f, 1411.0f })
        EXPECT_TRUE (containsLine (drawing.lines, Line (end - 35, 55, end - 25, 55))) << end;
}

TEST (AlgDisplay, AWideBlockTakesItsOutputsFromItsLastColumn)
{
    AlgDisplay display;
    display.setAlgorithm ({ 1, 2, 0, 1, 1, 1 }, none, none, { 0, -1, 1, 0, 0, 0 });
    const auto drawing = display.getDrawing();

    EXPECT_EQ (boxLefts (drawing), (std::vector<float> { 1, 236, 706, 941, 1176 }));
    EXPECT_EQ (boxWidths (drawing), (std::vector<float> { 200, 435, 200, 200, 200 }));
    EXPECT_TRUE (containsLine (drawing.lines, Line (671, 55, 681, 55)));
    EXPECT_TRUE (containsLine (drawing.lines, Line (671, 65, 681, 65)));
}

TEST (AlgDisplay, BlocksRunningPastTheLastColumnAreCutAtIt)
{
    struct Case
    {
        Columns sizes;
        std::vector<float> widths;
    };

    const Case cases[] {
        { { 1, 1, 1, 1, 1, 4 }, { 200, 200, 200, 200, 200, 200 } },
        { { 9, 0, 0, 0, 0, 0 }, { 1375 } },
        { { 1, 1, 1, 1, 3, 0 }, { 200, 200, 200, 200, 435 } },
    };

    for (const auto& c : cases)
    {
        AlgDisplay display;
        display.setAlgorithm (c.sizes, none, none, { 0, 0, 0, 0, 0, 1 });
        const auto drawing = display.getDrawing();

        EXPECT_EQ (boxWidths (drawing), c.widths);
        // The block reaching the last column has its two outputs there.
        EXPECT_TRUE (containsLine (drawing.lines, Line (1376, 65, 1386, 65)));
    }
}

TEST (AlgDisplay, WiresRunFromTheirSourceToTheBlocksInput)
{
    struct Case
    {
        const char* name;
        int column;
        int code;
        bool inputB;
        std::vector<Line> lines;
    };

    const Case cases[] {
        { "code 1 into the block after the pitch block", 1, 1, false, { { 211, 55, 226, 55 }, { 226, 55, 236, 55 } } },
        { "code 3 into input B of block 3", 3, 3, true, { { 446, 65, 446, 76 }, { 446, 76, 686, 76 }, { 686, 76, 686, 65 }, { 686, 65, 706, 65 } } },
        { "code 2 above the boxes", 4, 2, false, { { 446, 55, 446, 28 }, { 446, 28, 931, 28 }, { 931, 28, 931, 55 } } },
        { "code 8 straight into the last column", 5, 8, false, { { 1151, 55, 1166, 55 } } },
        { "code 10 from the upper left edge", 2, 10, false, { { 11, 10, 461, 10 }, { 461, 10, 461, 55 } } },
        { "code 11 from the lower left edge", 2, 11, true, { { 1, 16, 11, 16 }, { 11, 16, 451, 16 }, { 451, 16, 451, 65 } } },
        { "unknown code 12 from the left edge at the top", 2, 12, false, { { 11, 0, 461, 0 }, { 461, 0, 461, 55 } } },
    };

    for (const auto& c : cases)
    {
        Columns inputs {};
        inputs[(size_t) c.column] = c.code;

        AlgDisplay display;
        display.setAlgorithm (allSingle, c.inputB ? none : inputs, c.inputB ? inputs : none, none);
        const auto drawing = display.getDrawing();

        for (const auto& line : c.lines)
            EXPECT_TRUE (containsLine (drawing.lines, line))
                << c.name << ": " << line.getStartX() << "," << line.getStartY() << " - " << line.getEndX() << "," << line.getEndY();
    }
}

TEST (AlgDisplay, DrawsTheBoxOutlinesInWhite)
{
    AlgDisplay display;
    display.setSize (1420, 100);
    const auto image = render (display);

    // The 2-pixel box outline is centred on x 1, so pixel columns 0 and 1 are covered.
    EXPECT_EQ (pixel (image, 0, 55), 0xffffffffu);
    EXPECT_EQ (pixel (image, 1, 55), 0xffffffffu);
    EXPECT_EQ (pixel (image, 100, 25), 0xff282828u);
}
