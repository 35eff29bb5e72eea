#include "KB3Layouts.h"

#include "KB3Keys.h"
#include "constants/ProgramKeys.h"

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
        DeclaredKey key;
        Sign sign;
        TreeRole tree;
        Rule rule = Rule::plain;
    };

    // The block's fields in image order, each named by its key and the tree that keeps it.
    const std::vector<Row>& rows()
    {
        // clang-format off
        static const std::vector<Row> table {
            {  0, KB3Keys::tag,              Sign::u, ownTree },
            {  1, KB3Keys::version,          Sign::u, ownTree },
            {  2, KB3Keys::basekey,          Sign::u, ownTree },
            {  3, KB3Keys::nwheels,          Sign::u, mainTree },
            {  4, KB3Keys::toneswap,         Sign::u, ownTree },
            {  5, ProgramKeys::nopreamp,     Sign::u, programTree, Rule::invertedFlag },
            {  6, KB3Keys::perctrig,         Sign::u, ownTree },
            {  7, KB3Keys::livebars,         Sign::u, ownTree },
            {  8, KB3Keys::barquant,         Sign::u, mainTree, Rule::flag },
            {  9, KB3Keys::keynoise,         Sign::u, epkTree, Rule::lowByteFlag },
            { 10, KB3Keys::noizmulti,        Sign::u, ownTree },
            { 11, KB3Keys::noizfiltr,        Sign::u, ownTree },
            { 12, ProgramKeys::toneleak,     Sign::u, programTree },
            { 13, KB3Keys::resmap,           Sign::u, mainTree },
            { 14, KB3Keys::bartones[0],      Sign::s, mainTree },
            { 15, KB3Keys::bartones[1],      Sign::s, mainTree },
            { 16, KB3Keys::bartones[2],      Sign::s, mainTree },
            { 17, KB3Keys::bartones[3],      Sign::s, mainTree },
            { 18, KB3Keys::bartones[4],      Sign::s, mainTree },
            { 19, KB3Keys::bartones[5],      Sign::s, mainTree },
            { 20, KB3Keys::bartones[6],      Sign::s, mainTree },
            { 21, KB3Keys::bartones[7],      Sign::s, mainTree },
            { 22, KB3Keys::bartones[8],      Sign::s, mainTree },
            { 23, KB3Keys::volmap,           Sign::u, mainTree },
            { 24, ProgramKeys::volume,       Sign::s, programTree },
            { 25, KB3Keys::balance,          Sign::s, mainTree },
            { 26, KB3Keys::emph_g,           Sign::s, ownTree },
            { 27, KB3Keys::emph_f,           Sign::s, ownTree },
            { 28, KB3Keys::bass_g,           Sign::s, epkTree },
            { 29, KB3Keys::bass_f,           Sign::s, epkTree },
            { 30, KB3Keys::par1_g,           Sign::s, epkTree },
            { 31, KB3Keys::par1_f,           Sign::s, epkTree },
            { 32, KB3Keys::par1_q,           Sign::s, epkTree },
            { 33, KB3Keys::par2_g,           Sign::s, epkTree },
            { 34, KB3Keys::par2_f,           Sign::s, epkTree },
            { 35, KB3Keys::par2_q,           Sign::s, epkTree },
            { 36, KB3Keys::treb_g,           Sign::s, epkTree },
            { 37, KB3Keys::treb_f,           Sign::s, epkTree },
            { 38, KB3Keys::noizvol,          Sign::s, ownTree },
            { 39, KB3Keys::tag2,             Sign::u, ownTree },
            { 40, KB3Keys::noizpitch,        Sign::s, epkTree },
            { 41, KB3Keys::noizlevel,        Sign::u, epkTree },
            { 42, KB3Keys::noizdecay,        Sign::u, epkTree },
            { 43, KB3Keys::percmode,         Sign::u, epkTree },
            { 44, KB3Keys::percharm,         Sign::u, epkTree },
            { 45, KB3Keys::percfast,         Sign::u, epkTree },
            { 46, KB3Keys::percloud,         Sign::u, epkTree },
            { 47, KB3Keys::percbart,         Sign::u, epkTree },
            { 48, KB3Keys::percbarl,         Sign::u, epkTree },
            { 49, KB3Keys::percbarh,         Sign::u, epkTree },
            { 50, KB3Keys::noizvel,          Sign::u, epkTree },
            { 51, KB3Keys::percvel,          Sign::u, epkTree },
            { 52, KB3Keys::perclevel[0],     Sign::u, epkTree },
            { 53, KB3Keys::perclevel[1],     Sign::u, epkTree },
            { 54, KB3Keys::perclevel[2],     Sign::u, epkTree },
            { 55, KB3Keys::perclevel[3],     Sign::u, epkTree },
            { 56, KB3Keys::percdecay[0],     Sign::u, epkTree },
            { 57, KB3Keys::percdecay[1],     Sign::u, epkTree },
            { 58, KB3Keys::percdecay[2],     Sign::u, epkTree },
            { 59, KB3Keys::percdecay[3],     Sign::u, epkTree },
            { 60, KB3Keys::perclcomp[0],     Sign::s, epkTree },
            { 61, KB3Keys::perclcomp[1],     Sign::s, epkTree },
            { 62, KB3Keys::perclcomp[2],     Sign::s, epkTree },
            { 63, KB3Keys::perclcomp[3],     Sign::s, epkTree },
            { 64, KB3Keys::bass_q,           Sign::s, epkTree },
            { 65, KB3Keys::treb_q,           Sign::s, epkTree },
            { 66, KB3Keys::noizrtrig,        Sign::u, epkTree },
            { 67, ProgramKeys::leakmode,     Sign::u, programTree },
            { 68, KB3Keys::lesliectl,        Sign::s, ownTree },
            { 69, KB3Keys::chorusctl,        Sign::s, ownTree },
            { 70, KB3Keys::chorusselect,     Sign::s, ownTree },
            { 71, KB3Keys::tag3,             Sign::u, ownTree },
            { 72, KB3Keys::drawbars[0],      Sign::u, mainTree, Rule::drawbarStep },
            { 73, KB3Keys::drawbars[1],      Sign::u, mainTree, Rule::drawbarStep },
            { 74, KB3Keys::drawbars[2],      Sign::u, mainTree, Rule::drawbarStep },
            { 75, KB3Keys::drawbars[3],      Sign::u, mainTree, Rule::drawbarStep },
            { 76, KB3Keys::drawbars[4],      Sign::u, mainTree, Rule::drawbarStep },
            { 77, KB3Keys::drawbars[5],      Sign::u, mainTree, Rule::drawbarStep },
            { 78, KB3Keys::drawbars[6],      Sign::u, mainTree, Rule::drawbarStep },
            { 79, KB3Keys::drawbars[7],      Sign::u, mainTree, Rule::drawbarStep },
            { 80, KB3Keys::drawbars[8],      Sign::u, mainTree, Rule::drawbarStep },
            { 81, KB3Keys::keyclick,         Sign::u, epkTree },
            { 82, KB3Keys::relclick,         Sign::u, epkTree },
            { 83, KB3Keys::noizran,          Sign::s, epkTree },
            { 84, KB3Keys::templivedrawbars, Sign::s, ownTree },
            { 85, KB3Keys::lotune,           Sign::s, mainTree },
            { 86, KB3Keys::rcvmap,           Sign::s, ownTree },
            { 87, KB3Keys::leslie_pedal,     Sign::s, ownTree },
            { 88, KB3Keys::kb3[0],           Sign::u, ownTree },
            { 89, KB3Keys::kb3[1],           Sign::u, ownTree },
            { 90, KB3Keys::kb3[2],           Sign::u, ownTree },
            { 91, KB3Keys::kb3[3],           Sign::u, ownTree },
        };
        // clang-format on
        return table;
    }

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
                return split (type, { codedWhile (whole (type, row.key, row.tree, &drawbarSteps), KB3Keys::barquant, mainTree) });
        }

        return unused (1);
    }

    BlockLayout makeOrganBlock()
    {
        BlockLayout layout;

        for (const auto& row : rows())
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
