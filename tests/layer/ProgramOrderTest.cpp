#include "FmBuilder.h"
#include "LayerTestSupport.h"

#include "layer/LayerKeys.h"
#include "layer/LayerLayouts.h"

namespace
{
/** Replays the Program's calls on its layers, in the order its image holds them: the
    program-level blocks into every layer in use from one place, the layers one after the
    other, the tail byte into the first layer not in use, and in the new format the FM data
    of each FM layer. */
class ProgramDriver
{
public:
    ProgramDriver (std::vector<std::unique_ptr<Layer>>& layersToUse, const juce::ValueTree& programTree)
        : layers (layersToUse), program (programTree) {}

    int numLayers() const { return static_cast<int> (program[ProgramKeys::numlayers]); }

    int parse (const std::vector<juce::uint8>& bytes)
    {
        const ImageView image (bytes);
        int pos = 0;

        for (int i = 0; i < numLayers(); ++i)
            layers[(size_t) i]->parseProgramBlocks (image, pos);

        pos += LayerLayouts::programBlocksSize;

        for (int i = 0; i < numLayers(); ++i)
            layers[(size_t) i]->parseMyObject (image, pos);

        if (numLayers() < 32)
            layers[(size_t) numLayers()]->parseLayerTail (image, pos);

        for (int i = 0; i < numLayers(); ++i)
            if (auto* fm = layers[(size_t) i]->getFm())
                fm->parseMyObject (image, pos);

        return pos;
    }

    std::vector<juce::uint8> emit()
    {
        std::vector<juce::uint8> out;
        layers[0]->emitProgramBlocks (out);

        for (int i = 0; i < numLayers(); ++i)
            layers[(size_t) i]->emitMyObject (out);

        if (numLayers() < 32)
            layers[(size_t) numLayers()]->emitLayerTail (out);

        for (int i = 0; i < numLayers(); ++i)
            if (auto* fm = layers[(size_t) i]->getFm())
                fm->emitMyObject (out);

        return out;
    }

private:
    std::vector<std::unique_ptr<Layer>>& layers;
    const juce::ValueTree& program;
};

class ProgramOrderTest : public LayerTest
{
protected:
    void build (int numEditors)
    {
        for (int i = 0; i < numEditors; ++i)
            layers.push_back (makeLayer (i));
    }

    static LayerImage layerNumbered (int index, bool fm)
    {
        LayerImage image;
        image.lyrtag = index;
        image.lowkey = 20 + index;
        image.layerFlags = fm ? 0x20 : 0x00;
        image.name = LayerImage::nameField ("Layer " + juce::String (index + 1), 10);
        return image;
    }

    static ImageBuilder fmDataNumbered (int index)
    {
        FmImage fm;
        fm.header["fmhtag"] = 0xF0 + index;
        fm.header["fmhalgorithm"] = index;
        fm.operators[7].fields["fmoperunk45"] = 0x80000000LL + index;
        return fm.build();
    }

    static ProgramBlocksImage programBlocks()
    {
        ProgramBlocksImage blocks;
        blocks.asr1 = { 1, 2, 1, 10, 20, 30 };
        blocks.fun1 = { 3, 4, 5, 6 };
        blocks.lfo1 = { 7, 8, 9, 10, 3, 12 };
        blocks.fun3 = { 13, 14, 15, 16 };
        return blocks;
    }

    std::vector<std::unique_ptr<Layer>> layers;
};
} // namespace

TEST_F (ProgramOrderTest, FourLayersWithTheirTailAndTwoFmLayersComeBackInOrder)
{
    build (5);
    program.setProperty (ProgramKeys::numlayers, 4, nullptr);
    program.setProperty (ProgramKeys::programversmaj, 4, nullptr);
    program.setProperty (ProgramKeys::programversmin, 6, nullptr);

    ImageBuilder image;
    image.append ("program", programBlocks().build());

    for (int i = 0; i < 4; ++i)
        image.append ("layer" + std::to_string (i), layerNumbered (i, i == 1 || i == 3).build());

    image.u8 ("lyrtail", 0x5C);
    image.append ("fm1", fmDataNumbered (1)).append ("fm3", fmDataNumbered (3));

    ProgramDriver driver (layers, program);
    protocolReady = false;
    EXPECT_EQ (driver.parse (image.get()), image.size());
    protocolReady = true;
    pumpMessages();

    EXPECT_EQ (hex (driver.emit()), hex (image.get()));
    EXPECT_TRUE (log->channelMessages().empty());

    // The tail is the first unused layer's; the FM data went to layers 1 and 3, 1's first.
    EXPECT_TRUE (layers[4]->getTree()[LayerKeys::lyrtail].equalsWithSameType (0x5C));
    EXPECT_FALSE (layers[3]->getTree().hasProperty (LayerKeys::lyrtail));
    ASSERT_NE (layers[1]->getFm(), nullptr);
    ASSERT_NE (layers[3]->getFm(), nullptr);
    EXPECT_EQ (layers[0]->getFm(), nullptr);
    EXPECT_EQ (layers[1]->getFm()->getTree()["fmhtag"], juce::var (0xF1));
    EXPECT_EQ (layers[3]->getFm()->getTree()["fmhtag"], juce::var (0xF3));

    // Every layer in use holds the Program's blocks, and so does the one beyond.
    std::vector<juce::uint8> blocks;
    layers[4]->emitProgramBlocks (blocks);
    EXPECT_EQ (hex (blocks), hex (programBlocks().build().get()));
}

TEST_F (ProgramOrderTest, ThirtyTwoLayersHaveNoTail)
{
    build (32);
    program.setProperty (ProgramKeys::numlayers, 32, nullptr);

    ImageBuilder image;
    image.append ("program", programBlocks().build());

    for (int i = 0; i < 32; ++i)
        image.append ("layer" + std::to_string (i), layerNumbered (i, false).build());

    ProgramDriver driver (layers, program);
    protocolReady = false;
    EXPECT_EQ (driver.parse (image.get()), image.size());
    protocolReady = true;

    EXPECT_EQ (hex (driver.emit()), hex (image.get()));

    for (auto& layer : layers)
    {
        EXPECT_FALSE (layer->getTree().hasProperty (LayerKeys::lyrtail));
        EXPECT_EQ (layer->getTree()[LayerKeys::layername], juce::var ("Layer " + juce::String (layer->getLayerIndex() + 1)));
    }
}
