#include "controls/TableBlock.h"
#include "ControlTestSupport.h"
#include "support/ProtocolFixture.h"

namespace
{
const std::vector<juce::String> modes { "Normal", "Hold", "Rpt" };

namespace Keys
{
    const juce::Identifier pitch { "pitch" };
    const juce::Identifier mode { "mode" };
    const juce::Identifier mono { "mono" };
} // namespace Keys

// A block of three bytes: a signed dial, a combo and a toggle, sending at (2, 3, 4, 1, p).
class SampleBlock : public TableBlock
{
public:
    SampleBlock()
    {
        controls.addAll ({ { Binding::Kind::knob, Keys::pitch, "Pitch", -128, 127, nullptr, nullptr, " ST", 0, 5, ReadAs::int8 },
                           { Binding::Kind::combo, Keys::mode, "Mode", 0, 0, &modes, nullptr, "", 0, 1 },
                           { Binding::Kind::toggle, Keys::mono, "Mono" } },
                         tree.get(),
                         *this);
    }

    const BlockLayout* getLayout() const override
    {
        static const BlockLayout layout { Fields::plain (FieldType::s8, Keys::pitch),
                                          Fields::plain (FieldType::u8, Keys::mode),
                                          Fields::plain (FieldType::u8, Keys::mono) };
        return &layout;
    }

    LiveEditAddress getLiveEditAddress() const override { return { 2, 3, 4, 1 }; }
};

class TableBlockTest : public ProtocolTest
{
};
} // namespace

TEST_F (TableBlockTest, ParsingShowsEveryControlAndSendsNothing)
{
    SampleBlock block;
    const auto image = bytesFromHex ("FE 02 01");
    int pos = 0;
    protocolReady = false;
    block.parseMyObject (ImageView (image), pos);
    protocolReady = true;
    pumpMessages();

    EXPECT_EQ (pos, 3);
    EXPECT_EQ (block.getControls().dial ("pitch")->getDial().getValue(), -2.0);
    EXPECT_EQ (block.getControls().combo ("mode")->getCombo().getText(), "Rpt");
    EXPECT_TRUE (block.getControls().toggle ("mono")->getToggleState());
    EXPECT_TRUE (log->messages.empty());
    EXPECT_TRUE (block.getTree()["pitch"].equalsWithSameType (-2));

    std::vector<juce::uint8> out;
    block.emitMyObject (out);
    EXPECT_EQ (hex (out), "FE 02 01");
}

TEST_F (TableBlockTest, AUsersChoiceSendsItsLiveEditAtTheBlocksAddress)
{
    SampleBlock block;
    protocolReady = true;
    block.getControls().combo ("mode")->getCombo().chooseItem (2);
    EXPECT_TRUE (block.getTree()["mode"].equalsWithSameType (1));

    std::vector<std::vector<juce::uint8>> expected { { 0xB0, 110, 2 }, { 0xB0, 111, 3 }, { 0xB0, 112, 4 }, { 0xB0, 113, 1 }, { 0xB0, 114, 1 }, { 0xB0, 118, 0x40 }, { 0xB0, 119, 1 } };
    EXPECT_EQ (log->channelMessages(), expected);

    // A value read as a signed byte: 0xFE is -2; a key without a parameter sends nothing.
    log->clear();
    block.getTree().setProperty ("pitch", 254.0, nullptr);
    block.getTree().setProperty ("mono", true, nullptr);
    expected = { { 0xB0, 114, 5 }, { 0xB0, 118, 0x3F }, { 0xB0, 119, 0x7E } };
    EXPECT_EQ (log->channelMessages(), expected);
    EXPECT_EQ (block.getControls().dial ("pitch")->getDial().getValue(), -2.0);
}

TEST_F (TableBlockTest, ARowCanSendAtABlockAndInstanceOfItsOwnAndShowingAloneSendsNothing)
{
    SampleBlock block;
    auto& bindings = block.getControls().getBindings();
    bindings.find ("mode")->block = 9;
    bindings.find ("mode")->instance = 4;
    protocolReady = true;
    block.getControls().combo ("mode")->getCombo().chooseItem (3);

    const std::vector<std::vector<juce::uint8>> expected { { 0xB0, 110, 2 }, { 0xB0, 111, 3 }, { 0xB0, 112, 9 }, { 0xB0, 113, 4 }, { 0xB0, 114, 1 }, { 0xB0, 118, 0x40 }, { 0xB0, 119, 2 } };
    EXPECT_EQ (log->channelMessages(), expected);

    log->clear();
    int actions = 0;
    bindings.find ("pitch")->action = [&actions] (KBase&, int)
    { ++actions; };
    juce::ValueTree other ("modeltype");
    other.setProperty ("pitch", 0xFD, nullptr);
    const RowContext context { block, {}, {}, nullptr };
    EXPECT_TRUE (bindings.show (other, "pitch", context));
    EXPECT_FALSE (bindings.show (other, "unbound", context));
    EXPECT_EQ (block.getControls().dial ("pitch")->getDial().getValue(), -3.0);
    EXPECT_EQ (actions, 1);
    EXPECT_TRUE (log->messages.empty());
}

namespace
{
namespace PackedKeys
{
    const juce::Identifier flags { "flags" };
    const juce::Identifier mono { "mono" };
    const juce::Identifier mode { "mode" };
    const juce::Identifier reverse { "reverse" };
    const juce::Identifier down { "down" };
    const juce::Identifier looptype { "looptype" };
    const juce::Identifier loops { "loops" };
    const juce::Identifier level { "level" };
} // namespace PackedKeys

const ValueCodec negated {
    [] (juce::uint32 bits)
    { return -static_cast<int> (static_cast<juce::int8> (static_cast<juce::uint8> (bits))); },
    [] (int stored)
    { return 0u - static_cast<juce::uint32> (stored); }
};

/* Three packed bytes: a flags byte kept whole as read, with a switch, a two-bit mode and a
   bit only the image writes; a negated byte; a loop byte whose count lives in the owner's
   tree. Its rows send at (2, 3, 4, 1, p). */
class PackedBlock : public TableBlock
{
public:
    PackedBlock()
    {
        using Kind = Binding::Kind;
        static const std::vector<Binding> companions { Binding { Kind::none, PackedKeys::looptype }.readAs (ReadAs::int8).sentIn (-1, 10) };
        auto& bindings = controls.getBindings();

        Binding mode { Kind::none, PackedKeys::mode };
        mode.keepsBits = true;
        bindings.bind (mode.sentIn (-1, 8).sentAs (SendAs::keptField));

        Binding down { Kind::none, PackedKeys::down };
        down.sentAfter = &companions;
        bindings.bind (down.sentIn (-1, 9).sentAs (SendAs::coded));

        Binding reverse { Kind::none, PackedKeys::reverse };
        reverse.controller = 85;
        bindings.bind (reverse.sentAs (SendAs::onOff));
    }

    const BlockLayout* getLayout() const override
    {
        using namespace Fields;
        static const BlockLayout layout {
            split (FieldType::u8, { notWrittenBack (bits (0, 8, PackedKeys::flags)), bit (0, PackedKeys::mono, TreeRole::own, &Codecs::nonZeroBit), bits (1, 2, PackedKeys::mode), writtenOnly (bit (7, PackedKeys::reverse, TreeRole::own, &Codecs::nonZeroBit)) }),
            plain (FieldType::u8, PackedKeys::down, TreeRole::own, &negated),
            split (FieldType::u8, { bits (0, 3, PackedKeys::looptype), bits (3, 5, PackedKeys::loops, TreeRole::owner) }),
        };
        return &layout;
    }

    BlockTrees getTrees() override { return { tree.get(), &owner, nullptr }; }
    LiveEditAddress getLiveEditAddress() const override { return { 2, 3, 4, 1 }; }
    RowContext context() { return rowContext(); }

    juce::ValueTree owner { "owner" };
};

juce::String sentBytes (const CapturingMidiOutput::Log& log)
{
    std::vector<juce::uint8> all;

    for (const auto& message : log.channelMessages())
        all.insert (all.end(), message.begin(), message.end());

    return hex (all);
}

PackedBlock& receivedPackedBlock (PackedBlock& block)
{
    const auto image = bytesFromHex ("C1 FE 2B");
    int pos = 0;
    protocolReady = false;
    block.parseMyObject (ImageView (image), pos);
    protocolReady = true;
    return block;
}
} // namespace

/* Every rule of the vocabulary, with literal values; the packed ones take their bits from
   the block's layout and trees as received ("C1 FE 2B": flags 0xC1, down 2, loop type 3 with
   5 loops in the owner's tree). */
TEST_F (TableBlockTest, EachSentRuleGivesItsValue)
{
    PackedBlock block;
    receivedPackedBlock (block);
    block.getTree().setProperty (PackedKeys::reverse, 1, nullptr);

    const std::vector<int> steps { 5, 6, 7 };
    const std::vector<int> order { 66, 0, 64, 4 };

    struct Case
    {
        SendAs rule;
        const juce::Identifier& key;
        int value;
        int sent;
    };

    const Case cases[] {
        { SendAs::value, PackedKeys::level, 7, 7 },
        { SendAs::plusOne, PackedKeys::level, 32767, -32768 },
        { SendAs::minusOne, PackedKeys::level, 0, -1 },
        { SendAs::signed16, PackedKeys::level, 0xFFFF, -1 },
        { SendAs::signedByte, PackedKeys::level, 200, -56 },
        { SendAs::onOff, PackedKeys::level, 256, 127 },
        { SendAs::onOff, PackedKeys::level, 0, 0 },
        { SendAs::noneAsZero, PackedKeys::level, -1, 0 },
        { SendAs::noneAsZero, PackedKeys::level, 5, 5 },
        { SendAs::zeroLast, PackedKeys::level, 0, 2 },
        { SendAs::zeroLast, PackedKeys::level, 2, 1 },
        { SendAs::listed, PackedKeys::level, 1, 6 },
        { SendAs::listed, PackedKeys::level, 9, 7 },
        { SendAs::placeIn, PackedKeys::level, 64, 2 },
        { SendAs::placeIn, PackedKeys::level, 3, 0 },
        { SendAs::coded, PackedKeys::down, 2, -2 },
        { SendAs::bits, PackedKeys::mode, 3, 0x06 },
        { SendAs::bits, PackedKeys::mono, 5, 0x01 },
        { SendAs::field, PackedKeys::looptype, 0, 5 * 8 + 3 },
        { SendAs::field, PackedKeys::mono, 0, 0x81 },
        { SendAs::keptField, PackedKeys::mono, 0, 0x41 },
    };

    const auto context = block.context();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key.toString() + " " + juce::String (static_cast<int> (c.rule)) + " " + juce::String (c.value));
        Binding row { Binding::Kind::none, c.key };
        row.sent = c.rule;
        row.sentList = c.rule == SendAs::listed ? &steps : &order;
        EXPECT_EQ (BindingTable::sentValue (row, c.value, context), c.sent);
    }

    Binding own { Binding::Kind::none, PackedKeys::level };
    own = own.sentBy ([] (const KBase&, int value)
                      { return value * 10; });
    EXPECT_EQ (BindingTable::sentValue (own, 4, context), 40);
}

/* A row whose field keeps its bits as read stores its own bits there before its live edit
   goes out as the kept byte (less the bit the image alone writes); a row's companions follow
   its edit; a switch sent as a Control Change goes out whether or not the protocol is ready. */
TEST_F (TableBlockTest, TheRunnerKeepsBitsSendsCompanionsAndPlainControlChanges)
{
    PackedBlock block;
    receivedPackedBlock (block);

    block.getTree().setProperty (PackedKeys::mode, 1, nullptr);
    EXPECT_EQ (sentBytes (*log), "B0 6E 02 B0 6F 03 B0 70 04 B0 71 01 B0 72 08 B0 76 40 B0 77 43");
    EXPECT_TRUE (block.getTree()[PackedKeys::flags].equalsWithSameType (0xC3));

    log->clear();
    block.getTree().setProperty (PackedKeys::down, 3, nullptr);
    EXPECT_EQ (sentBytes (*log), "B0 72 09 B0 76 3F B0 77 7D B0 72 0A B0 76 40 B0 77 03");

    log->clear();
    protocolReady = false;
    block.getTree().setProperty (PackedKeys::reverse, 0, nullptr);
    block.getTree().setProperty (PackedKeys::reverse, 2, nullptr);
    EXPECT_EQ (sentBytes (*log), "B0 55 00 B0 55 7F");
}
