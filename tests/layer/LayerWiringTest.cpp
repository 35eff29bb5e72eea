#include "AlgorithmPayloadBuilder.h"
#include "LayerTestSupport.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"

namespace
{
struct Configured
{
    int dspId;
    int part;
};

// What a segment shows, control by control: visibility, caption and range.
juce::StringArray shownBy (Hseg& segment)
{
    using namespace HsegKeys;
    juce::StringArray shown;

    for (const auto* key : { &coarse, &coarseu, &LayerKeys::fine, &fineks, &finehz, &keytrack, &veltrack, &depth, &mindepth, &maxdepth })
    {
        auto& dial = segment.getDial (*key);
        shown.add (key->toString() + (dial.isVisible() ? " shown " : " hidden ") + dial.getCaption().getText() + " "
                   + juce::String (dial.getDial().getMinimum()) + ".." + juce::String (dial.getDial().getMaximum()));
    }

    for (const auto* key : { &osckeysync, &pad, &source1, &source2, &depthcontrol })
        shown.add (key->toString() + (segment.getCombo (*key).isVisible() ? " shown" : " hidden"));

    return shown;
}

// The same segment of a fresh layer, configured for that part of that function alone.
juce::StringArray shownWhenConfigured (int segmentIndex, Configured c)
{
    juce::ValueTree layerTree ("modeltype");
    Hseg fresh ("fresh", segmentIndex, 0, &layerTree);
    fresh.configureForDspFunction (c.dspId, c.part);
    return shownBy (fresh);
}

class LayerWiringTest : public LayerTest
{
protected:
    void receiveAlgorithm (Layer& layer, const AlgorithmPayload& payload)
    {
        EXPECT_EQ (parseAsReceived (layer.getAlgdata(), payload.build().get()), 24);
    }
};
} // namespace

/* Segments of every wiring class are read, configured for their part of their function once
   the Algorithm arrives, and written back as they were read. */
TEST_F (LayerWiringTest, SegmentsOfEveryWiringClassAreConfiguredAndComeBackAsRead)
{
    struct Case
    {
        const char* name;
        std::array<int, 5> codes;
        std::array<int, 5> inputB;  // blocks 1 to 5
        std::array<int, 4> outputs; // blocks 1 to 4
        std::array<int, 4> dspIds;  // segments 1 to 4
        std::array<Configured, 4> configured;
        const std::vector<juce::String>* firstList; // what the first selector offers
    };

    const Case cases[] {
        { "one block and mixing", { 1, 1, 1, 1, 1 }, { 0, 3, 0, 0, 0 }, { 0, 0, 0, 0 }, { 15, 75, 16, 19 }, { { { 15, 0 }, { 75, 0 }, { 16, 0 }, { 19, 0 } } }, &oneBlockDspLabels },
        { "two blocks and a panner", { 1, 3, 1, 3, 1 }, { 0, 0, 0, 0, 0 }, { 0, 0, 0, 1 }, { 2, 2, 93, 93 }, { { { 2, 0 }, { 2, 1 }, { 93, 0 }, { 93, 1 } } }, &twoBlockDspLabels },
        { "balance and width, two blocks", { 1, 3, 1, 3, 1 }, { 4, 0, 0, 0, 0 }, { 0, 1, 0, 0 }, { 81, 81, 3, 3 }, { { { 81, 0 }, { 81, 1 }, { 3, 0 }, { 3, 1 } } }, &balWidDspLabels },
        { "three blocks and one", { 1, 2, 3, 1, 1 }, { 0, 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 94, 94, 94, 20 }, { { { 94, 0 }, { 94, 1 }, { 94, 2 }, { 20, 0 } } }, &threeBlockDspLabels },
        { "four blocks", { 1, 2, 2, 2, 0 }, { 0, 0, 0, 0, 0 }, { 0, 0, 0, 2 }, { 65, 65, 65, 65 }, { { { 65, 0 }, { 65, 1 }, { 65, 2 }, { 65, 3 } } }, &fourBlockDspLabels },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto layer = makeLayer (1);
        LayerImage image;
        image.segments[0] = HsegBlock::everyFieldSet (1);

        for (int segment = 1; segment <= 4; ++segment)
            image.segments[(size_t) segment] = HsegBlock::everyFieldSet (c.dspIds[(size_t) segment - 1]);

        receive (*layer, image);

        AlgorithmPayload payload;
        payload.blockCodes = c.codes;
        payload.inputB = c.inputB;
        payload.outputs = c.outputs;
        receiveAlgorithm (*layer, payload);
        pumpMessages();

        for (int segment = 1; segment <= 4; ++segment)
            EXPECT_EQ (shownBy (layer->getSegment (segment)), shownWhenConfigured (segment, c.configured[(size_t) segment - 1])) << "segment " << segment;

        auto& first = layer->getDspSelector (1);
        EXPECT_TRUE (first.isVisible());
        EXPECT_EQ (first.getCombo().getNumItems(), static_cast<int> (c.firstList->size()));
        EXPECT_EQ (first.getCombo().getSelectedId(), c.dspIds[0] + 1);
        EXPECT_EQ (hex (emitted (*layer)), hex (image.bytes()));
        EXPECT_TRUE (log->channelMessages().empty());
    }
}

TEST_F (LayerWiringTest, SelectorsSpanTheSegmentsOfTheirFunctions)
{
    auto layer = makeLayer();
    layer->buildLayerPage();
    layer->buildDspPage();
    layer->getDspSelector (1).setTopLeftPosition (250, 145);

    // A two-block function at block 1, one-block functions at 3 and 4.
    AlgorithmPayload payload;
    payload.blockCodes = { 1, 3, 1, 1, 1 };
    receiveAlgorithm (*layer, payload);

    auto& first = layer->getDspSelector (1);
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (250, 145, 431, 20));
    EXPECT_EQ (first.getCombo().getBounds(), juce::Rectangle<int> (-2, -1, 435, 22));
    EXPECT_EQ (first.getCaption().getWidth(), 0);
    EXPECT_FALSE (layer->getDspSelector (2).isVisible());
    EXPECT_EQ (layer->getDspSelector (3).getWidth(), 196);
    EXPECT_TRUE (layer->getDspSelector (4).isVisible());
    EXPECT_EQ (layer->getTree()[LayerKeys::algstate], juce::var (0));

    // The drawing has the wiring: five blocks, one of them two columns wide.
    EXPECT_EQ (layer->getAlgDisplay().getDrawing().blocks.size(), 5u);
}

TEST_F (LayerWiringTest, AFunctionChosenOnceTheWiringIsThereIsSentAndConfigured)
{
    auto layer = makeLayer (3);
    AlgorithmPayload payload;
    payload.blockCodes = { 1, 3, 1, 1, 1 };
    receiveAlgorithm (*layer, payload);
    readyForEdits();

    // Function 2 spans blocks 1 and 2: "F 2" shows its second part.
    layer->getDspSelector (1).getCombo().chooseItem (3);
    EXPECT_EQ (sent(), "B0 6E 02 B0 6F 03 B0 70 0B B0 71 01 B0 72 00 B0 76 40 B0 77 02");
    EXPECT_EQ (shownBy (layer->getSegment (2)), shownWhenConfigured (2, { 2, 1 }));
    EXPECT_EQ (shownBy (layer->getSegment (1)), shownWhenConfigured (1, { 2, 0 }));

    // None is sent as function 0 and shows the first item.
    log->clear();
    layer->getTree().setProperty (LayerKeys::dspfid[1], -1, nullptr);
    EXPECT_EQ (sent(), "B0 76 40 B0 77 00");
    EXPECT_EQ (layer->getDspSelector (1).getCombo().getSelectedId(), 1);

    // While a layer is read, its functions wait for its Algorithm.
    log->clear();
    layer->getTree().setProperty (LayerKeys::algstate, 1, nullptr);
    layer->getTree().setProperty (LayerKeys::dspfid[3], 16, nullptr);
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (LayerWiringTest, ANewLayerConfiguresItsAmpSegmentAlone)
{
    auto layer = makeLayer();
    EXPECT_EQ (shownBy (layer->getSegment (0)), shownWhenConfigured (0, { 1, 0 }));
    EXPECT_EQ (shownBy (layer->getSegment (1)), shownBy (*std::make_unique<Hseg> ("fresh", 1, 0, &layer->getTree())));

    for (int segment = 1; segment <= 4; ++segment)
    {
        auto& selector = layer->getDspSelector (segment);
        EXPECT_FALSE (selector.isVisible());
        ASSERT_EQ (selector.getCombo().getNumItems(), 1);
        EXPECT_EQ (selector.getCombo().getItemText (0), noDspFunctionLabels[0]);
    }
}
