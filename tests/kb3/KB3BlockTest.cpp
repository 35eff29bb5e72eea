#include "KB3BlockBuilder.h"

#include "kb3/KB3Layouts.h"
#include "support/ProtocolFixture.h"

#include <map>

namespace
{
// The four trees the organ block spreads over.
struct OrganTrees
{
    juce::ValueTree own { "modeltype" }, program { "model" }, main { "modeltype" }, epk { "modeltype" };

    BlockTrees get() { return { &own, nullptr, &program, &main, &epk }; }

    juce::ValueTree& named (const std::string& name)
    {
        return name == "program" ? program : name == "main" ? main
                                         : name == "epk"    ? epk
                                                            : own;
    }

    int parse (const std::vector<juce::uint8>& image, int start = 0)
    {
        auto pos = start;
        KB3Layouts::organBlock().parse (ImageView (image), pos, get());
        return pos;
    }

    std::vector<juce::uint8> emit()
    {
        std::vector<juce::uint8> out;
        KB3Layouts::organBlock().emit (out, get());
        return out;
    }
};

// Every field a byte of its own, the flags as they are written back and the drawbars as
// steps, so that the block comes back byte for byte.
KB3BlockImage distinctBlock()
{
    KB3BlockImage b;
    b.tag = 0x4B;
    b.version = 2;
    b.basekey = 36;
    b.nwheels = 91;
    b.toneswap = 3;
    b.nopreamp = 1;
    b.perctrig = 4;
    b.livebars = 5;
    b.barquant = 0xFF;
    b.keynoise = 0xFF;
    b.noizmulti = 6;
    b.noizfiltr = 7;
    b.toneleak = 152;
    b.resmap = 2;
    b.bartones = { -12, -1, 0, 1, 12, 24, 64, 100, 127 };
    b.volmap = 3;
    b.volume = -20;
    b.balance = -96;
    b.emph_g = -3;
    b.emph_f = 9;
    b.bass_g = -120;
    b.bass_f = 57;
    b.par1_g = 120;
    b.par1_f = 45;
    b.par1_q = -64;
    b.par2_g = 11;
    b.par2_f = 127;
    b.par2_q = 64;
    b.treb_g = -7;
    b.treb_f = 100;
    b.noizvol = -128;
    b.tag2 = 0x80;
    b.noizpitch = 120;
    b.noizlevel = 192;
    b.noizdecay = 255;
    b.percmode = 1;
    b.percharm = 1;
    b.percfast = 0;
    b.percloud = 1;
    b.percbart = 9;
    b.percbarl = 4;
    b.percbarh = 3;
    b.noizvel = 100;
    b.percvel = 50;
    b.perclevel = { 0, 80, 160, 240 };
    b.percdecay = { 1, 100, 200, 254 };
    b.perclcomp = { -120, -5, 5, 120 };
    b.bass_q = -10;
    b.treb_q = 10;
    b.noizrtrig = 17;
    b.leakmode = 2;
    b.lesliectl = -2;
    b.chorusctl = 21;
    b.chorusselect = -22;
    b.tag3 = 0xFE;
    b.drawbars = { 0, 16, 32, 48, 64, 80, 96, 112, 127 };
    b.keyclick = 2;
    b.relclick = 1;
    b.noizran = -100;
    b.templivedrawbars = 33;
    b.lotune = -120;
    b.rcvmap = -34;
    b.leslie_pedal = 35;
    b.kb3 = { 0xA0, 0xB1, 0xC2, 0xD3 };
    return b;
}
} // namespace

TEST (KB3Block, EveryFieldGoesToItsTreeAndComesBackByteForByte)
{
    const auto image = distinctBlock().build();
    ASSERT_EQ (image.size(), KB3Layouts::blockSize);
    EXPECT_EQ (KB3Layouts::organBlock().size(), KB3Layouts::blockSize);

    OrganTrees trees;
    EXPECT_EQ (trees.parse (image.get()), 92);

    struct Stored
    {
        const char* tree;
        const char* key;
        int value;
    };

    // Values as the image table reads them, written down from the fixture, not from the table.
    const Stored stored[] {
        { "own", "tag", 0x4B },
        { "own", "basekey", 36 },
        { "main", "nwheels", 91 },
        { "program", "nopreamp", 0 },
        { "main", "barquant", 1 },
        { "epk", "keynoise", 1 },
        { "program", "toneleak", 152 },
        { "main", "bartones0", -12 },
        { "main", "bartones8", 127 },
        { "program", "volume", -20 },
        { "main", "balance", -96 },
        { "own", "emph_g", -3 },
        { "epk", "bass_g", -120 },
        { "epk", "par1_q", -64 },
        { "own", "noizvol", -128 },
        { "own", "tag2", 0x80 },
        { "epk", "noizlevel", 192 },
        { "epk", "noizdecay", 255 },
        { "epk", "percbart", 9 },
        { "epk", "perclevel3", 240 },
        { "epk", "percdecay3", 254 },
        { "epk", "perclcomp0", -120 },
        { "epk", "bass_q", -10 },
        { "epk", "treb_q", 10 },
        { "program", "leakmode", 2 },
        { "own", "chorusselect", -22 },
        { "own", "tag3", 0xFE },
        { "main", "drawbars0", 0 },
        { "main", "drawbars1", 1 },
        { "main", "drawbars7", 7 },
        { "main", "drawbars8", 8 },
        { "epk", "noizran", -100 },
        { "main", "lotune", -120 },
        { "own", "leslie_pedal", 35 },
        { "own", "kb33", 0xD3 },
    };

    for (const auto& s : stored)
    {
        const auto& value = trees.named (s.tree)[juce::Identifier (s.key)];
        EXPECT_TRUE (value.isInt()) << s.key;
        EXPECT_EQ (value, juce::var (s.value)) << s.tree << " " << s.key;
    }

    EXPECT_EQ (trees.own.getNumProperties(), 23);
    EXPECT_EQ (trees.program.getNumProperties(), 4);
    EXPECT_EQ (trees.main.getNumProperties(), 24);
    EXPECT_EQ (trees.epk.getNumProperties(), 41);
    EXPECT_EQ (hex (trees.emit()), hex (image.get()));
}

TEST (KB3Block, EmptyTreesWriteZerosButAPreampThatIsOn)
{
    OrganTrees trees;
    std::vector<juce::uint8> expected (92, 0);
    expected[5] = 0x01;
    EXPECT_EQ (hex (trees.emit()), hex (expected));

    // No trees at all write the same.
    std::vector<juce::uint8> out;
    KB3Layouts::organBlock().emit (out, {});
    EXPECT_EQ (hex (out), hex (expected));
}

TEST (KB3Block, FlagsComeBackNormalised)
{
    struct Case
    {
        const char* field;
        int byte;
        const char* tree;
        int stored;
        int written;
    };

    const Case cases[] {
        { "nopreamp", 0x00, "program", 1, 0x00 },
        { "nopreamp", 0x07, "program", 0, 0x01 },
        { "nopreamp", 0x05, "program", 0, 0x01 },
        { "barquant", 0x01, "main", 1, 0xFF },
        { "barquant", 0x00, "main", 0, 0x00 },
        { "keynoise", 0x01, "epk", 1, 0xFF },
        { "keynoise", 0x80, "epk", 1, 0xFF },
    };

    for (const auto& c : cases)
    {
        ImageBuilder image = KB3BlockImage().build();
        const auto at = image.offsetOf (c.field);
        auto bytes = image.get();
        bytes[(size_t) at] = (juce::uint8) c.byte;

        OrganTrees trees;
        trees.parse (bytes);
        EXPECT_EQ (trees.named (c.tree)[juce::Identifier (c.field)], juce::var (c.stored)) << c.field << " " << c.byte;
        EXPECT_EQ (trees.emit()[(size_t) at], c.written) << c.field << " " << c.byte;
    }
}

TEST (KB3Block, DrawbarsAreBytesOrStepsAsTheSwitchBeforeThemSays)
{
    struct Case
    {
        int barquant;
        int byte;
        int stored;
        int written;
    };

    const Case cases[] {
        { 0, 0x00, 0, 0x00 },
        { 0, 0x7F, 127, 0x7F },
        { 0, 0xFF, 255, 0xFF },
        { 3, 0, 0, 0 },
        { 3, 14, 0, 0 },
        { 3, 15, 1, 16 },
        { 3, 112, 7, 112 },
        { 3, 127, 8, 127 },
        { 3, 142, 8, 127 },
        { 3, 143, 9, 144 },
        { 3, 254, 15, 240 },
        { 3, 255, 0, 0 },
    };

    for (const auto& c : cases)
    {
        KB3BlockImage block;
        block.barquant = c.barquant;
        block.drawbars[4] = c.byte;
        const auto image = block.build();

        OrganTrees trees;
        trees.parse (image.get());
        EXPECT_EQ (trees.main["drawbars4"], juce::var (c.stored)) << c.barquant << " " << c.byte;
        EXPECT_EQ (trees.emit()[(size_t) image.offsetOf ("drawbars4")], c.written) << c.barquant << " " << c.byte;
    }
}

TEST (KB3Block, ValuesFromElsewhereAreWrittenAsTheirLowByte)
{
    struct Case
    {
        const char* tree;
        const char* key;
        juce::var value;
        int written;
    };

    const Case cases[] {
        { "epk", "bass_g", 300, 0x2C },
        { "epk", "bass_g", -10, 0xF6 },
        { "main", "nwheels", 91.0, 91 },
        { "epk", "percmode", true, 0x01 },
        { "own", "kb30", 511, 0xFF },
        { "program", "volume", -129, 0x7F },
        { "main", "barquant", 256, 0xFF },
        { "epk", "keynoise", 256, 0x00 },
        { "program", "nopreamp", 256, 0x00 },
    };

    for (const auto& c : cases)
    {
        OrganTrees trees;
        trees.named (c.tree).setProperty (c.key, c.value, nullptr);
        const auto at = KB3BlockImage().build().offsetOf (c.key);
        EXPECT_EQ (trees.emit()[(size_t) at], c.written) << c.key << " " << c.value.toString();
    }

    // Steps written from a tree: step 8 is the top, 128 would be past it.
    OrganTrees stepped;
    stepped.main.setProperty ("barquant", 1, nullptr);
    const int steps[] { 0, 1, 7, 8, 9 };
    const int written[] { 0, 16, 112, 127, 144 };

    for (int i = 0; i < 5; ++i)
        stepped.main.setProperty (juce::Identifier ("drawbars" + juce::String (i)), steps[i], nullptr);

    const auto out = stepped.emit();
    const auto first = KB3BlockImage().build().offsetOf ("drawbars0");

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (out[(size_t) (first + i)], written[i]) << "step " << steps[i];
}

TEST (KB3Block, ReadsFromWhereItIsAndNeverPastTheImage)
{
    // A block inside a longer image: the position moves by 92 from where it was.
    KB3BlockImage block;
    block.tag = 0x11;
    block.kb3[3] = 0x22;
    ImageBuilder image;
    image.fill ("before", 7, 0xEE).append ("kb3", block.build()).fill ("after", 3, 0xDD);

    OrganTrees trees;
    EXPECT_EQ (trees.parse (image.get(), 7), 99);
    EXPECT_EQ (trees.own["tag"], juce::var (0x11));
    EXPECT_EQ (trees.own["kb33"], juce::var (0x22));

    // An image that ends inside the block: what is missing reads as zeros.
    std::vector<juce::uint8> cut (image.get().begin(), image.get().begin() + 8);
    OrganTrees fromCut;
    EXPECT_EQ (fromCut.parse (cut, 7), 99);
    EXPECT_EQ (fromCut.own["tag"], juce::var (0x11));
    EXPECT_EQ (fromCut.own["kb33"], juce::var (0));
    EXPECT_EQ (fromCut.program["nopreamp"], juce::var (1));
}
