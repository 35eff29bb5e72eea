#include "support/ProtocolFixture.h"

#include "protocol/ByteImage.h"

TEST (ByteImage, pushesBigEndian)
{
    struct Case
    {
        juce::int32 value;
        const char* bytes;
    };

    for (const auto& c : { Case { -1, "FF FF FF FF" }, Case { 258, "00 00 01 02" }, Case { 0x12345678, "12 34 56 78" } })
    {
        std::vector<juce::uint8> out;
        pushInt32 (out, c.value);
        EXPECT_EQ (hex (out), c.bytes) << c.value;
    }

    std::vector<juce::uint8> out;
    pushInt16 (out, 0x1234);
    pushInt16 (out, 0xFFFE);
    EXPECT_EQ (hex (out), "12 34 FF FE");
}
