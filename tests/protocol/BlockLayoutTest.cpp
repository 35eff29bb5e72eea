#include "support/ProtocolFixture.h"

#include "protocol/BlockLayout.h"
#include "support/ImageBuilder.h"

#include <type_traits>

using namespace Fields;

namespace
{
// The sample blocks' keys, declared as a block's keys header declares them.
namespace Keys
{
    const juce::Identifier version { "version" };
    const juce::Identifier pan { "pan" };
    const juce::Identifier flags { "flags" };
    const juce::Identifier mono { "mono" };
    const juce::Identifier legato { "legato" };
    const juce::Identifier mode { "mode" };
    const juce::Identifier chain { "chain" };
    const juce::Identifier send { "send" };
    const juce::Identifier pre { "pre" };
    const juce::Identifier down { "down" };
    const IndexedKeys midi { "midi" };
    const juce::Identifier id { "id" };
    const juce::Identifier level { "level" };
    const juce::Identifier high { "high" };
    const juce::Identifier number { "number" };
    const juce::Identifier shift { "shift" };
    const juce::Identifier note { "note" };
    const juce::Identifier flag { "flag" };
    const juce::Identifier stepped { "stepped" };
    const juce::Identifier tone { "tone" };
    const juce::Identifier control { "control" };
    const juce::Identifier controlbits { "controlbits" };
} // namespace Keys

// A key is a declared constant: a literal where a builder or a row expects one does not
// compile, so a mistyped key cannot name a property nobody reads.
template <typename Key, typename = void>
struct NamesAField : std::false_type
{
};

template <typename Key>
struct NamesAField<Key, std::void_t<decltype (plain (FieldType::u8, std::declval<Key>()))>> : std::true_type
{
};

static_assert (NamesAField<const juce::Identifier&>::value);
static_assert (! NamesAField<const char*>::value);
static_assert (! NamesAField<const char (&)[5]>::value);
static_assert (! std::is_convertible_v<const char*, DeclaredKey>);

const ValueCodec negated {
    [] (juce::uint32 bits)
    { return static_cast<int> (static_cast<juce::int8> (static_cast<juce::uint8> (0u - bits))); },
    [] (int stored)
    { return static_cast<juce::uint32> (-stored); }
};

// A small block with one of each kind of field, 14 bytes.
const BlockLayout& sampleLayout()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (FieldType::u8, Keys::version),
            plain (FieldType::s8, Keys::pan, TreeRole::program),
            split (FieldType::u8,
                   { notWrittenBack (bits (0, 8, Keys::flags)),
                     bit (0, Keys::mono, TreeRole::program),
                     bit (4, Keys::legato, TreeRole::program, &Codecs::invertedBit),
                     bits (5, 3, Keys::mode, TreeRole::owner) }),
            plain (FieldType::s16, Keys::chain),
            split (FieldType::u8, { bits (0, 7, Keys::send, TreeRole::owner), bit (7, Keys::pre, TreeRole::owner) }),
            plain (FieldType::u8, Keys::down, TreeRole::program, &negated),
            unused (1),
        };
        l.repeated (FieldType::u8, Keys::midi, 2, 4);
        l.add (plain (FieldType::s32, Keys::id));
        return l;
    }();
    return layout;
}

struct Trees
{
    juce::ValueTree own { "modeltype" }, owner { "modeltype" }, program { "model" };
    BlockTrees get() { return { &own, &owner, &program }; }
};
} // namespace

TEST (BlockLayout, ParsesEachKindOfFieldAndEmitsTheSameBytes)
{
    // The flags byte's part "flags" is read whole but its bits come back from the others.
    const auto image = bytesFromHex ("07 FE E1 80 01 85 02 99 0A 0B FF FF FF FE");
    Trees t;
    int pos = 0;
    sampleLayout().parse (ImageView (image), pos, t.get());

    EXPECT_EQ (pos, 14);
    EXPECT_EQ (sampleLayout().size(), 14);
    EXPECT_EQ (t.own["version"], juce::var (7));
    EXPECT_EQ (t.program["pan"], juce::var (-2));
    EXPECT_EQ (t.own["flags"], juce::var (0xE1));
    EXPECT_EQ (t.program["mono"], juce::var (1));
    EXPECT_EQ (t.program["legato"], juce::var (1));
    EXPECT_EQ (t.owner["mode"], juce::var (7));
    EXPECT_EQ (t.own["chain"], juce::var (-32767));
    EXPECT_EQ (t.owner["send"], juce::var (5));
    EXPECT_EQ (t.owner["pre"], juce::var (1));
    EXPECT_EQ (t.program["down"], juce::var (-2));
    EXPECT_EQ (t.own["midi4"], juce::var (0x0A));
    EXPECT_EQ (t.own["midi5"], juce::var (0x0B));
    EXPECT_EQ (t.own["id"], juce::var (-2));
    EXPECT_TRUE (t.own["id"].isInt());

    std::vector<juce::uint8> out;
    sampleLayout().emit (out, t.get());
    EXPECT_EQ (hex (out), "07 FE E1 80 01 85 02 00 0A 0B FF FF FF FE");
}

TEST (BlockLayout, EmitsEveryStoredFormAsTheBitsOfItsValue)
{
    // A never-parsed block gives zeros, but for the inverted bit; edits arrive as double or bool.
    Trees t;
    std::vector<juce::uint8> out;
    sampleLayout().emit (out, t.get());
    EXPECT_EQ (hex (out), "00 00 10 00 00 00 00 00 00 00 00 00 00 00");

    t.own.setProperty ("version", 300.0, nullptr);
    t.program.setProperty ("mono", true, nullptr);
    t.program.setProperty ("legato", false, nullptr);
    t.owner.setProperty ("send", 200, nullptr);
    t.program.setProperty ("down", 12.0, nullptr);
    t.own.setProperty ("chain", juce::var (juce::int64 (0x1FFFF)), nullptr);
    out.clear();
    sampleLayout().emit (out, t.get());
    EXPECT_EQ (hex (out), "2C 00 11 FF FF 48 F4 00 00 00 00 00 00 00");
}

TEST (BlockLayout, AShortImageReadsZerosAndStoresLastWhatIsMarkedSo)
{
    Field chain = plain (FieldType::u16, Keys::chain);
    chain.parts[0].storedLast = true;
    const BlockLayout layout { chain, plain (FieldType::u8, Keys::mode) };

    // The chain's listener sees the mode of the same image.
    struct OrderWatch : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& t, const juce::Identifier& key) override
        {
            if (key == juce::Identifier ("chain"))
                modeSeen = t["mode"];
        }
        juce::var modeSeen;
    } watch;

    Trees t;
    t.own.addListener (&watch);
    const auto image = bytesFromHex ("00 0C 02");
    int pos = 5;
    layout.parse (ImageView (image.data(), 2), pos, t.get());
    EXPECT_EQ (pos, 8);
    EXPECT_EQ (t.own["chain"], juce::var (0));
    EXPECT_EQ (t.own["mode"], juce::var (0));

    pos = 0;
    layout.parse (ImageView (image), pos, t.get());
    EXPECT_EQ (watch.modeSeen, juce::var (2));
    t.own.removeListener (&watch);
}

TEST (BlockLayout, AFieldReadIntoASecondTreeIsWrittenBackFromItsOwn)
{
    const BlockLayout layout { alsoReadInto (plain (FieldType::s8, Keys::level, TreeRole::program), TreeRole::own) };

    // The second tree is stored after the first: its listener finds the first one's value.
    struct OrderWatch : juce::ValueTree::Listener
    {
        explicit OrderWatch (juce::ValueTree& first)
            : firstTree (first) {}
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { seen = firstTree["level"]; }
        juce::ValueTree& firstTree;
        juce::var seen;
    };

    Trees t;
    OrderWatch watch (t.program);
    t.own.addListener (&watch);
    const auto image = bytesFromHex ("9C");
    int pos = 0;
    layout.parse (ImageView (image), pos, t.get());
    t.own.removeListener (&watch);

    EXPECT_EQ (pos, 1);
    EXPECT_TRUE (t.program["level"].equalsWithSameType (-100));
    EXPECT_TRUE (t.own["level"].equalsWithSameType (-100));
    EXPECT_EQ (watch.seen, juce::var (-100));

    t.own.setProperty ("level", 5, nullptr);
    t.program.setProperty ("level", -2, nullptr);
    std::vector<juce::uint8> out;
    layout.emit (out, t.get());
    EXPECT_EQ (hex (out), "FE");
}

TEST (BlockLayout, ReadsSingleValuesOfEachType)
{
    struct Case
    {
        FieldType type;
        int pos;
        int size;
        int value;
    };

    // A field that runs past the image's end reads zeros there.
    const auto image = bytesFromHex ("FF FE 80 01");

    for (const auto& c : { Case { FieldType::u8, 0, 1, 0xFF },
                           Case { FieldType::s8, 0, 1, -1 },
                           Case { FieldType::u16, 2, 2, 0x8001 },
                           Case { FieldType::s16, 2, 2, -32767 },
                           Case { FieldType::s16, 3, 2, 0x0100 },
                           Case { FieldType::u32, 0, 4, static_cast<int> (0xFFFE8001u) },
                           Case { FieldType::s32, 0, 4, static_cast<int> (0xFFFE8001u) } })
    {
        EXPECT_EQ (byteCountOf (c.type), c.size);
        EXPECT_EQ (readFieldValue (ImageView (image), c.pos, c.type), c.value) << c.pos << " " << c.size;
    }
}

TEST (BlockLayout, KeepsPartsRelativeToOtherKeysAndSpreadOverFields)
{
    // A number whose high byte comes first and low byte last, a note kept relative to a
    // shift and a flag set by any value but 0.
    static const ValueCodec highByte {
        [] (juce::uint32 bits)
        { return static_cast<int> (bits << 8); },
        [] (int stored)
        { return static_cast<juce::uint32> (stored >> 8); }
    };
    const BlockLayout layout {
        split (FieldType::u8, { notWrittenBack (bits (0, 8, Keys::high)), writtenOnly (whole (FieldType::u8, Keys::number, TreeRole::own, &highByte)) }),
        plain (FieldType::s8, Keys::shift, TreeRole::owner),
        split (FieldType::s8, { offsetBy (whole (FieldType::s8, Keys::note, TreeRole::program), Keys::shift, TreeRole::owner, -1) }),
        split (FieldType::u8, { bit (2, Keys::flag, TreeRole::own, &Codecs::nonZeroBit) }),
        split (FieldType::u8, { storedAfterZero (offsetBy (whole (FieldType::u8, Keys::number), Keys::high, TreeRole::own, 256)) }),
    };

    struct NumberWatch : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& t, const juce::Identifier& key) override
        {
            if (key == juce::Identifier ("number"))
                seen.add (t[key]);
        }
        juce::Array<juce::var> seen;
    } watch;

    Trees t;
    t.own.addListener (&watch);
    const auto image = bytesFromHex ("12 05 80 04 34");

    for (int pass = 0; pass < 2; ++pass)
    {
        int pos = 0;
        layout.parse (ImageView (image), pos, t.get());
        EXPECT_EQ (pos, 5);
    }

    // Every received number reaches the listeners, also when it equals the one held.
    EXPECT_EQ (watch.seen, juce::Array<juce::var> ({ 0, 0x1234, 0, 0x1234 }));
    EXPECT_EQ (t.program["note"], juce::var (-133));
    EXPECT_EQ (t.own["flag"], juce::var (1));
    t.own.removeListener (&watch);

    std::vector<juce::uint8> out;
    layout.emit (out, t.get());
    EXPECT_EQ (hex (out), "12 05 80 04 34");

    t.owner.setProperty ("shift", -2.0, nullptr);
    t.program.setProperty ("note", 10.0, nullptr);
    t.own.setProperty ("number", 0x2345, nullptr);
    t.own.setProperty ("flag", 7, nullptr);
    out.clear();
    layout.emit (out, t.get());
    EXPECT_EQ (hex (out), "23 FE 08 04 45");
}

TEST (BlockLayout, ACodecSwitchedByAnotherKeyAndFieldsKeptInPageTrees)
{
    // A level kept as one of eight steps while a switch earlier in the block is on.
    static const ValueCodec eighths {
        [] (juce::uint32 bits)
        { return static_cast<int> (bits / 32); },
        [] (int stored)
        { return static_cast<juce::uint32> (stored * 32); }
    };
    const BlockLayout layout {
        plain (FieldType::u8, Keys::stepped, TreeRole::firstPage),
        split (FieldType::u8, { codedWhile (whole (FieldType::u8, Keys::level, TreeRole::firstPage, &eighths), Keys::stepped, TreeRole::firstPage) }),
        plain (FieldType::s8, Keys::tone, TreeRole::secondPage),
    };

    struct Case
    {
        const char* image;
        int level;
        const char* emitted;
    };

    for (const auto& c : { Case { "00 C8 F6", 200, "00 C8 F6" }, Case { "01 C8 F6", 6, "01 C0 F6" } })
    {
        juce::ValueTree first ("modeltype"), second ("modeltype");
        const BlockTrees trees { nullptr, nullptr, nullptr, &first, &second };
        const auto image = bytesFromHex (c.image);
        int pos = 0;
        layout.parse (ImageView (image), pos, trees);

        EXPECT_EQ (pos, 3);
        EXPECT_EQ (first["level"], juce::var (c.level)) << c.image;
        EXPECT_EQ (second["tone"], juce::var (-10)) << c.image;

        std::vector<juce::uint8> out;
        layout.emit (out, trees);
        EXPECT_EQ (hex (out), c.emitted);
    }

    // Without the switch's tree the codec is off.
    juce::ValueTree own ("modeltype");
    own.setProperty ("level", 300, nullptr);
    const BlockLayout elsewhere { split (FieldType::u8, { codedWhile (whole (FieldType::u8, Keys::level, TreeRole::own, &eighths), Keys::stepped, TreeRole::firstPage) }) };
    std::vector<juce::uint8> out;
    elsewhere.emit (out, { &own });
    EXPECT_EQ (hex (out), "2C");
}

TEST (BlockLayout, TextFieldsKeepWhatFollowsTheFirstZero)
{
    struct Case
    {
        const char* bytes;
        const char* shown;
    };

    for (const auto& c : { Case { "61 62 00 63 64 00", "ab" },
                           Case { "00 41 42", "" },
                           Case { "41 42 43", "ABC" },
                           Case { "E9 80 41", "\xc3\xa9\xc2\x80"
                                              "A" } })
    {
        const auto image = bytesFromHex (c.bytes);
        juce::ValueTree tree ("modeltype");
        TextFields::parse (ImageView (image), 0, (int) image.size(), tree, "text", "textbytes");
        EXPECT_EQ (tree["text"].toString(), juce::String::fromUTF8 (c.shown)) << c.bytes;

        std::vector<juce::uint8> out;
        TextFields::emit (out, (int) image.size(), tree, "text", "textbytes");
        EXPECT_EQ (hex (out), c.bytes);
    }

    juce::ValueTree tree ("modeltype");
    const auto image = bytesFromHex ("61 62 00 63 64 00");
    TextFields::parse (ImageView (image), 0, 6, tree, "text", "textbytes");
    tree.setProperty ("text", "xyz", nullptr);
    std::vector<juce::uint8> out;
    TextFields::emit (out, 6, tree, "text", "textbytes");
    EXPECT_EQ (hex (out), "78 79 7A 00 00 00");

    // Reading stops at the image's end.
    EXPECT_EQ (TextFields::read (ImageView (image.data(), 1), 0, 100), "a");

    // A field of no bytes, read twice (a Program without keywords after another), writes none.
    for (int receive = 0; receive < 2; ++receive)
        TextFields::parse (ImageView (image), 0, 0, tree, "text", "textbytes");

    out.clear();
    TextFields::emit (out, 0, tree, "text", "textbytes");
    EXPECT_TRUE (out.empty());
    EXPECT_EQ (tree["text"].toString(), "");
}

TEST (BlockLayout, ATextThatEndsInATerminatorOfItsOwnKeepsThatByteToo)
{
    // Four bytes whose text lies in the first three: the fourth comes back as it was.
    juce::ValueTree tree ("modeltype");
    const auto image = bytesFromHex ("61 62 63 64");
    TextFields::parse (ImageView (image), 0, 4, 3, tree, "text", "textbytes");
    EXPECT_EQ (tree["text"].toString(), "abc");

    const auto emitted = [&tree]
    {
        std::vector<juce::uint8> out;
        TextFields::emit (out, 4, 3, tree, "text", "textbytes");
        return hex (out);
    };

    EXPECT_EQ (emitted(), "61 62 63 64");
    tree.setProperty ("text", "wxyz", nullptr);
    EXPECT_EQ (emitted(), "77 78 79 00");
    tree.setProperty ("text", "x", nullptr);
    EXPECT_EQ (emitted(), "78 00 00 00");
}

TEST (BlockLayout, KeptBitsComeBackWhileTheValueIsTheOneTheyReadAs)
{
    // Two bit patterns read as 3; the one that came is the one that goes back.
    static const ValueCodec allOnesIsThree {
        [] (juce::uint32 bits)
        { return bits == 0xFFFFFFFFu ? 3 : static_cast<int> (bits); },
        [] (int stored)
        { return stored == 3 ? 0xFFFFFFFFu : static_cast<juce::uint32> (stored); }
    };
    const BlockLayout layout { keepingBits (plain (FieldType::s32, Keys::control, TreeRole::program, &allOnesIsThree), Keys::controlbits) };

    struct Case
    {
        const char* bytes;
        int read;
        juce::var edit; // void: none
        const char* emitted;
    };

    for (const auto& c : { Case { "FF FF FF FF", 3, {}, "FF FF FF FF" },
                           Case { "00 00 00 03", 3, {}, "00 00 00 03" },
                           Case { "00 00 00 03", 3, 3.0, "00 00 00 03" },
                           Case { "00 00 00 03", 3, 2, "00 00 00 02" },
                           Case { "00 00 00 01", 1, 3, "FF FF FF FF" } })
    {
        SCOPED_TRACE (c.bytes);
        Trees t;
        const auto image = bytesFromHex (c.bytes);
        int pos = 0;
        layout.parse (ImageView (image), pos, t.get());
        EXPECT_EQ (t.program["control"], juce::var (c.read));

        if (! c.edit.isVoid())
            t.program.setProperty ("control", c.edit, nullptr);

        std::vector<juce::uint8> out;
        layout.emit (out, t.get());
        EXPECT_EQ (hex (out), c.emitted);
    }
}

TEST (BlockLayout, ARenamedLayoutWalksTheSameFieldsUnderOtherKeys)
{
    const auto row = sampleLayout().renamed ([] (const juce::String& key)
                                             { return "row2" + key; });
    EXPECT_EQ (row.size(), sampleLayout().size());

    const auto image = bytesFromHex ("07 FE E1 80 01 85 02 99 0A 0B FF FF FF FE");
    Trees t;
    int pos = 0;
    row.parse (ImageView (image), pos, t.get());
    EXPECT_EQ (t.own["row2version"], juce::var (7));
    EXPECT_EQ (t.owner["row2send"], juce::var (5));
    EXPECT_FALSE (t.own.hasProperty ("version"));

    std::vector<juce::uint8> out;
    row.emit (out, t.get());
    EXPECT_EQ (hex (out), "07 FE E1 80 01 85 02 00 0A 0B FF FF FF FE");
}

TEST (ImageBuilder, ComposesNamedFieldsAndFindsThemAgain)
{
    ImageBuilder header;
    header.u8 ("version", 4).u16 ("size", 0x1234);
    ImageBuilder image;
    image.u32 ("id", -1).append ("header", header).text ("name", "abc", 5).fill ("pad", 2, 0xFF);

    EXPECT_EQ (hex (image.get()), "FF FF FF FF 04 12 34 61 62 63 00 00 FF FF");
    EXPECT_EQ (image.offsetOf ("header.size"), 5);
    EXPECT_EQ (image.offsetOf ("name"), 7);
    EXPECT_THROW (image.offsetOf ("missing"), std::out_of_range);
}
