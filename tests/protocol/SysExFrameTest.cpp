#include "support/ProtocolFixture.h"
#include "support/ScopedAssertionLog.h"

#include "protocol/SysExFrame.h"

namespace
{
std::vector<juce::uint8> counting (std::size_t n, int seed)
{
    std::vector<juce::uint8> bytes (n);

    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<juce::uint8> ((i * 37 + static_cast<std::size_t> (seed)) * 101);

    return bytes;
}
} // namespace

TEST (Packing, knownGroups)
{
    struct Case
    {
        const char* input;
        const char* packed;
    };

    for (const auto& c : { Case { "FF FF FF FF FF FF FF", "7F 7F 7F 7F 7F 7F 7F 7F" },
                           Case { "01 02 03 04 05 06 07", "01 04 0C 20 50 40 41 03" },
                           Case { "80", "00 01" },
                           Case { "12 34", "12 68 00" } })
    {
        const auto input = bytesFromHex (c.input);
        EXPECT_EQ (hex (packBytes (input.data(), input.size())), c.packed) << c.input;
    }

    EXPECT_TRUE (packBytes (nullptr, 0).empty());
}

TEST (Packing, sizesAndRoundTripForEveryLength)
{
    EXPECT_EQ (packedSize (14), 16u);
    EXPECT_EQ (packedSize (15), 18u);
    EXPECT_EQ (packedSize (2048), 2341u);

    std::vector<std::size_t> lengths;

    for (std::size_t n = 0; n <= 60; ++n)
        lengths.push_back (n);

    lengths.push_back (2048);

    for (auto n : lengths)
    {
        for (int seed : { 0, 1, 255 })
        {
            const auto input = counting (n, seed);
            const auto packed = packBytes (input.data(), n);
            ASSERT_EQ (packed.size(), packedSize (n)) << n;

            for (auto b : packed)
                ASSERT_LT (b, 0x80) << n;

            std::vector<juce::uint8> output (n, 0xEE);
            unpackBytes (packed.data(), packed.size(), output.data(), output.size());
            ASSERT_EQ (output, input) << n << " bytes, seed " << seed;
        }
    }
}

TEST (Packing, unpackingStaysInsideBothBuffers)
{
    const auto input = counting (20, 3);
    const auto packed = packBytes (input.data(), input.size());

    // Fewer packed bytes than the image needs: the rest stays as it was.
    std::vector<juce::uint8> image (20, 0);
    unpackBytes (packed.data(), 9, image.data(), image.size());
    EXPECT_TRUE (std::equal (input.begin(), input.begin() + 7, image.begin()));
    EXPECT_TRUE (std::all_of (image.begin() + 8, image.end(), [] (auto b)
                              { return b == 0; }));

    // A smaller image than the data: nothing is written past its end.
    std::vector<juce::uint8> guarded (12, 0xAA);
    unpackBytes (packed.data(), packed.size(), guarded.data(), 10);
    EXPECT_TRUE (std::equal (input.begin(), input.begin() + 10, guarded.begin()));
    EXPECT_EQ (guarded[10], 0xAA);
    EXPECT_EQ (guarded[11], 0xAA);
}

TEST (Frame, checksumAndFieldEncodings)
{
    SysExBytes out;
    const SysExBytes packed { 0x7F, 0x7F, 0x7F };
    appendChecksum (out, packed.data(), packed.size());
    EXPECT_EQ (hex (out), "7D 02"); // 381

    struct Case
    {
        std::function<void (SysExBytes&)> encode;
        const char* bytes;
    };

    for (const auto& c : { Case { [] (auto& o)
                                  { appendType (o, 138); },
                                  "0A 01" },
                           Case { [] (auto& o)
                                  { appendType (o, 173); },
                                  "2D 01" },
                           Case { [] (auto& o)
                                  { appendNumber (o, 8191); },
                                  "7F 3F" },
                           Case { [] (auto& o)
                                  { appendNumber (o, 300); },
                                  "2C 02" },
                           Case { [] (auto& o)
                                  { append21 (o, 2048); },
                                  "00 10 00" },
                           Case { [] (auto& o)
                                  { append21 (o, 200000); },
                                  "40 1A 0C" } })
    {
        SysExBytes bytes;
        c.encode (bytes);
        EXPECT_EQ (hex (bytes), c.bytes);
    }

    const auto sizeBytes = bytesFromHex ("40 1A 0C 2C 02");
    EXPECT_EQ (read21 (sizeBytes.data(), 0), 200000u);
    EXPECT_EQ (read14 (sizeBytes.data(), 3), 300);
}

TEST (Frame, outgoingMessages)
{
    const HeaderCodes withFamily { true, 0x46, 0x02 };
    const HeaderCodes withoutFamily { false, 0x00, 0x40 };
    const HeaderCodes beforeIdentification { true, 0x00, 0x00 };

    struct Case
    {
        SysExBytes message;
        const char* bytes;
    };

    const auto chunk = bytesFromHex ("01 02 03 04 05 06 07");

    for (const auto& c : {
             Case { makeInfoRequest (beforeIdentification, 138, 5), "07 00 00 00 5A 20 00 0A 01 05 00" },
             Case { makeInfoRequest (withFamily, 138, 7), "07 46 02 00 5A 20 00 0A 01 07 00" },
             Case { makeInfoRequest (withoutFamily, 138, 7), "07 40 00 5A 20 00 0A 01 07 00" },
             Case { makeDataRequest (withFamily, 105, 300, 0, 2048), "07 46 02 00 5A 00 00 69 00 2C 02 00 00 00 00 10 00" },
             Case { makeDataRequest (withoutFamily, 105, 1, 0, 8), "07 40 00 5A 00 00 69 00 01 00 00 00 00 08 00 00" },
             Case { makeSave (withFamily, 138, 300), "07 46 02 00 5A 21 00 0A 01 2C 02" },
             Case { makeSave (withoutFamily, 104, 1), "07 40 00 5A 21 00 68 00 01 00" },
             Case { makeLoad (withoutFamily, 104, 1, 2048, chunk.data(), chunk.size()),
                    "07 40 00 5A 01 00 68 00 01 00 00 10 00 07 00 00 01 04 0C 20 50 40 41 03 05 02" },
             Case { makeNew (withFamily, 138, 300, 2048, "Grand Piano"),
                    "07 46 02 00 5A 06 00 0A 01 2C 02 00 10 00 47 72 61 6E 64 20 50 69 61 6E 6F 20 20 20 20 20 00 00" },
             Case { makeNew (withoutFamily, 103, 2, 24, "Twenty characters!!!"),
                    "07 40 00 5A 06 00 67 00 02 00 18 00 00 54 77 65 6E 74 79 20 63 68 61 72 61 63 74 65 72 00 00" },
         })
    {
        EXPECT_EQ (hex (c.message), c.bytes);
    }

    // With the family byte: InfoRequest and Save 11 bytes, DataRequest 17, New 32, a
    // full Load 2360.
    const std::vector<juce::uint8> fullChunk (2048, 0x55);
    EXPECT_EQ (makeLoad (withFamily, 138, 1, 0, fullChunk.data(), fullChunk.size()).size(), 2360u);
    EXPECT_EQ (identityRequest(), bytesFromHex ("7E 7F 06 01"));
}

TEST (Frame, aNumberTheFieldCannotCarryStillGivesOnlyDataBytes)
{
    const HeaderCodes header { true, 0x46, 0x02 };
    const auto chunk = bytesFromHex ("FF 80 01");

    for (int number : { -9, -1, -32768, 16384, 32767, 65535 })
    {
        for (const auto& message : { makeInfoRequest (header, ObjectType::Song, number),
                                     makeDataRequest (header, ObjectType::Song, number, 0, 8),
                                     makeLoad (header, ObjectType::Song, number, 0, chunk.data(), chunk.size()),
                                     makeNew (header, ObjectType::Song, number, 3, "Song"),
                                     makeSave (header, ObjectType::Song, number) })
        {
            EXPECT_TRUE (std::all_of (message.begin(), message.end(), [] (auto b)
                                      { return b < 0x80; }))
                << number << ": " << hex (message);
        }
    }
}

TEST (Frame, recognisesIncomingHeaders)
{
    struct Case
    {
        const char* bytes;
        bool recognised;
        int headerAdjust;
        int command;
        int fields;
    };

    for (const auto& c : { Case { "07 64 00 5A 01 00 11", true, -1, 0x01, 6 },
                           Case { "07 46 02 00 5A 01 00 11", true, 0, 0x01, 7 },
                           Case { "07 46 02 00 5A 02 00", true, 0, 0x02, 7 },
                           Case { "07 40 00 5A 03 00", true, -1, 0x03, 6 },
                           Case { "07 46 02 00 5B 01 00", false, 0, 0, 0 }, // not the product byte
                           Case { "07 40 00 5A 03", false, -1, 0, 0 },      // header cut short
                           Case { "07 46 02 00 5A", false, 0, 0, 0 },
                           Case { "07 40 00", false, 7, 0, 0 },            // too short to look at
                           Case { "06 40 00 5A 03 00", false, 7, 0, 0 } }) // not Kurzweil
    {
        const auto d = bytesFromHex (c.bytes);
        int adjust = 7;
        const auto message = recogniseObjectMessage (d.data(), static_cast<int> (d.size()), adjust);
        EXPECT_EQ (message.has_value(), c.recognised) << c.bytes;
        EXPECT_EQ (adjust, c.headerAdjust) << c.bytes;

        if (message.has_value())
        {
            EXPECT_EQ (static_cast<int> (message->command), c.command) << c.bytes;
            EXPECT_EQ (message->fields, c.fields) << c.bytes;
        }
    }
}

TEST (Frame, incomingFieldsStayInsideTheMessage)
{
    // InfoReply: the name ends at a 0 byte, at the end of the message or after 20 characters.
    const auto named = bytesFromHex ("0A 01 07 00 20 01 00 00 50 69 61 6E 6F 00 41");
    auto reply = readInfoReply (named.data(), static_cast<int> (named.size()), 0);
    EXPECT_EQ (reply.type, 138);
    EXPECT_EQ (reply.number, 7);
    EXPECT_EQ (reply.size, 160u);
    EXPECT_EQ (reply.name, "Piano");

    auto unterminated = bytesFromHex ("0A 01 07 00 20 01 00 00 50 69");
    EXPECT_EQ (readInfoReply (unterminated.data(), static_cast<int> (unterminated.size()), 0).name, "Pi");

    SysExBytes longName = bytesFromHex ("0A 01 07 00 20 01 00 00");

    for (char c : juce::String ("ABCDEFGHIJKLMNOPQRSTUVWXY"))
        longName.push_back (static_cast<juce::uint8> (c));

    EXPECT_EQ (readInfoReply (longName.data(), static_cast<int> (longName.size()), 0).name, "ABCDEFGHIJKLMNOPQRST");

    // Load: the packed data runs up to the checksum, or is empty.
    const auto load = bytesFromHex ("69 00 01 00 00 00 00 08 00 00 11 22 33 44 55");
    const auto fields = readLoad (load.data(), static_cast<int> (load.size()), 0);
    EXPECT_EQ (fields.type, 105);
    EXPECT_EQ (fields.size, 8u);
    EXPECT_EQ (fields.numPacked, 3u);
    EXPECT_EQ (fields.packed[0], 0x11);

    const auto bare = bytesFromHex ("69 00 01 00 00 00 00 08 00 00");
    EXPECT_EQ (readLoad (bare.data(), static_cast<int> (bare.size()), 0).numPacked, 0u);
}

TEST (Frame, namesAreReadOneCharacterPerByte)
{
    // Bytes of 0x80 and more are no UTF-8 here: each is the character of its own value.
    const auto named = bytesFromHex ("0A 01 07 00 20 01 00 00 41 C3 A9 FF 7F 00");
    ScopedAssertionLog log;
    const auto name = readInfoReply (named.data(), static_cast<int> (named.size()), 0).name;

    EXPECT_TRUE (log.assertions.isEmpty()) << log.assertions.joinIntoString ("\n");
    ASSERT_EQ (name.length(), 5);

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (static_cast<int> (name[i]), named[static_cast<std::size_t> (8 + i)]) << i;
}

TEST (Frame, theLongestMessageIsALoadOfTheLargestImage)
{
    const std::vector<juce::uint8> largest (maxObjectImageSize - 1, 0x55);
    const auto load = makeLoad ({ true, 0x46, 0x01 }, ObjectType::Program, 8191, 0, largest.data(), largest.size());

    EXPECT_EQ (load.size() + 2, maxObjectMessageSize) << "F0 and F7 around the body";
}
