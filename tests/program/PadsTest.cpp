#include "ProgramBlockTestSupport.h"

#include "constants/ProgramKeys.h"
#include "program/Pad16.h"
#include "program/Pads.h"

using namespace ProgramImages;

namespace
{
class PadsTest : public ProgramBlockTest
{
};

FieldValues allPadsFields (juce::int64 value)
{
    FieldValues values { { "padsversmaj", value & 0xFF }, { "padsversmin", value & 0xFF }, { "padsprogram", value }, { "padsauxfxsend", value }, { "padsmode", value } };

    for (int k = 0; k < 8; ++k)
        values["padskeys" + std::to_string (k)] = value & 0xFF;

    return values;
}

std::vector<BlockFixture> pad16Fixtures()
{
    std::vector<BlockFixture> fixtures;

    for (const auto control : { 0xFFFFFFFFll, 3ll, 0ll })
        fixtures.push_back ({ "control " + std::to_string (control), pad16 ({ { "pad16control", control } }) });

    for (const auto channel : { 0xFFFFFFFFll, 0ll, 16ll, 0x7FFFFFFFll })
        fixtures.push_back ({ "channel " + std::to_string (channel), pad16 ({ { "pad16channel", channel } }) });

    fixtures.push_back ({ "note 80", pad16 ({ { "pad16noter2c1", 0x80 } }) });
    return fixtures;
}
} // namespace

TEST_F (PadsTest, EveryFixtureComesBackAsRead)
{
    const std::vector<BlockFixture> padsFixtures { { "distinct", pads() }, { "all FF", pads (allPadsFields (0xFFFFFFFF)) } };
    expectEachFixtureComesBack (factoryOf<Pads>(), padsFixtures);
    expectEveryPrefixParsesSafely (factoryOf<Pads>(), padsFixtures);
    expectEachFixtureComesBack (factoryOf<Pad16>(), pad16Fixtures());
    expectEveryPrefixParsesSafely (factoryOf<Pad16>(), pad16Fixtures());
}

TEST_F (PadsTest, ThePadsBlockReadsItsWordsSignedAndItsBytesUnsigned)
{
    Pads block;
    parse (block, pads (allPadsFields (0xFFFFFFFF)).get());

    for (const auto* key : { "padsversmaj", "padsversmin", "padskeys0", "padskeys7" })
        EXPECT_TRUE (block.getTree()[key].equalsWithSameType (255)) << key;

    for (const auto* key : { "padsprogram", "padsauxfxsend", "padsmode" })
        EXPECT_TRUE (block.getTree()[key].equalsWithSameType (-1)) << key;

    Pads fresh;
    EXPECT_EQ (emitted (fresh), std::vector<juce::uint8> (22, 0));
}

TEST_F (PadsTest, TheControlAndChannelAreKeptAsTheProgramShowsThemAndReturnAsRead)
{
    struct Case
    {
        const char* field;
        juce::int64 bits;
        const juce::Identifier& key;
        int stored;
    };

    for (const auto& c : { Case { "pad16control", 0xFFFFFFFF, ProgramKeys::pad16control, 3 },
                           Case { "pad16control", 3, ProgramKeys::pad16control, 3 },
                           Case { "pad16control", 0, ProgramKeys::pad16control, 0 },
                           Case { "pad16channel", 0xFFFFFFFF, ProgramKeys::pad16channel, 0 },
                           Case { "pad16channel", 0, ProgramKeys::pad16channel, 1 },
                           Case { "pad16channel", 16, ProgramKeys::pad16channel, 17 },
                           Case { "pad16channel", 0x7FFFFFFF, ProgramKeys::pad16channel, std::numeric_limits<int>::min() } })
    {
        SCOPED_TRACE (std::string (c.field) + " " + std::to_string (c.bits));
        Pad16 block (&programTree);
        const auto image = pad16 ({ { c.field, c.bits } });
        parse (block, image.get());
        EXPECT_TRUE (programTree[c.key].equalsWithSameType (c.stored));

        const auto at = static_cast<std::size_t> (image.offsetOf (c.field));
        const auto out = emitted (block);
        EXPECT_EQ (hex ({ out.begin() + static_cast<long> (at), out.begin() + static_cast<long> (at) + 4 }),
                   hex ({ image.get().begin() + static_cast<long> (at), image.get().begin() + static_cast<long> (at) + 4 }));
    }
}

TEST_F (PadsTest, AChangedControlOrChannelIsWrittenByItsRule)
{
    Pad16 block (&programTree);
    const auto image = pad16 ({ { "pad16control", 3 }, { "pad16channel", 4 } });
    parse (block, image.get());
    const auto controlAt = static_cast<long> (image.offsetOf ("pad16control"));
    const auto channelAt = static_cast<long> (image.offsetOf ("pad16channel"));

    const auto fieldsOf = [&block, controlAt, channelAt]
    {
        const auto out = emitted (block);
        return hex ({ out.begin() + controlAt, out.begin() + controlAt + 4 }) + " | " + hex ({ out.begin() + channelAt, out.begin() + channelAt + 4 });
    };

    // "Switches" is written as the instrument's own form once the user chose it.
    programTree.setProperty (ProgramKeys::pad16control, 1.0, nullptr);
    programTree.setProperty (ProgramKeys::pad16channel, 0.0, nullptr);
    EXPECT_EQ (fieldsOf(), "00 00 00 01 | FF FF FF FF");
    programTree.setProperty (ProgramKeys::pad16control, 2, nullptr);
    EXPECT_EQ (fieldsOf(), "00 00 00 02 | FF FF FF FF");

    Pad16 fresh (&programTree);
    programTree.removeAllProperties (nullptr);
    programTree.setProperty (ProgramKeys::pad16control, 3, nullptr);
    EXPECT_EQ (hex (emitted (fresh)).substring (36, 47), "FF FF FF FF");
}

TEST_F (PadsTest, ThePadBytesAreKeptByPadAndColumn)
{
    Pad16 block (&programTree);
    const auto image = pad16 ({ { "pad16noter2c1", 0x80 } });
    parse (block, image.get());
    EXPECT_EQ (image.get()[41], 0x80);
    EXPECT_TRUE (block.getTree()["pad16noter2c1"].equalsWithSameType (128));

    // Never parsed: zeros, but for the channel, which is kept one up.
    Pad16 fresh (&programTree);
    programTree.removeAllProperties (nullptr);
    auto expected = std::vector<juce::uint8> (296, 0);
    std::fill (expected.begin() + 20, expected.begin() + 24, juce::uint8 (0xFF));
    EXPECT_EQ (emitted (fresh), expected);
}
