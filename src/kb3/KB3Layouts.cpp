#include "KB3Layouts.h"

namespace KB3Layouts
{
namespace
{
    using namespace Fields;

    enum class Sign
    {
        u, // read as 0 to 255
        s  // read as -128 to 127
    };

    enum class Rule
    {
        plain,
        invertedFlag, // 1 for a zero byte, else 0; written back as 1 or 0
        flag,         // 1 for any byte but zero; any value but 0 is written as 0xFF
        lowByteFlag,  // as flag, but written as 0xFF only when the value's low 8 bits are not 0
        drawbarStep   // while "barquant" is on, the step the byte reads as
    };

    constexpr auto ownTree = TreeRole::own;
    constexpr auto programTree = TreeRole::program;
    constexpr auto mainTree = mainPage;
    constexpr auto epkTree = epkPage;

    struct Row
    {
        int offset;
        const char* key;
        Sign sign;
        TreeRole tree;
        Rule rule = Rule::plain;
    };

    // clang-format off
    const Row rows[] {
        {  0, "tag",              Sign::u, ownTree },
        {  1, "version",          Sign::u, ownTree },
        {  2, "basekey",          Sign::u, ownTree },
        {  3, "nwheels",          Sign::u, mainTree },
        {  4, "toneswap",         Sign::u, ownTree },
        {  5, "nopreamp",         Sign::u, programTree, Rule::invertedFlag },
        {  6, "perctrig",         Sign::u, ownTree },
        {  7, "livebars",         Sign::u, ownTree },
        {  8, "barquant",         Sign::u, mainTree, Rule::flag },
        {  9, "keynoise",         Sign::u, epkTree, Rule::lowByteFlag },
        { 10, "noizmulti",        Sign::u, ownTree },
        { 11, "noizfiltr",        Sign::u, ownTree },
        { 12, "toneleak",         Sign::u, programTree },
        { 13, "resmap",           Sign::u, mainTree },
        { 14, "bartones0",        Sign::s, mainTree },
        { 15, "bartones1",        Sign::s, mainTree },
        { 16, "bartones2",        Sign::s, mainTree },
        { 17, "bartones3",        Sign::s, mainTree },
        { 18, "bartones4",        Sign::s, mainTree },
        { 19, "bartones5",        Sign::s, mainTree },
        { 20, "bartones6",        Sign::s, mainTree },
        { 21, "bartones7",        Sign::s, mainTree },
        { 22, "bartones8",        Sign::s, mainTree },
        { 23, "volmap",           Sign::u, mainTree },
        { 24, "volume",           Sign::s, programTree },
        { 25, "balance",          Sign::s, mainTree },
        { 26, "emph_g",           Sign::s, ownTree },
        { 27, "emph_f",           Sign::s, ownTree },
        { 28, "bass_g",           Sign::s, epkTree },
        { 29, "bass_f",           Sign::s, epkTree },
        { 30, "par1_g",           Sign::s, epkTree },
        { 31, "par1_f",           Sign::s, epkTree },
        { 32, "par1_q",           Sign::s, epkTree },
        { 33, "par2_g",           Sign::s, epkTree },
        { 34, "par2_f",           Sign::s, epkTree },
        { 35, "par2_q",           Sign::s, epkTree },
        { 36, "treb_g",           Sign::s, epkTree },
        { 37, "treb_f",           Sign::s, epkTree },
        { 38, "noizvol",          Sign::s, ownTree },
        { 39, "tag2",             Sign::u, ownTree },
        { 40, "noizpitch",        Sign::s, epkTree },
        { 41, "noizlevel",        Sign::u, epkTree },
        { 42, "noizdecay",        Sign::u, epkTree },
        { 43, "percmode",         Sign::u, epkTree },
        { 44, "percharm",         Sign::u, epkTree },
        { 45, "percfast",         Sign::u, epkTree },
        { 46, "percloud",         Sign::u, epkTree },
        { 47, "percbart",         Sign::u, epkTree },
        { 48, "percbarl",         Sign::u, epkTree },
        { 49, "percbarh",         Sign::u, epkTree },
        { 50, "noizvel",          Sign::u, epkTree },
        { 51, "percvel",          Sign::u, epkTree },
        { 52, "perclevel0",       Sign::u, epkTree },
        { 53, "perclevel1",       Sign::u, epkTree },
        { 54, "perclevel2",       Sign::u, epkTree },
        { 55, "perclevel3",       Sign::u, epkTree },
        { 56, "percdecay0",       Sign::u, epkTree },
        { 57, "percdecay1",       Sign::u, epkTree },
        { 58, "percdecay2",       Sign::u, epkTree },
        { 59, "percdecay3",       Sign::u, epkTree },
        { 60, "perclcomp0",       Sign::s, epkTree },
        { 61, "perclcomp1",       Sign::s, epkTree },
        { 62, "perclcomp2",       Sign::s, epkTree },
        { 63, "perclcomp3",       Sign::s, epkTree },
        { 64, "bass_q",           Sign::s, epkTree },
        { 65, "treb_q",           Sign::s, epkTree },
        { 66, "noizrtrig",        Sign::u, epkTree },
        { 67, "leakmode",         Sign::u, programTree },
        { 68, "lesliectl",        Sign::s, ownTree },
        { 69, "chorusctl",        Sign::s, ownTree },
        { 70, "chorusselect",     Sign::s, ownTree },
        { 71, "tag3",             Sign::u, ownTree },
        { 72, "drawbars0",        Sign::u, mainTree, Rule::drawbarStep },
        { 73, "drawbars1",        Sign::u, mainTree, Rule::drawbarStep },
        { 74, "drawbars2",        Sign::u, mainTree, Rule::drawbarStep },
        { 75, "drawbars3",        Sign::u, mainTree, Rule::drawbarStep },
        { 76, "drawbars4",        Sign::u, mainTree, Rule::drawbarStep },
        { 77, "drawbars5",        Sign::u, mainTree, Rule::drawbarStep },
        { 78, "drawbars6",        Sign::u, mainTree, Rule::drawbarStep },
        { 79, "drawbars7",        Sign::u, mainTree, Rule::drawbarStep },
        { 80, "drawbars8",        Sign::u, mainTree, Rule::drawbarStep },
        { 81, "keyclick",         Sign::u, epkTree },
        { 82, "relclick",         Sign::u, epkTree },
        { 83, "noizran",          Sign::s, epkTree },
        { 84, "templivedrawbars", Sign::s, ownTree },
        { 85, "lotune",           Sign::s, mainTree },
        { 86, "rcvmap",           Sign::s, ownTree },
        { 87, "leslie_pedal",     Sign::s, ownTree },
        { 88, "kb30",             Sign::u, ownTree },
        { 89, "kb31",             Sign::u, ownTree },
        { 90, "kb32",             Sign::u, ownTree },
        { 91, "kb33",             Sign::u, ownTree },
    };
    // clang-format on

    const ValueCodec invertedFlag {
        [] (juce::uint32 bits)
        { return bits == 0 ? 1 : 0; },
        [] (int stored)
        { return stored == 0 ? 1u : 0u; }
    };

    const ValueCodec flag {
        [] (juce::uint32 bits)
        { return bits != 0 ? 1 : 0; },
        [] (int stored)
        { return stored != 0 ? 0xFFu : 0u; }
    };

    const ValueCodec lowByteFlag {
        [] (juce::uint32 bits)
        { return bits != 0 ? 1 : 0; },
        [] (int stored)
        { return (stored & 0xFF) != 0 ? 0xFFu : 0u; }
    };

    const ValueCodec drawbarSteps {
        [] (juce::uint32 bits)
        { return drawbarStepOf (static_cast<int> (bits)); },
        [] (int stored)
        { return static_cast<juce::uint32> (drawbarByteOf (stored)); }
    };

    Field fieldOf (const Row& row)
    {
        const auto type = row.sign == Sign::s ? FieldType::s8 : FieldType::u8;

        switch (row.rule)
        {
            case Rule::plain:
                return plain (type, row.key, row.tree);
            case Rule::invertedFlag:
                return plain (type, row.key, row.tree, &invertedFlag);
            case Rule::flag:
                return plain (type, row.key, row.tree, &flag);
            case Rule::lowByteFlag:
                return plain (type, row.key, row.tree, &lowByteFlag);
            case Rule::drawbarStep:
                return split (type, { codedWhile (whole (type, row.key, row.tree, &drawbarSteps), "barquant", mainTree) });
        }

        return unused (1);
    }

    BlockLayout makeOrganBlock()
    {
        BlockLayout layout;

        for (const auto& row : rows)
        {
            jassert (row.offset == layout.size()); // one byte per field, none left out
            layout.add (fieldOf (row));
        }

        jassert (layout.size() == blockSize);
        return layout;
    }
} // namespace

const BlockLayout& organBlock()
{
    static const BlockLayout layout = makeOrganBlock();
    return layout;
}

int drawbarStepOf (int byte) noexcept
{
    return ((byte + 1) & 0xFF) / 16;
}

// A ninth step of 16 would be 128, one past the drawbar's range: it is written as the top.
int drawbarByteOf (int step) noexcept
{
    const auto byte = (static_cast<juce::uint32> (step) * 16u) & 0xFFu;
    return byte == 128u ? 127 : static_cast<int> (byte);
}
} // namespace KB3Layouts
