#include "FxTestSupport.h"

#include "effects/FxLayouts.h"

#include <map>

namespace
{
using Values = std::map<juce::String, int>;

// Every property of the tree but the request and receive flags, which the tests of edits
// and requests cover.
Values recordKeysOf (const juce::ValueTree& tree)
{
    Values values;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto key = tree.getPropertyName (i);

        if (key != FxKeys::requested && key != FxKeys::received)
        {
            EXPECT_TRUE (tree[key].isInt()) << key.toString();
            values[key.toString()] = tree[key];
        }
    }

    return values;
}

const FxRecord sampleRecord { 2, 3, 0x40, 0x07, 12, 0x85, 0x10, 1, 2, 7, 8 };
} // namespace

class FxRecordTest : public FxTest
{
};

TEST_F (FxRecordTest, EachSlotKindKeepsEachFieldInItsTreeAndWritesItBack)
{
    struct Case
    {
        int slot;
        Values own, owner;
    };

    const Values header { { "fxbversmaj", 2 }, { "fxbversmin", 3 }, { "fxbtag", 0x40 }, { "fxbflags", 7 }, { "fxbchainid", 12 } };
    const auto with = [] (Values values, const Values& more)
    {
        values.insert (more.begin(), more.end());
        return values;
    };

    // An insert record splits its aux bytes into send and pre/post in the owner's tree; an
    // aux record keeps the whole bytes in its own.
    const Values insertSettings { { "fxbtypeaux1", 1 }, { "fxbtypeaux2", 1 }, { "fxbaux1send", 5 }, { "prepost1", 1 }, { "fxbaux2send", 0x10 }, { "prepost2", 0 }, { "lyrfxmode", 1 }, { "otherlyrix", 2 }, { "mod1", 7 }, { "mod2", 8 } };
    const Values auxSettings { { "fxbtypeaux1", 1 }, { "fxbtypeaux2", 1 }, { "fxbaux1send", 0x85 }, { "fxbaux2send", 0x10 }, { "lyrfxmode", 1 }, { "otherlyrix", 2 }, { "mod1", 7 }, { "mod2", 8 } };

    for (const auto& c : { Case { 0, with (header, { { "fxboutput", 1 } }), insertSettings },
                           Case { 1, with (header, with (auxSettings, { { "fxboutput", 1 } })), {} },
                           Case { 3, header, with (insertSettings, { { "fxboutput", 1 } }) } })
    {
        SCOPED_TRACE ("slot " + std::to_string (c.slot));
        owner = juce::ValueTree ("modeltype");
        auto fxb = makeSlot (c.slot);
        // The record stands after other bytes, as in a Program.
        ImageBuilder image;
        image.fill ("before", 5, 0xEE).append ("record", sampleRecord.build());
        int pos = image.offsetOf ("record.fxbversmaj");
        protocolReady = false;
        fxb->parseMyObject (ImageView (image.get()), pos);

        EXPECT_EQ (pos, 5 + FxLayouts::recordSize);
        EXPECT_EQ (recordKeysOf (fxb->getTree()), c.own);
        EXPECT_EQ (recordKeysOf (owner), c.owner);
        EXPECT_EQ (hex (emitted (*fxb)), hex (sampleRecord.bytes()));
    }
}

TEST_F (FxRecordTest, UnusedFlagBitsAreDroppedAndTheChainKeepsItsSixteenBits)
{
    for (const int slot : { 0, 1, 3 })
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));
        auto fxb = makeSlot (slot);
        auto record = sampleRecord;
        record.flags = 0xF9;
        record.chain = 0x8001;
        parse (*fxb, record.bytes());
        pumpMessages();

        EXPECT_EQ (fxb->getTree()[FxKeys::fxbflags], juce::var (249));
        EXPECT_EQ (fxb->getTree()[FxKeys::fxbchainid], juce::var (-32767));

        record.flags = 0x01;
        EXPECT_EQ (hex (emitted (*fxb)), hex (record.bytes()));
    }
}
