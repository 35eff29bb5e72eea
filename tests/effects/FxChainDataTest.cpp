#include "FxTestSupport.h"

#include "effects/FxChainData.h"
#include "protocol/BlockLayout.h"
#include "protocol/ListValues.h"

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

std::string describe (const juce::var& value)
{
    if (const auto* entries = value.getArray())
    {
        std::string text = "[";

        for (const auto& entry : *entries)
            text += (text.size() > 1 ? "," : "") + describe (entry);

        return text + "]";
    }

    return value.toString().toStdString() + (value.isString() ? "(text)" : "");
}

std::string describe (const Properties& properties)
{
    std::string text;

    for (const auto& [key, value] : properties)
        text += key.toStdString() + "=" + describe (value) + " ";

    return text;
}

juce::var list (std::initializer_list<juce::var> entries)
{
    return juce::Array<juce::var> (entries);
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

    // Each field of a list's entries is one list; each block's values are one entry of "values".
    const Properties expected {
        { "received", 1 },
        { "versmaj", 1 },
        { "versmin", 10 },
        { "algid", list ({ 7 }) },
        { "npau", list ({ 3 }) },
        { "numalgos", 1 },
        { "fxmods", 30 },
        { "numblocks", 2 },
        { "presetid", list ({ 100, -2 }) },
        { "tagmaj", list ({ 1, 3 }) },
        { "tagmin", list ({ 2, 4 }) },
        { "algoid", list ({ 7, 8 }) },
        { "nvals", list ({ 5, 3 }) },
        { "values", list ({ list ({ 1, 2, 3, 4, 5 }), list ({ -6, 7, 8 }) }) },
        { "pversmaj", 2 },
        { "pversmin", 5 },
        { "numparams", 2 },
        { "paramid", list ({ 256, -1 }) },
        { "paramval", list ({ -5, 9 }) },
        { "paramnamelen", list ({ 3, 4 }) },
        { "paramname", list ({ "Mix", "Rate" }) },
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
        EXPECT_EQ (describe (parsed.tree[FxChainKeys::values]), "[[42]]");
        EXPECT_EQ (ListValues::textAt (parsed.tree[FxChainKeys::paramname], 0), "Gain");
        EXPECT_EQ (parsed.pos, built.size());
    }
}

TEST_F (FxChainDataTest, APayloadCutShortKeepsWhatItHeldAndCountsOnlyThat)
{
    // A count the payload did not reach is 0; -1: fxmods is not written, or the block has no
    // value count.
    struct Case
    {
        const char* cutAt;
        int extraBytes;
        int numalgos, fxmods, numblocks, nvals0, nvals1, numparams;
        const char* name1;
    };

    const Case cases[] {
        { "versmin", 0, 0, -1, 0, -1, -1, 0, nullptr },
        { "algid0", 0, 0, -1, 0, -1, -1, 0, nullptr },
        { "algid0", 3, 0, -1, 0, -1, -1, 0, nullptr },
        { "listend", 0, 1, -1, 0, -1, -1, 0, nullptr },
        { "fxmods", 0, 1, 30, 0, -1, -1, 0, nullptr },
        { "numblocks", 1, 1, 30, 0, -1, -1, 0, nullptr },
        { "block0", 0, 1, 30, 0, -1, -1, 0, nullptr },
        { "values0", 0, 1, 30, 1, 0, -1, 0, nullptr },
        { "values0", 5, 1, 30, 1, 2, -1, 0, nullptr },
        { "block1", 7, 1, 30, 1, 5, -1, 0, nullptr },
        { "values1", 2, 1, 30, 2, 5, 1, 0, nullptr },
        { "pversmaj", 3, 1, 30, 2, 5, 3, 0, nullptr },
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

        const auto expectValueCount = [&t] (int block, int count)
        {
            const auto& counts = t[FxChainKeys::nvals];

            if (count < 0)
                EXPECT_LE (ListValues::sizeOf (counts), block);
            else
                EXPECT_EQ (ListValues::intAt (counts, block), count) << block;
        };

        EXPECT_EQ (t[FxKeys::received], juce::var (1));
        EXPECT_EQ (t.hasProperty (FxChainKeys::versmaj), size >= 2);
        EXPECT_EQ (t[FxChainKeys::numalgos], juce::var (c.numalgos));
        EXPECT_EQ (t.hasProperty (FxChainKeys::fxmods), c.fxmods >= 0);
        EXPECT_EQ (t[FxChainKeys::numblocks], juce::var (c.numblocks));
        EXPECT_EQ (ListValues::sizeOf (t[FxChainKeys::values]), c.numblocks);
        expectValueCount (0, c.nvals0);
        expectValueCount (1, c.nvals1);
        EXPECT_EQ (t[FxChainKeys::numparams], juce::var (c.numparams));
        EXPECT_EQ (ListValues::sizeOf (t[FxChainKeys::paramname]), c.numparams);

        if (c.fxmods >= 0)
        {
            EXPECT_EQ (t[FxChainKeys::fxmods], juce::var (c.fxmods));
        }

        if (c.name1 != nullptr)
        {
            EXPECT_EQ (ListValues::textAt (t[FxChainKeys::paramname], 1), c.name1);
        }
    }
}

TEST_F (FxChainDataTest, APayloadShorterThanItsHeaderReadsAsAnEmptyChain)
{
    const auto full = twoBlockChain().bytes();

    for (const auto size : { std::size_t (0), std::size_t (1) })
    {
        SCOPED_TRACE (size);
        juce::ValueTree tree ("modeltype");
        FxChainData data (&tree);
        int pos = 0;
        testing::internal::CaptureStdout();
        data.parseMyObject (ImageView (full), pos);
        pos = 0;
        data.parseMyObject (ImageView (full.data(), size), pos);
        testing::internal::GetCapturedStdout();

        const Properties expected {
            { "received", 1 },
            { "numalgos", 0 },
            { "numblocks", 0 },
            { "numparams", 0 },
            { "algid", list ({}) },
            { "npau", list ({}) },
            { "presetid", list ({}) },
            { "tagmaj", list ({}) },
            { "tagmin", list ({}) },
            { "algoid", list ({}) },
            { "nvals", list ({}) },
            { "values", list ({}) },
            { "paramid", list ({}) },
            { "paramval", list ({}) },
            { "paramnamelen", list ({}) },
            { "paramname", list ({}) },
        };

        EXPECT_EQ (describe (propertiesOf (tree)), describe (expected));
    }
}

TEST_F (FxChainDataTest, AChainCutInsideABlocksValuesKeepsThemWhereTheyCame)
{
    // After a whole chain, one cut after block 1's second value: block 1 holds the two values
    // it sent, as its first two, and block 0's values stay its own.
    const auto built = twoBlockChain().build();
    juce::ValueTree tree ("modeltype");
    FxChainData data (&tree);
    testing::internal::CaptureStdout();

    for (const auto size : { built.size(), built.offsetOf ("values1") + 4 })
    {
        int pos = 0;
        data.parseMyObject (ImageView (built.get().data(), static_cast<std::size_t> (size)), pos);
    }

    testing::internal::GetCapturedStdout();
    EXPECT_EQ (describe (tree[FxChainKeys::values]), "[[1,2,3,4,5],[-6,7]]");
    EXPECT_EQ (describe (tree[FxChainKeys::nvals]), "[5,2]");
    EXPECT_EQ (tree[FxChainKeys::numblocks], juce::var (2));
    EXPECT_EQ (tree[FxChainKeys::numparams], juce::var (0));
}

TEST_F (FxChainDataTest, HugeCountsInAShortPayloadStopAtItsEnd)
{
    struct Case
    {
        const char* name;
        FxChain chain;
        const char* cutAt; // the payload ends there
        const char* countKey;
        int block; // the block whose value count it is, or -1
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

    for (const auto& c : { Case { "blocks", manyBlocks, "pversmaj", "numblocks", -1, 2 },
                           Case { "values", manyValues, "pversmaj", "nvals", 1, 3 },
                           Case { "parameters", manyParams, "end", "numparams", -1, 2 },
                           Case { "name length", longName, "name1", "numparams", -1, 2 } })
    {
        SCOPED_TRACE (c.name);
        const auto built = c.chain.build();
        const auto size = static_cast<std::size_t> (built.offsetOf (c.cutAt));
        const auto parsed = parseChain (built.get(), size);

        const auto& counted = parsed.tree[c.countKey];
        EXPECT_EQ (c.block < 0 ? storedInt (counted) : ListValues::intAt (counted, c.block), c.counted);
        EXPECT_EQ (parsed.tree[FxKeys::received], juce::var (1));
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

        const auto& t = parsed.tree;
        EXPECT_EQ (ListValues::intAt (t[FxChainKeys::paramnamelen], 0), c.length);
        EXPECT_EQ (ListValues::textAt (t[FxChainKeys::paramname], 0), c.stored);
        EXPECT_EQ (ListValues::intAt (t[FxChainKeys::paramid], 1), 77);
        EXPECT_EQ (ListValues::textAt (t[FxChainKeys::paramname], 1), "Next");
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
