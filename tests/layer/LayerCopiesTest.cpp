#include "LayerTestSupport.h"

#include "constants/Tables.h"

#include <vector>

namespace
{
class LayerCopiesTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();

        for (int i = 0; i < 4; ++i)
            layers.push_back (makeLayer (i));
    }

    static std::vector<juce::uint8> programBlocksOf (Layer& layer)
    {
        std::vector<juce::uint8> out;
        layer.emitProgramBlocks (out);
        return out;
    }

    std::vector<std::unique_ptr<Layer>> layers;
};
} // namespace

/* The Program keeps its modulation blocks once and writes them from its first layer, so an
   edit on any layer's copy must reach every copy; only the edited one sends. */
TEST_F (LayerCopiesTest, AnEditOfOneCopyReachesEveryLayerOfTheProgramAndIsSentOnce)
{
    juce::ValueTree otherProgram ("model");
    Layer elsewhere (2, &otherProgram);
    readyForEdits();

    layers[2]->getProgramFun (3).getControls().combo ("inputb")->getCombo().chooseItem (itemIdOf (globalFunInputIds, 1));
    pumpMessages();
    EXPECT_EQ (sent(), "B0 6E 01 B0 6F 02 B0 70 03 B0 71 01 B0 72 02 B0 76 40 B0 77 01");

    for (auto& layer : layers)
    {
        auto& copy = layer->getProgramFun (3);
        EXPECT_TRUE (copy.getTree()["inputb"].equalsWithSameType (1)) << layer->getLayerIndex();
        EXPECT_EQ (copy.getControls().combo ("inputb")->getCombo().getSelectedId(), 2) << layer->getLayerIndex();
    }

    EXPECT_FALSE (elsewhere.getProgramFun (3).getTree().hasProperty ("inputb"));
    EXPECT_EQ (programBlocksOf (*layers[0])[19], 1);

    // A layer that goes away leaves the others linked.
    layers.erase (layers.begin() + 1);
    log->clear();
    typeInto (layers.back()->getProgramAsr().getControls().dial ("attack")->getDial(), envTimeLabels[100]);
    EXPECT_EQ (sent(), "B0 6E 01 B0 6F 03 B0 70 02 B0 71 00 B0 72 03 B0 76 40 B0 77 64");

    for (auto& layer : layers)
        EXPECT_EQ (hex (programBlocksOf (*layer)), hex (programBlocksOf (*layers.front()))) << layer->getLayerIndex();
}

TEST_F (LayerCopiesTest, TheProgramsBlocksReadIntoOneLayerReachTheOthersQuietly)
{
    ProgramBlocksImage blocks;
    blocks.asr1 = { 3, 1, 1, 10, 20, 30 };
    blocks.fun1 = { 4, 5, 6, 7 };
    blocks.lfo1 = { 8, 9, 10, 11, 3, 13 };
    blocks.fun3 = { 14, 15, 16, 17 };
    const auto bytes = blocks.build().get();
    ASSERT_EQ (bytes.size(), 20u);

    protocolReady = false;
    layers[0]->parseProgramBlocks (ImageView (bytes), 0);
    protocolReady = true;
    pumpMessages();

    EXPECT_TRUE (log->messages.empty());

    for (auto& layer : layers)
    {
        EXPECT_EQ (hex (programBlocksOf (*layer)), hex (bytes)) << layer->getLayerIndex();
        EXPECT_TRUE (sameValuesAndTypes (propertiesOf (layer->getProgramLfo().getTree()), propertiesOf (layers[0]->getProgramLfo().getTree())));
    }

    // The layer blocks are another matter.
    EXPECT_FALSE (layers[1]->getFun (1).getTree().hasProperty ("inputa"));
}
