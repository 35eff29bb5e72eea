#include "layer/FM.h"
#include "layer/FmBuilder.h"
#include "support/ProtocolFixture.h"

#include <limits>

namespace
{
class FmTest : public ProtocolTest
{
protected:
    static std::vector<juce::uint8> emitted (KBase& block)
    {
        std::vector<juce::uint8> out;
        block.emitMyObject (out);
        return out;
    }
};

// A different value for every field, most of them with the top bit set.
juce::int64 wideValue (size_t index)
{
    return 0x80000000LL + static_cast<juce::int64> (index) * 0x01030507LL;
}

FmImage everyFieldDistinct()
{
    FmImage fm;

    for (size_t i = 0; i < FmImage::headerNames().size(); ++i)
        fm.header[FmImage::headerNames()[i]] = wideValue (i);

    for (size_t op = 0; op < fm.operators.size(); ++op)
    {
        auto& fields = fm.operators[op].fields;
        size_t i = op * 100;

        for (const auto& name : FmOperatorImage::wideNamesBefore())
            fields[name] = wideValue (i++);

        for (const auto& name : FmOperatorImage::byteNames())
            fields[name] = static_cast<juce::int64> (0x80 + (i++ & 0x7F));

        for (const auto& name : FmOperatorImage::wideNamesAfter())
            fields[name] = wideValue (i++);
    }

    return fm;
}

// The int a 32-bit field is kept as: the signed number of its bits.
int keptAs (juce::int64 bits)
{
    return static_cast<int> (static_cast<juce::uint32> (bits));
}
} // namespace

TEST_F (FmTest, CarriesEveryFieldThroughUnchangedUnderItsName)
{
    const auto fm = everyFieldDistinct();
    ImageBuilder image;
    image.fill ("before", 5, 0xAA).append ("fm", fm.build()).fill ("after", 3, 0xBB);

    FM block (2);
    int pos = 5;
    block.parseMyObject (ImageView (image.get()), pos);
    EXPECT_EQ (pos, 5 + 1216);

    for (const auto& [name, bits] : fm.header)
    {
        const auto& kept = block.getTree()[juce::Identifier (name)];
        EXPECT_TRUE (kept.isInt()) << name;
        EXPECT_EQ (static_cast<int> (kept), keptAs (bits)) << name;
    }

    for (int op = 0; op < fmOperatorCount; ++op)
        for (const auto& [name, bits] : fm.operators[(size_t) op].fields)
        {
            const auto& kept = block.getOperator (op).getTree()[juce::Identifier (name)];
            EXPECT_TRUE (kept.isInt()) << op << " " << name;
            EXPECT_EQ (static_cast<int> (kept), keptAs (bits)) << op << " " << name;
        }

    const std::vector<juce::uint8> expected (image.get().begin() + 5, image.get().end() - 3);
    EXPECT_EQ (emitted (block), expected);

    // Nothing the message loop delivers later changes what goes back.
    dispatchFor (50);
    EXPECT_EQ (emitted (block), expected);
}

TEST_F (FmTest, KeepsTopBitFieldsAsSignedNumbersOfTheirBits)
{
    FmImage fm;
    fm.header["fmhtag"] = 0x80000000LL;
    fm.header["fmhpitchenvrateenv3"] = 0xFFFFFFFELL;
    fm.operators[3].fields["fmoperlevelenv2"] = 0xFFFFFFFELL;
    fm.operators[7].fields["fmoperlm2ctl"] = 0xC8;

    FM block (0);
    int pos = 0;
    block.parseMyObject (ImageView (fm.build().get()), pos);

    EXPECT_EQ (block.getTree()["fmhtag"], juce::var (std::numeric_limits<int>::min()));
    EXPECT_EQ (block.getTree()["fmhpitchenvrateenv3"], juce::var (-2));
    EXPECT_EQ (block.getOperator (3).getTree()["fmoperlevelenv2"], juce::var (-2));
    EXPECT_EQ (block.getOperator (7).getTree()["fmoperlm2ctl"], juce::var (200));
    EXPECT_EQ (emitted (block), fm.build().get());
}

TEST_F (FmTest, ReadsNoFurtherThanTheImageAndStillAdvancesByItsSize)
{
    FmImage fm;
    fm.header["fmhunk87"] = 0x12345678;
    fm.operators[0].fields["fmopertag"] = 0x01020304;
    fm.operators[1].fields["fmopertag"] = 0x05060708;
    const auto whole = fm.build();

    // The image ends inside operator 0's second field.
    const auto cut = whole.offsetOf ("op0.fmopermode") + 2;
    FM block (1);
    block.getOperator (1).getTree().setProperty ("fmopertag", 99, nullptr);
    int pos = 0;
    block.parseMyObject (ImageView (whole.get().data(), (size_t) cut), pos);

    EXPECT_EQ (pos, 1216);
    EXPECT_EQ (block.getTree()["fmhunk87"], juce::var (0x12345678));
    EXPECT_EQ (block.getOperator (0).getTree()["fmopertag"], juce::var (0x01020304));
    EXPECT_EQ (block.getOperator (0).getTree()["fmopermode"], juce::var (0));
    EXPECT_EQ (block.getOperator (1).getTree()["fmopertag"], juce::var (0));
}

TEST_F (FmTest, ANeverParsedBlockWritesZerosAndNoEditIsSent)
{
    FM block (4);
    EXPECT_EQ (emitted (block), std::vector<juce::uint8> (1216, 0));
    EXPECT_EQ (emitted (block.getOperator (5)), std::vector<juce::uint8> (128, 0));

    protocolReady = true;
    block.getTree().setProperty ("fmhalgorithm", 5, nullptr);
    block.getOperator (0).getTree().setProperty ("fmoperoplevel", 99, nullptr);
    dispatchFor (20);
    EXPECT_TRUE (log->messages.empty());
}
