#include "ProgramBlockTestSupport.h"

#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "effects/FxBuilders.h"
#include "effects/FxKeys.h"
#include "program/ProgCommon.h"
#include "protocol/LiveEdit.h"

using namespace ProgramImages;

namespace
{
BlockFactory progCommonFactory()
{
    return [] (juce::ValueTree& programTree) -> std::unique_ptr<KBase>
    { return std::make_unique<ProgCommon> (&programTree, nullptr); };
}

CommonHeader headerWith (std::vector<juce::uint8> keywords, std::optional<int> keywordlen = std::nullopt)
{
    CommonHeader header;
    header.keywords = std::move (keywords);
    header.keywordlen = keywordlen;
    return header;
}

std::vector<BlockFixture> progCommonFixtures()
{
    CommonHeader innerZero;
    innerZero.comheader = { 'P', 0, 'G' };

    CommonHeader noSong;
    noSong.values["songid"] = 0xFFFF;

    return { { "keywords 1", progCommon (headerWith ({ 0 })) },
             { "keywords abc in 8", progCommon (headerWith (textBytes ("abc", 8))) },
             { "keywords 19", progCommon (headerWith (textBytes ("warm strings pad", 19))) },
             { "keywords 0", progCommon (headerWith ({})) },
             { "keywords -1", progCommon (headerWith ({}, -1)) },
             { "keywords ab 0 cd 0", progCommon (headerWith ({ 'a', 'b', 0, 'c', 'd', 0 })) },
             { "keywords without their zero", progCommon (headerWith (textBytes ("abcd", 4))) },
             { "comheader with a zero", progCommon (innerZero) },
             { "song FF FF", progCommon (noSong) } };
}

// Every live edit sent so far, as one run of bytes.
juce::String sentControlChanges (const CapturingMidiOutput::Log& log)
{
    std::vector<juce::uint8> bytes;

    for (const auto& message : log.channelMessages())
        bytes.insert (bytes.end(), message.begin(), message.end());

    return hex (bytes);
}

class ProgCommonTest : public ProgramBlockTest
{
protected:
    // The program FX as the Program reads them: with the protocol not ready.
    void parseProgramFx (const FxRecord& insert, const FxRecord& aux1 = {}, const FxRecord& aux2 = {})
    {
        ImageBuilder image;
        image.append ("slot0", insert.build()).append ("slot1", aux1.build()).append ("slot2", aux2.build()).fill ("rfu", 16, 0x5A);
        protocolReady = false;
        int pos = 0;
        common.parseProgramFx (ImageView (image.get()), pos);
        protocolReady = true;
        EXPECT_EQ (pos, 52);
        resetLiveEditAddress();
        log->clear();
    }

    KComboBox& auxCombo (int slot, const juce::Identifier& key) { return common.getFxSlot (slot).getOwnerControls().combo (key)->getCombo(); }
    KDial& sendDial (int slot, const juce::Identifier& key) { return common.getFxSlot (slot).getOwnerControls().dial (key)->getDial(); }

    TestObject program { ObjectType::Program };
    ProgCommon common { &programTree, &program };
};
} // namespace

TEST_F (ProgCommonTest, EveryFixtureComesBackAsRead)
{
    expectEachFixtureComesBack (progCommonFactory(), progCommonFixtures());
}

TEST_F (ProgCommonTest, EveryPrefixParsesSafely)
{
    expectEveryPrefixParsesSafely (progCommonFactory(), progCommonFixtures());
}

TEST_F (ProgCommonTest, TheKeywordFieldIsAsLongAsItsCountAndTheProgBlockFollowsIt)
{
    struct Case
    {
        const char* name;
        CommonHeader header;
        const char* keywords;
        int progAt;
    };

    for (const auto& c : { Case { "1", headerWith ({ 0 }), "", 13 },
                           Case { "abc in 8", headerWith (textBytes ("abc", 8)), "abc", 20 },
                           Case { "19", headerWith (textBytes ("warm strings pad", 19)), "warm strings pad", 31 },
                           Case { "0", headerWith ({}), "", 12 },
                           Case { "-1", headerWith ({}, -1), "", 12 },
                           Case { "ab 0 cd 0", headerWith ({ 'a', 'b', 0, 'c', 'd', 0 }), "ab", 18 },
                           Case { "last byte not zero", headerWith (textBytes ("abcd", 4)), "abc", 16 } })
    {
        SCOPED_TRACE (c.name);
        juce::ValueTree ownProgramTree ("model");
        ProgCommon block (&ownProgramTree, nullptr);
        const auto image = progCommon (c.header).get();
        EXPECT_EQ (parse (block, image), c.progAt + 29);
        EXPECT_EQ (block.getTree()["keywords"].toString(), c.keywords);
        EXPECT_EQ (block.getProg().getTree()["progversmaj"], juce::var (image[static_cast<std::size_t> (c.progAt)]));
    }
}

TEST_F (ProgCommonTest, TheHeaderKeepsItsTextAndNumbersWhereTheProgramShowsThem)
{
    CommonHeader header;
    header.comheader = { 'P', 0, 'G' };
    header.values = { { "category", 3 }, { "subcategory", 200 }, { "songid", 0xFFFF } };
    const auto image = progCommon (header).get();
    parse (common, image);

    EXPECT_EQ (common.getTree()["comheader"].toString(), "P");
    EXPECT_TRUE (programTree[ProgramKeys::category].equalsWithSameType (3));
    EXPECT_TRUE (programTree[ProgramKeys::subcategory].equalsWithSameType (200));
    EXPECT_TRUE (programTree[ProgramKeys::songid].equalsWithSameType (-1));
    EXPECT_EQ (hex (emitted (common)), hex (image));

    // A header that was never read: zeros, and the Prog block with its two inverted flags.
    juce::ValueTree freshTree ("model");
    ProgCommon fresh (&freshTree, nullptr);
    auto expected = std::vector<juce::uint8> (41, 0);
    expected[12 + static_cast<std::size_t> (prog().offsetOf ("flags"))] = 0x18;
    EXPECT_EQ (emitted (fresh), expected);
}

TEST_F (ProgCommonTest, AKeywordCountBeyondTheImageIsCutToTheBytesThere)
{
    auto image = progCommon (headerWith (textBytes ("long", 400), 32767)).get();
    image.resize (300);
    parse (common, image);
    EXPECT_EQ (common.getTree()["keywordlen"], juce::var (300 - 12));
    EXPECT_EQ (emitted (common).size(), 300u + 29u);
}

TEST_F (ProgCommonTest, TheProgramFxComeBackAsRead)
{
    ImageBuilder image;
    image.append ("slot0", FxRecord { 1, 2, 3, 0x07, 0x1234, 0x85, 0x7F, 2, 5, 9, 11 }.build())
        .append ("slot1", FxRecord { 1, 0, 0, 0x02, 12, 0x90, 0x10, 1, 2, 3, 4 }.build())
        .append ("slot2", FxRecord { 1, 0, 0, 0x04, 0x8001, 0x01, 0xFF, 0, 0, 0, 0 }.build())
        .fill ("rfu", 16, 0xA5);
    int pos = 0;
    common.parseProgramFx (ImageView (image.get()), pos);
    EXPECT_EQ (pos, 52);
    EXPECT_EQ (common.getTree()["rfu15"], juce::var (0xA5));

    std::vector<juce::uint8> out;
    common.emitProgramFx (out);
    EXPECT_EQ (hex (out), hex (image.get()));
}

TEST_F (ProgCommonTest, PreOnAux2SendsItsSwitchWithTheSendLevel)
{
    FxRecord insert;
    insert.aux2 = 100;
    parseProgramFx (insert);

    auxCombo (2, FxKeys::prepost2).chooseItem (2);
    EXPECT_EQ (sentControlChanges (*log), "B0 6E 01 B0 6F 00 B0 70 05 B0 71 00 B0 72 03 B0 76 41 B0 77 64");
    EXPECT_EQ (common.getTree()[FxKeys::prepost2], juce::var (1));
}

TEST_F (ProgCommonTest, AnAuxTypeReRangesItsSendAndSendsTheOutputWithBothTypes)
{
    FxRecord insert;
    insert.flags = 0x05; // output B, aux 2 in %
    insert.aux1 = 110;
    parseProgramFx (insert);

    auto& send = sendDial (1, FxKeys::fxbaux1send);
    EXPECT_EQ (send.getMaximum(), 120.0);
    EXPECT_EQ (send.getTextFromValue (send.getValue()), "14dB");

    auxCombo (1, FxKeys::fxbtypeaux1).chooseItem (2);
    EXPECT_EQ (sentControlChanges (*log), "B0 6E 01 B0 6F 00 B0 70 05 B0 71 00 B0 72 00 B0 76 40 B0 77 07");
    EXPECT_EQ (send.getMaximum(), 100.0);
    EXPECT_EQ (send.getTextFromValue (send.getValue()), "100%");

    // Back in dB the same byte shows as before.
    log->clear();
    auxCombo (1, FxKeys::fxbtypeaux1).chooseItem (1);
    EXPECT_EQ (sentControlChanges (*log), "B0 76 40 B0 77 05");
    EXPECT_EQ (send.getTextFromValue (send.getValue()), "14dB");
    EXPECT_TRUE (common.getTree()[FxKeys::fxbaux1send].equalsWithSameType (110));
}

TEST_F (ProgCommonTest, ModulationSourcesGoToParameters6And7)
{
    parseProgramFx ({});
    const auto source = layerControlSourceIds[3];

    auxCombo (1, FxKeys::mod1).chooseItem (source + 1);
    EXPECT_EQ (common.getTree()[FxKeys::mod1], juce::var (source));
    const auto value = source + 8192;
    const auto valueBytes = hex (std::vector<juce::uint8> { 0xB0, 118, static_cast<juce::uint8> (value >> 7), 0xB0, 119, static_cast<juce::uint8> (value & 0x7F) });
    EXPECT_EQ (sentControlChanges (*log), "B0 6E 01 B0 6F 00 B0 70 05 B0 71 00 B0 72 06 " + valueBytes);

    log->clear();
    auxCombo (2, FxKeys::mod2).chooseItem (source + 1);
    EXPECT_EQ (sentControlChanges (*log), "B0 72 07 " + valueBytes);
}

TEST_F (ProgCommonTest, NothingIsSentWhileTheProtocolIsNotReady)
{
    FxRecord insert;
    insert.flags = 0x02;
    parseProgramFx (insert);
    EXPECT_EQ (sendDial (1, FxKeys::fxbaux1send).getMaximum(), 100.0);

    protocolReady = false;
    auxCombo (1, FxKeys::fxbtypeaux1).chooseItem (1);
    auxCombo (2, FxKeys::prepost2).chooseItem (2);
    auxCombo (1, FxKeys::mod1).chooseItem (layerControlSourceIds[2] + 1);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (sendDial (1, FxKeys::fxbaux1send).getMaximum(), 120.0);
}

TEST_F (ProgCommonTest, AChainReceivedForAnAuxSlotReachesTheProgramAs34)
{
    FxChain chain;
    chain.parameters = { { 5, 0, "Wet" } };
    int pos = 0;
    common.getFxSlot (1).getChainData().parseMyObject (ImageView (chain.bytes()), pos);

    EXPECT_EQ (common.getTree()[FxKeys::received], juce::var (2));
    EXPECT_EQ (programTree[ProgramKeys::received], juce::var (34));
}
