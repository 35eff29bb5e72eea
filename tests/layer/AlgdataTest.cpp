#include "layer/Algdata.h"
#include "AlgorithmPayloadBuilder.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "layer/LayerKeys.h"
#include "support/ProtocolFixture.h"

#include <array>

namespace
{
int layerInt (const juce::ValueTree& layer, const juce::Identifier& key)
{
    return (int) layer[key];
}

std::vector<int> blockSizes (const juce::ValueTree& layer)
{
    std::vector<int> sizes;

    for (int block = 0; block < 6; ++block)
        sizes.push_back (layerInt (layer, LayerKeys::blocksize[block]));

    return sizes;
}

void parse (Algdata& algorithm, const AlgorithmPayload& payload)
{
    const auto image = payload.build().get();
    int pos = 0;
    algorithm.parseMyObject (ImageView (image), pos);
    EXPECT_EQ (pos, 24);
}

// Records every value a key takes.
struct KeyWatch : juce::ValueTree::Listener
{
    KeyWatch (juce::ValueTree& treeToWatch, const juce::Identifier& keyToWatch)
        : tree (treeToWatch), key (keyToWatch)
    {
        tree.addListener (this);
    }

    ~KeyWatch() override { tree.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree& t, const juce::Identifier& changed) override
    {
        if (changed == key)
            values.push_back ((int) t[key]);
    }

    juce::ValueTree tree;
    juce::Identifier key;
    std::vector<int> values;
};
} // namespace

TEST (Algdata, BlockCodesCountOffTheBlocksEachFunctionSpans)
{
    struct Case
    {
        std::array<int, 5> codes;
        std::vector<int> sizes; // blocks 0 to 5; block 5 starts at 9 to show when it is left alone
    };

    const Case cases[] {
        { { 1, 1, 1, 1, 1 }, { 1, 1, 1, 1, 1, 1 } },
        { { 1, 3, 1, 1, 1 }, { 1, 2, 0, 1, 1, 1 } },
        { { 1, 2, 1, 1, 1 }, { 1, 2, 1, 1, 1, 9 } },
        { { 1, 1, 1, 3, 1 }, { 1, 1, 1, 2, 0, 1 } },
        { { 1, 2, 2, 2, 0 }, { 1, 4, 0, 0, 0, 9 } },
        // Unknown codes are skipped; a code 2 before any 1 widens the pitch block.
        { { 7, 2, 1, 0, 1 }, { 2, 1, 1, 0, 0, 9 } },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree layer ("modeltype");
        layer.setProperty (LayerKeys::blocksize[5], 9, nullptr);
        Algdata algorithm (&layer);
        AlgorithmPayload payload;
        payload.blockCodes = c.codes;
        parse (algorithm, payload);

        EXPECT_EQ (blockSizes (layer), c.sizes) << c.codes[0] << c.codes[1] << c.codes[2] << c.codes[3] << c.codes[4];
    }
}

TEST (Algdata, InputAndOutputCodesGoIntoTheLayersTree)
{
    juce::ValueTree layer ("modeltype");
    layer.setProperty (LayerKeys::blockoutput[5], 7, nullptr);
    layer.setProperty (LayerKeys::blockinputb[0], 5, nullptr);
    Algdata algorithm (&layer);

    AlgorithmPayload payload;
    payload.inputA = { 1, 2, 4, 6, 8 };
    payload.inputB = { 0, 3, 0, 0, 0 };
    payload.noInputs = { 10, 11, 12, 13, 14 };
    payload.outputs = { 1, 0, 2, 255 };
    EXPECT_EQ (hex (payload.build().get()).substring (15, 44), "01 00 02 03 04 00 06 00 08 00");
    parse (algorithm, payload);

    const int inputA[] { 0, 1, 2, 4, 6, 8 };
    const int inputB[] { 0, 0, 3, 0, 0, 0 };
    const int outputs[] { 0, 1, 0, 2, 255, 7 };

    for (int block = 0; block < 6; ++block)
    {
        EXPECT_TRUE (layer[LayerKeys::blockinputa[block]].equalsWithSameType (inputA[block])) << block;
        EXPECT_TRUE (layer[LayerKeys::blockinputb[block]].equalsWithSameType (inputB[block])) << block;
        EXPECT_TRUE (layer[LayerKeys::blockoutput[block]].equalsWithSameType (outputs[block])) << block;
    }

    for (int block = 0; block < 5; ++block)
        EXPECT_EQ (layerInt (layer, LayerKeys::blocknoinputs[block]), 10 + block) << block;

    EXPECT_FALSE (layer.hasProperty (LayerKeys::blocknoinputs[5]));
}

TEST (Algdata, TheLayerSeesAParsedAlgorithmAsAlgstateTwo)
{
    juce::ValueTree layer ("modeltype");
    Algdata algorithm (&layer);
    algorithm.setDefaultWiring();
    KeyWatch watch (layer, LayerKeys::algstate);

    parse (algorithm, {});
    EXPECT_EQ (watch.values, (std::vector<int> { 1, 2 }));

    algorithm.updateWiring();
    EXPECT_EQ (watch.values, (std::vector<int> { 1, 2, 0 }));

    // Nothing of an Algorithm is ever sent back.
    std::vector<juce::uint8> out { 0x42 };
    algorithm.emitMyObject (out);
    EXPECT_EQ (out, (std::vector<juce::uint8> { 0x42 }));
}

TEST (Algdata, AShortPayloadIsNotReadPastItsEnd)
{
    // The bytes after the three given ones would make block 1 a mixer fed by input 9.
    AlgorithmPayload payload;
    payload.blockCodes = { 1, 2, 1, 1, 1 };
    payload.inputB = { 9, 9, 9, 9, 9 };
    const auto bytes = payload.build().get();

    juce::ValueTree layer ("modeltype");
    Algdata algorithm (&layer);
    int pos = 0;
    algorithm.parseMyObject (ImageView (bytes.data(), 3), pos);

    EXPECT_EQ (pos, 24);
    EXPECT_EQ (blockSizes (layer), (std::vector<int> { 1, 2, 1, 0, 0, 0 }));

    for (int block = 0; block < 6; ++block)
        EXPECT_EQ (layerInt (layer, LayerKeys::blockinputb[block]), 0) << block;

    EXPECT_EQ (layerInt (layer, LayerKeys::algstate), 2);
}

TEST (Algdata, EachWiringClassOffersItsFunctions)
{
    struct Case
    {
        const char* name;
        int size;
        int inputB;
        int lastOutput; // the output code of the function's last block
        const std::vector<juce::String>& labels;
        const std::vector<int>& ids;
    };

    const std::vector<int> noneId { 0 };

    const Case cases[] {
        { "one block", 1, 0, 0, oneBlockDspLabels, oneBlockDspIds },
        { "mixing", 1, 3, 0, mixingDspLabels, mixingDspIds },
        { "one block into output 1", 1, 0, 1, noDspFunctionLabels, noneId },
        { "two blocks", 2, 0, 0, twoBlockDspLabels, currentTwoBlockDspIds },
        { "two blocks with a second input", 2, 4, 0, noDspFunctionLabels, noneId },
        { "panner", 2, 0, 1, pannerDspLabels, pannerDspIds },
        { "balance and width", 2, 4, 1, balWidDspLabels, balWidDspIds },
        { "three blocks", 3, 0, 0, threeBlockDspLabels, threeBlockDspIds },
        { "three blocks into output 1", 3, 0, 1, noDspFunctionLabels, noneId },
        { "four blocks", 4, 0, 2, fourBlockDspLabels, fourBlockDspIds },
        { "four blocks with a second input", 4, 1, 0, noDspFunctionLabels, noneId },
        { "covered by an earlier function", 0, 0, 0, noDspFunctionLabels, noneId },
        { "wider than the layer", 5, 0, 0, noDspFunctionLabels, noneId },
        { "negative size", -2, 0, 0, noDspFunctionLabels, noneId },
    };

    for (const auto& c : cases)
    {
        // Block 1 of the layer: its function's last block is block size.
        juce::ValueTree layer ("modeltype");
        Algdata algorithm (&layer);
        algorithm.setDefaultWiring();
        layer.setProperty (LayerKeys::blocksize[1], c.size, nullptr);
        layer.setProperty (LayerKeys::blockinputb[1], c.inputB, nullptr);
        layer.setProperty (LayerKeys::blockoutput[juce::jmax (1, c.size)], c.lastOutput, nullptr);
        algorithm.updateWiring();

        EXPECT_EQ (algorithm.getLabels (1), c.labels) << c.name;
        EXPECT_EQ (algorithm.getIds (1), c.ids) << c.name;
    }
}

TEST (Algdata, BlockTwoOffersWhatItsOwnWiringAllows)
{
    juce::ValueTree layer ("modeltype");
    Algdata algorithm (&layer);
    algorithm.setDefaultWiring();

    layer.setProperty (LayerKeys::blockinputb[2], 3, nullptr);
    algorithm.updateWiring();
    EXPECT_EQ (algorithm.getLabels (2), mixingDspLabels);
    EXPECT_EQ (algorithm.getLabels (1), oneBlockDspLabels);

    layer.setProperty (LayerKeys::blockinputb[2], 0, nullptr);
    algorithm.updateWiring();
    EXPECT_EQ (algorithm.getLabels (2), oneBlockDspLabels);

    layer.setProperty (LayerKeys::blockoutput[2], 1, nullptr);
    algorithm.updateWiring();
    EXPECT_EQ (algorithm.getLabels (2), noDspFunctionLabels);
    EXPECT_EQ (algorithm.getIds (2), (std::vector<int> { 0 }));
}

TEST (Algdata, ANewLayerOffersOneBlockFunctionsEverywhere)
{
    juce::ValueTree layer ("modeltype");
    Algdata algorithm (&layer);

    for (int block = 0; block < 6; ++block)
    {
        EXPECT_TRUE (algorithm.getLabels (block).empty()) << block;
        EXPECT_TRUE (algorithm.getTitle (block).isEmpty()) << block;
    }

    EXPECT_EQ (layer.getNumProperties(), 0);

    algorithm.setDefaultWiring();
    EXPECT_EQ (blockSizes (layer), (std::vector<int> { 1, 1, 1, 1, 1, 1 }));

    const int inputA[] { 1, 2, 4, 6, 8 };

    for (int block = 1; block <= 5; ++block)
        EXPECT_EQ (layerInt (layer, LayerKeys::blockinputa[block]), inputA[block - 1]) << block;

    for (int block = 0; block <= 4; ++block)
        EXPECT_TRUE (layer[LayerKeys::blockoutput[block]].equalsWithSameType (0)) << block;

    EXPECT_FALSE (layer.hasProperty (LayerKeys::blockinputb[1]));
    EXPECT_FALSE (layer.hasProperty (LayerKeys::blocknoinputs[0]));
    EXPECT_TRUE (layer[LayerKeys::algstate].equalsWithSameType (0));

    algorithm.updateWiring();

    for (int block = 1; block <= 4; ++block)
    {
        EXPECT_EQ (algorithm.getLabels (block), oneBlockDspLabels) << block;
        EXPECT_EQ (algorithm.getIds (block), oneBlockDspIds) << block;
        EXPECT_TRUE (algorithm.getTitle (block).isEmpty()) << block;
    }

    EXPECT_EQ (algorithm.getTitle (0), "PITCH");
    EXPECT_EQ (algorithm.getTitle (5), "AMP");
    EXPECT_TRUE (algorithm.getLabels (0).empty());
    EXPECT_TRUE (algorithm.getLabels (5).empty());
}

TEST (Algdata, ABlockKeepsItsListUntilTheNextUpdate)
{
    juce::ValueTree layer ("modeltype");
    Algdata algorithm (&layer);
    algorithm.setDefaultWiring();
    layer.setProperty (LayerKeys::blocksize[1], 2, nullptr);
    layer.setProperty (LayerKeys::blocksize[2], 0, nullptr);
    algorithm.updateWiring();
    const auto before = algorithm.getIds (1);
    ASSERT_EQ (before.size(), 18u);

    extendTwoBlockDspLists();
    EXPECT_EQ (algorithm.getIds (1), before);

    algorithm.updateWiring();
    EXPECT_EQ (algorithm.getIds (1).size(), 21u);
    EXPECT_EQ (algorithm.getLabels (1).back(), "FM TRI OPERATOR");

    buildLabelLists();
}
