#include "ProgramBlockTestSupport.h"

#include "constants/ProgramKeys.h"
#include "program/Prog.h"
#include "program/ProgCommon2.h"

using namespace ProgramImages;

namespace
{
class ProgTest : public ProgramBlockTest
{
};

// The seven flags as the Program's tree keeps them.
struct Flags
{
    int mono, porta, global, attporta, legato, kb3, monosamp;
};

Flags flagsIn (const juce::ValueTree& tree)
{
    const auto get = [&tree] (const juce::Identifier& key)
    { return static_cast<int> (tree[key]); };
    return { get (ProgramKeys::monoflag), get (ProgramKeys::portaflag), get (ProgramKeys::globalflag), get (ProgramKeys::attportaflag), get (ProgramKeys::legatoflag), get (ProgramKeys::kb3), get (ProgramKeys::monosampxfadeflag) };
}

bool operator== (const Flags& a, const Flags& b)
{
    return a.mono == b.mono && a.porta == b.porta && a.global == b.global && a.attporta == b.attporta && a.legato == b.legato && a.kb3 == b.kb3 && a.monosamp == b.monosamp;
}

std::ostream& operator<< (std::ostream& os, const Flags& f)
{
    return os << f.mono << f.porta << f.global << f.attporta << f.legato << f.kb3 << f.monosamp;
}

std::vector<BlockFixture> progFixtures()
{
    return { { "flags 00", prog ({ { "flags", 0x00 } }) },
             { "flags 18", prog ({ { "flags", 0x18 } }) },
             { "flags FF", prog ({ { "flags", 0xFF } }) },
             { "flags 20", prog ({ { "flags", 0x20 } }) },
             { "bend down 80", prog ({ { "bendrangedown", 0x80 } }) },
             { "bend down 02", prog ({ { "bendrangedown", 0x02 } }) },
             { "bend down FE", prog ({ { "bendrangedown", 0xFE } }) },
             { "gain FF FE", prog ({ { "outputgain", 0xFFFE } }) },
             { "gain 7F FF", prog ({ { "outputgain", 0x7FFF } }) } };
}

std::vector<BlockFixture> progCommon2Fixtures()
{
    return { { "distinct bytes", progCommon2() },
             { "maps FF FF", progCommon2 ({ { "intonationmap", 0xFFFF }, { "intonationkey", 0xFFFF }, { "tuningmap", 0xFFFF } }) } };
}
} // namespace

TEST_F (ProgTest, EveryFixtureComesBackAsRead)
{
    expectEachFixtureComesBack (factoryOf<Prog>(), progFixtures());
    expectEachFixtureComesBack (factoryOf<ProgCommon2>(), progCommon2Fixtures());
}

TEST_F (ProgTest, EveryPrefixParsesSafely)
{
    expectEveryPrefixParsesSafely (factoryOf<Prog>(), progFixtures());
    expectEveryPrefixParsesSafely (factoryOf<ProgCommon2>(), progCommon2Fixtures());
}

TEST_F (ProgTest, TheFlagsByteIsSevenFlagsInTheProgramTreeAndItsSpareBitKept)
{
    struct Case
    {
        int flags;
        Flags expected;
    };

    // Legato and attack portamento are set while their bits are clear.
    for (const auto& c : { Case { 0x00, { 0, 0, 0, 1, 1, 0, 0 } },
                           Case { 0x18, { 0, 0, 0, 0, 0, 0, 0 } },
                           Case { 0xFF, { 1, 1, 1, 0, 0, 1, 1 } },
                           Case { 0x20, { 0, 0, 0, 1, 1, 0, 0 } },
                           Case { 0x47, { 1, 1, 1, 1, 1, 1, 0 } } })
    {
        SCOPED_TRACE (c.flags);
        Prog block (&programTree);
        parse (block, prog ({ { "flags", c.flags } }).get());
        EXPECT_EQ (flagsIn (programTree), c.expected);
        EXPECT_EQ (emitted (block)[5], c.flags);
    }
}

TEST_F (ProgTest, TheDownwardBendIsNegatedAndTheOutputFieldsSigned)
{
    struct Case
    {
        const char* field;
        int bytes;
        const juce::Identifier& key;
        int stored;
    };

    for (const auto& c : { Case { "bendrangedown", 0x80, ProgramKeys::bendrangedown, -128 },
                           Case { "bendrangedown", 0x02, ProgramKeys::bendrangedown, -2 },
                           Case { "bendrangedown", 0xFE, ProgramKeys::bendrangedown, 2 },
                           Case { "bendrangedown", 0x00, ProgramKeys::bendrangedown, 0 },
                           Case { "outputgain", 0xFFFE, ProgramKeys::outputgain, -2 },
                           Case { "outputgain", 0x7FFF, ProgramKeys::outputgain, 32767 },
                           Case { "outputpan1", 0xC0, ProgramKeys::outputpan1, -64 } })
    {
        SCOPED_TRACE (std::string (c.field) + " " + std::to_string (c.bytes));
        Prog block (&programTree);
        parse (block, prog ({ { c.field, c.bytes } }).get());
        EXPECT_TRUE (programTree[c.key].equalsWithSameType (c.stored));
    }
}

TEST_F (ProgTest, ANeverParsedBlockAndTheControlsEditsAreWrittenByTheirValues)
{
    Prog block (&programTree);
    auto out = emitted (block);
    ASSERT_EQ (out.size(), 29u);
    const auto flagsAt = static_cast<std::size_t> (prog().offsetOf ("flags"));
    EXPECT_EQ (out[flagsAt], 0x18);
    out[flagsAt] = 0;
    EXPECT_EQ (out, std::vector<juce::uint8> (29, 0));

    // The controls write doubles and bools.
    programTree.setProperty (ProgramKeys::legatoflag, false, nullptr);
    programTree.setProperty (ProgramKeys::monoflag, true, nullptr);
    programTree.setProperty (ProgramKeys::bendrangedown, 12.0, nullptr);
    programTree.setProperty (ProgramKeys::outputgain, -2.0, nullptr);
    out = emitted (block);
    EXPECT_EQ (out[flagsAt], 0x19);
    EXPECT_EQ (out[static_cast<std::size_t> (prog().offsetOf ("bendrangedown"))], 0xF4);
    EXPECT_EQ (out[static_cast<std::size_t> (prog().offsetOf ("outputgain"))], 0xFF);
    EXPECT_EQ (out[static_cast<std::size_t> (prog().offsetOf ("outputgain")) + 1], 0xFE);
}

TEST_F (ProgTest, TheSecondCommonBlockKeepsItsBytesByTheirIndexAndItsMapsInTheProgramTree)
{
    ProgCommon2 block (&programTree);
    const auto image = progCommon2 ({ { "intonationmap", 0xFFFF }, { "tuningmap", 5 } });
    parse (block, image.get());

    // The index of a carried byte counts from offset 2.
    struct Carried
    {
        const char* key;
        std::size_t offset;
    };

    for (const auto& c : { Carried { "com2bytes4", 6 }, Carried { "com2bytes43", 45 }, Carried { "com2bytes46", 48 }, Carried { "com2bytes53", 55 } })
        EXPECT_EQ (block.getTree()[c.key], juce::var (image.get()[c.offset])) << c.key;

    EXPECT_FALSE (block.getTree().hasProperty ("com2bytes44"));
    EXPECT_EQ (programTree[ProgramKeys::intonationmap], juce::var (-1));
    EXPECT_EQ (programTree[ProgramKeys::tuningmap], juce::var (5));

    ProgCommon2 fresh (&programTree);
    programTree.removeAllProperties (nullptr);
    EXPECT_EQ (emitted (fresh), std::vector<juce::uint8> (56, 0));
}
