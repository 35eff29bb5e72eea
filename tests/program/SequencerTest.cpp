#include "ProgramBlockTestSupport.h"

#include "program/Arp.h"
#include "program/CCSeq.h"
#include "protocol/ListValues.h"

using namespace ProgramImages;

namespace
{
class SequencerTest : public ProgramBlockTest
{
};

SequencerRow rowOf (int numSteps, int unkmaj = 0)
{
    SequencerRow row;
    row.values["arprowunkmaj"] = unkmaj;

    for (int i = 0; i < numSteps; ++i)
        row.steps.push_back (static_cast<juce::uint8> (0x40 + i));

    return row;
}

// A row whose count says five steps that it does not carry.
SequencerRow uncarriedRow()
{
    SequencerRow row;
    row.arpwownsteps = 5;
    return row;
}

ProgramImages::Arp arpWith (int stepSequencer, SequencerRow note, SequencerRow vel = {}, SequencerRow dur = {}, SequencerRow beat = {})
{
    ProgramImages::Arp block;
    block.values["seqstepseqon"] = stepSequencer;
    block.note = std::move (note);
    block.vel = std::move (vel);
    block.dur = std::move (dur);
    block.beat = std::move (beat);
    return block;
}

std::vector<BlockFixture> arpFixtures()
{
    ProgramImages::Arp version3;
    version3.values["arpversmaj"] = 3;

    ProgramImages::Arp signedFields;

    for (const auto* key : { "arpegvelpattern", "arpegnsynctozonerel", "seqdurpattern", "seqshiftpattern" })
        signedFields.values[key] = 0xFFFE;

    signedFields.values["arpseqlen"] = 0xFFFFFFFE;

    return { { "steps by the step sequencer", arp (arpWith (1, rowOf (3), rowOf (1), {}, rowOf (2))) },
             { "steps by the rows", arp (arpWith (0, rowOf (4, 1), uncarriedRow(), rowOf (2, 2))) },
             { "counts without steps", arp (arpWith (0, uncarriedRow(), uncarriedRow(), uncarriedRow(), uncarriedRow())) },
             { "count 0", arp (arpWith (1, rowOf (0), rowOf (0, 1))) },
             { "version 3", arp (version3) },
             { "signed fields FF FE", arp (signedFields) } };
}

std::vector<BlockFixture> ccSeqFixtures()
{
    return { { "0 steps", ccSeq ({ {}, 0, std::nullopt }) },
             { "16 steps", ccSeq ({ {}, 16, std::nullopt }) },
             { "count 80000000", ccSeq ({ {}, 0, 0x80000000 }) },
             { "fields FF FF FF FE", ccSeq ({ { { "ccseqtempo", 0xFFFFFFFE }, { "ccrowrfu43", 0xFFFFFFFE } }, 1, std::nullopt }) } };
}

int intAt (const std::vector<juce::uint8>& image, int offset)
{
    return static_cast<int> (readInt32 (ImageView (image), offset));
}
} // namespace

TEST_F (SequencerTest, EveryFixtureComesBackAsRead)
{
    expectEachFixtureComesBack (factoryOf<::Arp>(), arpFixtures());
    expectEachFixtureComesBack (factoryOf<::CCSeq>(), ccSeqFixtures());
}

TEST_F (SequencerTest, EveryPrefixParsesSafely)
{
    expectEveryPrefixParsesSafely (factoryOf<::Arp>(), arpFixtures());
    expectEveryPrefixParsesSafely (factoryOf<::CCSeq>(), ccSeqFixtures());
}

TEST_F (SequencerTest, ARowCarriesItsStepsWhenTheSequencerOrTheRowSaysSo)
{
    struct Case
    {
        const char* name;
        ProgramImages::Arp block;
        int noteSteps; // step values stored for the note row
        int size;
    };

    for (auto& c : { Case { "sequencer on", arpWith (1, rowOf (5)), 5, 79 },
                     Case { "row's own flag", arpWith (0, rowOf (5, 1)), 5, 79 },
                     Case { "neither", arpWith (0, uncarriedRow()), 0, 74 },
                     Case { "count 0", arpWith (1, rowOf (0, 1)), 0, 74 } })
    {
        SCOPED_TRACE (c.name);
        ::Arp block;
        const auto image = arp (c.block);
        ASSERT_EQ (image.size(), c.size);
        EXPECT_EQ (parse (block, image.get()), c.size);
        EXPECT_EQ (ListValues::numBytesOf (block.getTree()["notearprowvalue"]), c.noteSteps);

        // The next row starts right after the steps that were carried.
        EXPECT_EQ (block.getTree()["velarprowversmaj"], juce::var (image.get()[static_cast<std::size_t> (image.offsetOf ("velarprowversmaj"))]));
    }
}

TEST_F (SequencerTest, TheArpeggiatorsLayoutsAndStoredForms)
{
    ::Arp block;
    ProgramImages::Arp version3;
    version3.values = { { "arpversmaj", 3 }, { "arpversmin", 7 } };
    EXPECT_EQ (parse (block, arp (version3).get()), 34);
    EXPECT_EQ (block.getTree()["arpversmaj"], juce::var (3));
    EXPECT_EQ (block.getTree()["arpegversmaj"], juce::var (3));
    EXPECT_EQ (block.getTree()["arpversmin"], juce::var (7));
    EXPECT_EQ (block.getTree()["arpegversmin"], juce::var (7));
    EXPECT_FALSE (block.getTree().hasProperty ("seqstepseqon"));

    ::Arp counts;
    auto wide = arpWith (0, uncarriedRow());
    wide.note.arpwownsteps = 0xFFFF;
    wide.values["arpegvelpattern"] = 0xFFFE;
    parse (counts, arp (wide).get());
    EXPECT_EQ (counts.getTree()["notearpwownsteps"], juce::var (65535));
    EXPECT_EQ (counts.getTree()["arpegvelpattern"], juce::var (-2));

    ::Arp fresh;
    EXPECT_EQ (emitted (fresh), std::vector<juce::uint8> (74, 0));
}

TEST_F (SequencerTest, TheCcSequencersRowsFollowItsStepCount)
{
    struct Case
    {
        int stepsPerRow;
        juce::int64 count;
        int size;
    };

    for (const auto& c : { Case { 0, 0, 228 }, Case { 16, 16, 484 }, Case { 0, 0x80000000, 228 }, Case { 0, 0xFFFFFFFF, 228 } })
    {
        SCOPED_TRACE (c.count);
        ::CCSeq block;
        const auto image = ccSeq ({ {}, c.stepsPerRow, c.count }).get();
        EXPECT_EQ (parse (block, image), c.size);
        EXPECT_EQ (block.getTree()["ccseqnumsteps"], juce::var (static_cast<int> (c.count)));

        const auto rowLength = 44 + 4 * c.stepsPerRow;
        EXPECT_EQ (block.getTree()["ccrowenabled1"], juce::var (intAt (image, 52 + rowLength)));
        EXPECT_EQ (block.getTree()["ccrowrfu43"], juce::var (intAt (image, 52 + 3 * rowLength + 40)));
    }

    // Row 1 at 160, its first step at 204.
    ::CCSeq block;
    const auto image = ccSeq ({ {}, 16, std::nullopt }).get();
    parse (block, image);
    EXPECT_EQ (block.getTree()["ccrowenabled1"], juce::var (intAt (image, 160)));
    const auto& steps = block.getTree()["ccrowstep1"];
    ASSERT_EQ (ListValues::numBytesOf (steps), 16 * 4);
    EXPECT_EQ (ListValues::byteAt (steps, 0), image[204]);
    EXPECT_EQ (ListValues::byteAt (steps, 63), image[204 + 63]);

    ::CCSeq fresh;
    EXPECT_EQ (emitted (fresh), std::vector<juce::uint8> (228, 0));
}

TEST_F (SequencerTest, ACountBeyondTheImageIsCutToTheStepsThere)
{
    // 300 bytes: the note row's count says 65535, the CC sequencer's 0x7FFFFFFF.
    auto noteRow = rowOf (250);
    noteRow.arpwownsteps = 0xFFFF;
    auto arpImage = arp (arpWith (1, noteRow)).get();
    const auto noteStepsAt = arp (arpWith (1, noteRow)).offsetOf ("notearprowvalue");
    arpImage.resize (300);

    ::Arp arpBlock;
    parse (arpBlock, arpImage);
    EXPECT_EQ (arpBlock.getTree()["notearpwownsteps"], juce::var (300 - noteStepsAt));
    EXPECT_FALSE (arpBlock.getTree().hasProperty ("velarprowvalue"));
    EXPECT_EQ (emitted (arpBlock).size(), 74u + static_cast<std::size_t> (300 - noteStepsAt));

    auto ccImage = ccSeq ({ {}, 10, 0x7FFFFFFF }).get();
    ccImage.resize (300);
    ::CCSeq ccBlock;
    parse (ccBlock, ccImage);
    EXPECT_EQ (ccBlock.getTree()["ccseqnumsteps"], juce::var ((300 - 228) / 16));
    EXPECT_LE (emitted (ccBlock).size(), 300u);
}
