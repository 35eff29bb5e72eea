#include "MapTestSupport.h"

namespace
{
struct StoredValue
{
    const char* key;
    int value;
};

struct ShownValue
{
    int dial;
    double value;
};

struct ImageCase
{
    const char* what;
    const MapKind& kind;
    std::vector<juce::uint8> image;
    std::vector<StoredValue> stored;
    std::vector<ShownValue> shown;
};

// Map images as a K2600R sends them (from its own dumps), and images made up to reach the
// edges of each field: signs, values beyond the dials' range, the tag's top bit.
const std::vector<ImageCase>& imageCases()
{
    static const std::vector<ImageCase> cases {
        { "pressure, each byte its own value", MapKinds::pressure, bytesFromHex ("01 10 20 30 40 50 60 7F"), { { "pressuremap0", 1 }, { "pressuremap1", 16 }, { "pressuremap3", 48 }, { "pressuremap7", 127 } }, { { 0, 1 }, { 1, 16 }, { 6, 96 }, { 7, 127 } } },
        { "pressure above the dial's range", MapKinds::pressure, bytesFromHex ("80 FF 00 7F 00 00 00 00"), { { "pressuremap0", 128 }, { "pressuremap1", 255 }, { "pressuremap2", 0 } }, { { 0, 127 }, { 1, 127 }, { 2, 0 }, { 3, 127 } } },
        { "pressure \"Hardest\" of a K2600R", MapKinds::pressure, bytesFromHex ("3c 49 53 5e 6b 78 7d 7f"), { { "pressuremap0", 60 }, { "pressuremap5", 120 } }, { { 0, 60 }, { 7, 127 } } },
        { "velocity \"Easy Touch\" of a K2600R", MapKinds::velocity, bytesFromHex ("0a 1a 28 36 46 56 67 7f"), { { "velocitymap0", 10 }, { "velocitymap6", 103 }, { "velocitymap7", 127 } }, { { 0, 10 }, { 4, 70 } } },
        { "velocity above the dial's range", MapKinds::velocity, bytesFromHex ("00 00 00 00 00 00 00 80"), { { "velocitymap7", 128 } }, { { 7, 127 } } },
        { "tuning: tag, signed words and notes", MapKinds::tuning, imageWith (276, { { 0, "80 00 00 01" }, { 4, "FF FF" }, { 18, "7F FF" }, { 20, "FF 38" }, { 22, "00 C8" }, { 20 + 2 * 60, "01 90" }, { 20 + 2 * 127, "80 00" } }), { { "tuningmaptag", -2147483647 }, { "tuningmapwords0", -1 }, { "tuningmapwords7", 32767 }, { "tuningmapnotes0", -200 }, { "tuningmapnotes1", 200 }, { "tuningmapnotes60", 400 }, { "tuningmapnotes127", -32768 } }, { { 0, -200 }, { 1, 200 }, { 60, 200 }, { 127, -200 }, { 2, 0 } } },
        { "tuning: plain tag", MapKinds::tuning, imageWith (276, { { 0, "00 01 02 03" }, { 20 + 2 * 69, "00 05" } }), { { "tuningmaptag", 0x00010203 }, { "tuningmapnotes69", 5 } }, { { 69, 5 } } },
        { "intonation: raw 16-bit patterns", MapKinds::intonation, imageWith (24, { { 0, "FF CE" }, { 4, "00 C8" }, { 18, "09 60" }, { 22, "80 00" } }), { { "intonationmap0", 65486 }, { "intonationmap2", 200 }, { "intonationmap9", 2400 }, { "intonationmap11", 32768 }, { "intonationmap1", 0 } }, { { 0, -50 }, { 2, 200 }, { 9, 200 }, { 11, -200 } } },
        { "intonation \"Just\" of a K2600R", MapKinds::intonation, bytesFromHex ("00 00 ff e3 00 04 00 10 ff f2 ff fe ff f6 00 02 00 0e ff f0 00 12 ff f4"), { { "intonationmap1", 65507 }, { "intonationmap3", 16 } }, { { 1, -29 }, { 3, 16 }, { 11, -12 } } },
        { "intonation \"Carlos A\" of a K2600R, beyond the dials", MapKinds::intonation, bytesFromHex ("00 00 ff f4 ff d4 ff be ff a8 ff 92 ff 7c ff 5c ff 50 ff 3a ff 24 ff 0e"), { { "intonationmap11", 65294 } }, { { 10, -200 }, { 11, -200 }, { 9, -198 } } },
        { "intonation \"BaliJava1\" of a K2600R", MapKinds::intonation, bytesFromHex ("00 00 00 1b ff c6 ff d6 ff 85 ff 7e ff 82 ff 2d 00 18 ff c3 ff c7 ff 72"), { { "intonationmap7", 65325 } }, { { 7, -200 }, { 1, 27 } } },
    };
    return cases;
}
} // namespace

class MapImage : public MapTest
{
};

TEST_F (MapImage, AFreshEditorEmitsZeros)
{
    for (const auto* kind : MapKinds::all)
    {
        auto editor = kind->make();
        EXPECT_EQ (emitted (*editor), std::vector<juce::uint8> (kind->imageSize, 0)) << kind->name;
    }
}

TEST_F (MapImage, ParsedFieldsAreStoredAndShown)
{
    for (const auto& c : imageCases())
    {
        SCOPED_TRACE (c.what);
        auto editor = c.kind.make();
        parse (*editor, c.image);
        pumpMessages();

        const auto& tree = editor->getObjectTree();

        for (const auto& s : c.stored)
        {
            ASSERT_TRUE (tree.hasProperty (s.key)) << s.key;
            EXPECT_TRUE (tree[s.key].isInt()) << s.key;
            EXPECT_EQ (int (tree[s.key]), s.value) << s.key;
        }

        for (const auto& s : c.shown)
            EXPECT_EQ (editor->getDial (s.dial).getDial().getValue(), s.value) << "dial " << s.dial;
    }
}

TEST_F (MapImage, AReceivedImageIsEmittedUnchangedAlsoAfterTheDialsShowedIt)
{
    for (const auto& c : imageCases())
    {
        SCOPED_TRACE (c.what);
        auto editor = c.kind.make();
        parse (*editor, c.image);
        EXPECT_EQ (hex (emitted (*editor)), hex (c.image));

        // Clamping a value to a dial's range changes what the dial shows, not the map.
        pumpMessages();
        EXPECT_EQ (hex (emitted (*editor)), hex (c.image));
    }
}

TEST_F (MapImage, ParsersReadAtTheirPositionAndAdvancePastTheImage)
{
    struct Case
    {
        const MapKind& kind;
        int startPos;
        int readsFrom; // the eight-byte maps are always the whole received image
        int endPos;
    };

    for (const auto& c : { Case { MapKinds::pressure, 3, 0, 3 },
                           Case { MapKinds::velocity, 3, 0, 3 },
                           Case { MapKinds::tuning, 3, 3, 279 },
                           Case { MapKinds::intonation, 3, 3, 27 } })
    {
        SCOPED_TRACE (c.kind.name);
        std::vector<juce::uint8> buffer (c.kind.imageSize + 3);

        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<juce::uint8> (0x11 + 3 * i);

        auto editor = c.kind.make();
        int pos = c.startPos;
        editor->parseMyObject (ImageView (buffer), pos);

        EXPECT_EQ (pos, c.endPos);
        const std::vector<juce::uint8> expected (buffer.begin() + c.readsFrom, buffer.begin() + c.readsFrom + static_cast<int> (c.kind.imageSize));
        EXPECT_EQ (hex (emitted (*editor)), hex (expected));
    }
}

TEST_F (MapImage, ShortImagesReadZeroBeyondTheirEnd)
{
    for (const auto* kind : MapKinds::all)
    {
        const auto size = static_cast<int> (kind->imageSize);

        for (const int length : { 0, 1, size / 2 + 1, size - 1 })
        {
            SCOPED_TRACE (juce::String (kind->name) + ", " + juce::String (length) + " bytes");

            // The bytes past the given length are there in memory, but not part of the image.
            std::vector<juce::uint8> buffer (kind->imageSize + 16, 0xEE);

            for (int i = 0; i < length; ++i)
                buffer[static_cast<std::size_t> (i)] = static_cast<juce::uint8> (0x21 + i);

            // An earlier map leaves nothing behind in the fields the short one lacks.
            auto editor = kind->make();
            parse (*editor, std::vector<juce::uint8> (kind->imageSize, 0x5A));

            int pos = 0;
            editor->parseMyObject (ImageView (buffer.data(), static_cast<std::size_t> (length)), pos);

            std::vector<juce::uint8> expected (kind->imageSize, 0);
            std::copy (buffer.begin(), buffer.begin() + length, expected.begin());
            EXPECT_EQ (hex (emitted (*editor)), hex (expected));
        }
    }
}

TEST_F (MapImage, APositionPastTheEndReadsAnEmptyMap)
{
    for (const auto* kind : { &MapKinds::tuning, &MapKinds::intonation })
    {
        SCOPED_TRACE (kind->name);
        const std::vector<juce::uint8> buffer (kind->imageSize, 0x7F);
        auto editor = kind->make();
        int pos = static_cast<int> (kind->imageSize) + 100;
        editor->parseMyObject (ImageView (buffer.data(), 10), pos);

        EXPECT_EQ (emitted (*editor), std::vector<juce::uint8> (kind->imageSize, 0));
    }
}
