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
