#include "FxTestSupport.h"

#include "effects/FxChainData.h"

#include <map>

namespace
{
using Properties = std::map<juce::String, juce::var>;

Properties propertiesOf (const juce::ValueTree& tree)
{
    Properties properties;

    for (int i = 0; i < tree.getNumProperties(); ++i)
        properties[tree.getPropertyName (i).toString()] = tree[tree.getPropertyName (i)];

    return properties;
}

std::string describe (const Properties& properties)
{
    std::string text;

    for (const auto& [key, value] : properties)
        text += key.toStdString() + "=" + value.toString().toStdString() + (value.isString() ? "(text) " : " ");

    return text;
}

// One algorithm, two blocks whose value indices overlap, two parameters.
FxChain twoBlockChain()
{
    FxChain chain;
    chain.versionMajor = 1;
    chain.versionMinor = 10;
    chain.algorithms = { { 7, 3 } };
    chain.blocks = { { 100, 1, 2, 7, { 1, 2, 3, 4, 5 } }, { -2, 3, 4, 8, { -6, 7, 8 } } };
    chain.paramVersionMajor = 2;
    chain.paramVersionMinor = 5;
    chain.parameters = { { 256, -5, "Mix" }, { 0xFFFFFFFF, 9, "Rate" } };
    return chain;
}

struct Parsed
{
    juce::ValueTree tree { "modeltype" };
    int pos = 0;
    std::string trace;
};

Parsed parseChain (const std::vector<juce::uint8>& payload, std::size_t size)
{
    Parsed parsed;
    FxChainData data (&parsed.tree);
    testing::internal::CaptureStdout();
    data.parseMyObject (ImageView (payload.data(), size), parsed.pos);
    parsed.trace = testing::internal::GetCapturedStdout();
    return parsed;
}

Parsed parseChain (const std::vector<juce::uint8>& payload)
{
    return parseChain (payload, payload.size());
}
} // namespace

class FxChainDataTest : public FxTest
{
};

TEST_F (FxChainDataTest, ReadsEveryPartOfAChainIntoTheSlotsTree)
{
    const auto built = twoBlockChain().build();
    EXPECT_EQ (built.offsetOf ("numblocks"), 358);

    const auto parsed = parseChain (built.get());

    // Block 1 holds 3 values, so its indices start at 3 and overwrite block 0's last two.
    const Properties expected {
        { "received", 1 },
        { "versmaj", 1 },
        { "versmin", 10 },
        { "algid0", 7 },
        { "npau0", 3 },
        { "numalgos", 1 },
        { "fxmods", 30 },
        { "numblocks", 2 },
        { "presetid0", 100 },
        { "tagmaj0", 1 },
        { "tagmin0", 2 },
        { "algoid0", 7 },
        { "nvals0", 5 },
        { "presetid1", -2 },
        { "tagmaj1", 3 },
        { "tagmin1", 4 },
        { "algoid1", 8 },
        { "nvals1", 3 },
        { "values0", 1 },
        { "values1", 2 },
        { "values2", 3 },
        { "values3", -6 },
        { "values4", 7 },
        { "values5", 8 },
        { "pversmaj", 2 },
        { "pversmin", 5 },
        { "numparams", 2 },
        { "paramid0", 256 },
        { "paramval0", -5 },
        { "paramnamelen0", 3 },
        { "paramname0", "Mix" },
        { "paramid1", -1 },
        { "paramval1", 9 },
        { "paramnamelen1", 4 },
        { "paramname1", "Rate" },
    };

    EXPECT_EQ (describe (propertiesOf (parsed.tree)), describe (expected));
    EXPECT_EQ (parsed.pos, built.size());
    EXPECT_EQ (parsed.trace,
               "FxChainData::parseMyObject version 110\n"
               "FxChainData::parseMyObject namelen 3\n"
               "FxChainData::parseMyObject namelen 4\n");
}

TEST_F (FxChainDataTest, TheMinorVersionSetsHowManyModRecordsAreSkipped)
{
    struct Case
    {
        int minor;
        int fxMods;
        int blockCountAt;
    };

    for (const auto& c : { Case { 9, 15, 204 }, Case { 10, 30, 354 }, Case { 11, 30, 354 } })
    {
        SCOPED_TRACE ("minor " + std::to_string (c.minor));
        FxChain chain;
        chain.versionMinor = c.minor;
        chain.blocks = { { 5, 0, 0, 3, { 42 } } };
        chain.parameters = { { 9, 0, "Gain" } };
        const auto built = chain.build();
        ASSERT_EQ (built.offsetOf ("numblocks"), c.blockCountAt);

        const auto parsed = parseChain (built.get());
        EXPECT_EQ (parsed.tree[FxChainKeys::numalgos], juce::var (0));
        EXPECT_EQ (parsed.tree[FxChainKeys::fxmods], juce::var (c.fxMods));
        EXPECT_EQ (parsed.tree[FxChainKeys::numblocks], juce::var (1));
        EXPECT_EQ (parsed.tree["values0"], juce::var (42));
        EXPECT_EQ (parsed.tree["paramname0"], juce::var ("Gain"));
        EXPECT_EQ (parsed.pos, built.size());
    }
}

TEST_F (FxChainDataTest, APayloadCutShortKeepsWhatItHeldAndCountsOnlyThat)
{
    // -1: the key is not written.
    struct Case
    {
        const char* cutAt;
        int extraBytes;
        int numalgos, fxmods, numblocks, nvals0, nvals1, numparams;
        const char* name1;
    };

    const Case cases[] {
        { "versmin", 0, -1, -1, -1, -1, -1, -1, nullptr },
        { "algid0", 0, 0, -1, -1, -1, -1, -1, nullptr },
        { "algid0", 3, 0, -1, -1, -1, -1, -1, nullptr },
        { "listend", 0, 1, -1, -1, -1, -1, -1, nullptr },
        { "fxmods", 0, 1, 30, -1, -1, -1, -1, nullptr },
        { "numblocks", 1, 1, 30, -1, -1, -1, -1, nullptr },
        { "block0", 0, 1, 30, 0, -1, -1, -1, nullptr },
        { "values0", 0, 1, 30, 1, 0, -1, -1, nullptr },
        { "values0", 5, 1, 30, 1, 2, -1, -1, nullptr },
        { "block1", 7, 1, 30, 1, 5, -1, -1, nullptr },
        { "values1", 2, 1, 30, 2, 5, 1, -1, nullptr },
        { "pversmaj", 3, 1, 30, 2, 5, 3, -1, nullptr },
        { "param0", 0, 1, 30, 2, 5, 3, 0, nullptr },
        { "param1", 7, 1, 30, 2, 5, 3, 1, nullptr },
        { "name1", 2, 1, 30, 2, 5, 3, 2, "Ra" },
        { "end", 0, 1, 30, 2, 5, 3, 2, "Rate" },
    };

    const auto built = twoBlockChain().build();

    for (const auto& c : cases)
    {
        const auto size = static_cast<std::size_t> (built.offsetOf (c.cutAt) + c.extraBytes);
        SCOPED_TRACE (std::string ("cut at ") + c.cutAt + " + " + std::to_string (c.extraBytes) + " = " + std::to_string (size));
        const auto parsed = parseChain (built.get(), size);
        const auto& t = parsed.tree;

        const auto expectCount = [&t] (const char* key, int count)
        {
            if (count < 0)
                EXPECT_FALSE (t.hasProperty (key)) << key;
            else
                EXPECT_EQ (t[key], juce::var (count)) << key;
        };

        EXPECT_EQ (t[FxKeys::received], juce::var (1));
        EXPECT_EQ (t.hasProperty (FxChainKeys::versmaj), size >= 2);
        expectCount (FxChainKeys::numalgos, c.numalgos);
        expectCount (FxChainKeys::fxmods, c.fxmods);
        expectCount (FxChainKeys::numblocks, c.numblocks);
        expectCount ("nvals0", c.nvals0);
        expectCount ("nvals1", c.nvals1);
        expectCount (FxChainKeys::numparams, c.numparams);

        if (c.name1 == nullptr)
            EXPECT_FALSE (t.hasProperty ("paramname1"));
        else
            EXPECT_EQ (t["paramname1"], juce::var (c.name1));
    }
}

TEST_F (FxChainDataTest, HugeCountsInAShortPayloadStopAtItsEnd)
{
    struct Case
    {
        const char* name;
        FxChain chain;
        const char* cutAt; // the payload ends there
        const char* countKey;
        int counted;
    };

    auto manyBlocks = twoBlockChain();
    manyBlocks.blockCount = 32767;
    auto manyValues = twoBlockChain();
    manyValues.blocks[1].valueCount = 32767;
    auto manyParams = twoBlockChain();
    manyParams.paramCount = 32767;
    auto longName = twoBlockChain();
    longName.parameters[1].nameLength = 32767;

    for (const auto& c : { Case { "blocks", manyBlocks, "pversmaj", "numblocks", 2 },
                           Case { "values", manyValues, "pversmaj", "nvals1", 3 },
                           Case { "parameters", manyParams, "end", "numparams", 2 },
                           Case { "name length", longName, "name1", "numparams", 2 } })
    {
        SCOPED_TRACE (c.name);
        const auto built = c.chain.build();
        const auto size = static_cast<std::size_t> (built.offsetOf (c.cutAt));
        const auto parsed = parseChain (built.get(), size);

        EXPECT_EQ (parsed.tree[c.countKey], juce::var (c.counted));
        EXPECT_EQ (parsed.tree[FxKeys::received], juce::var (1));
        EXPECT_LT (parsed.tree.getNumProperties(), static_cast<int> (size) / 4);
    }
}

TEST_F (FxChainDataTest, NamesEndAtTheirFirstZeroAndTheNextParameterFollowsTheirLength)
{
    struct Case
    {
        int length;
        juce::String bytes; // written into the name field, padded with zeros or cut
        juce::String stored;
    };

    const auto longName = juce::String::repeatedString ("Ab", 100);

    for (const auto& c : { Case { -3, "", "" },
                           Case { 0, "", "" },
                           Case { 4, "Rate", "Rate" },
                           Case { 8, "Delay", "Delay" },
                           Case { 3, "", "" },
                           Case { 200, longName, longName.substring (0, 127) } })
    {
        SCOPED_TRACE ("length " + std::to_string (c.length));
        FxChain chain;
        chain.parameters = { { 1, 0, c.bytes, c.length }, { 77, 5, "Next" } };
        const auto parsed = parseChain (chain.bytes());

        EXPECT_EQ (parsed.tree["paramnamelen0"], juce::var (c.length));
        EXPECT_EQ (parsed.tree["paramname0"], juce::var (c.stored));
        EXPECT_EQ (parsed.tree["paramid1"], juce::var (77));
        EXPECT_EQ (parsed.tree["paramname1"], juce::var ("Next"));
        EXPECT_EQ (parsed.trace,
                   "FxChainData::parseMyObject version 110\n"
                   "FxChainData::parseMyObject namelen "
                       + std::to_string (c.length) + "\n"
                                                     "FxChainData::parseMyObject namelen 4\n");
    }
}

TEST_F (FxChainDataTest, IsNeverWrittenBack)
{
    juce::ValueTree tree ("modeltype");
    FxChainData data (&tree);
    EXPECT_EQ (tree[FxKeys::received], juce::var (0));

    std::vector<juce::uint8> out;
    data.emitMyObject (out);
    EXPECT_TRUE (out.empty());
}
