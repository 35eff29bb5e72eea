#include "support/ProtocolFixture.h"

#include "effects/FxLayouts.h"
#include "kb3/KB3Layouts.h"
#include "layer/DspLayouts.h"
#include "layer/LayerLayouts.h"
#include "layer/ModBlockLayouts.h"
#include "layer/PitchLayouts.h"
#include "program/ProgramLayouts.h"

#include <functional>

/* Every block layout of the project, in one table: its size, and what two images of that
   size come back as when each is parsed into fresh trees and emitted from them. Byte i of the
   pattern is i * 37 + 11 (mod 256), no two neighbours alike; the other image is its
   complement, so every bit of every byte is read both set and clear. Both come back as they
   went, but for the bytes a row lists, each with what is written back for either image and
   why. A layout that is added or changed shows here the day it is. */
namespace
{
struct Normalised
{
    int offset;
    juce::uint8 fromPattern, fromComplement; // the byte written back for each image
    const char* why;
};

struct LayoutRow
{
    const char* name;
    int instances; // a family of layouts, one per index: segments, rows, slots
    std::function<const BlockLayout&(int index)> layout;
    int size;
    std::vector<Normalised> normalised;
};

HsegView hsegView (int index)
{
    return { (index & 1) != 0, (index & 2) != 0 };
}

// clang-format off
const LayoutRow layouts[] {
    { "ProgramLayouts::prog", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::prog(); }, 29, {} },
    { "ProgramLayouts::commonHeader", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::commonHeader(); }, 9, {} },
    { "ProgramLayouts::programFxReserved", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::programFxReserved(); }, 16, {} },
    { "ProgramLayouts::progCommon2", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::progCommon2(); }, 56, {} },
    { "ProgramLayouts::pads", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::pads(); }, 22, {} },
    { "ProgramLayouts::pad16", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::pad16(); }, 296, {} },
    { "ProgramLayouts::arpVersion", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::arpVersion(); }, 2, {} },
    { "ProgramLayouts::arpeggiator", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::arpeggiator(); }, 34, {} },
    { "ProgramLayouts::sequencerHeader", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::sequencerHeader(); }, 10, {} },
    { "ProgramLayouts::sequencerRow", 4, [] (int row) -> const BlockLayout& { return ProgramLayouts::sequencerRow (row); }, 6, {} },
    { "ProgramLayouts::sequencerLength", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::sequencerLength(); }, 4, {} },
    { "ProgramLayouts::ccSeqHeader", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::ccSeqHeader(); }, 52, {} },
    { "ProgramLayouts::ccSeqRow", 4, [] (int row) -> const BlockLayout& { return ProgramLayouts::ccSeqRow (row); }, 44, {} },
    { "ProgramLayouts::parameterInfoVersion", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::parameterInfoVersion(); }, 2, {} },
    { "ProgramLayouts::vpsVersion", 1, [] (int) -> const BlockLayout& { return ProgramLayouts::vpsVersion(); }, 2, {} },
    { "ProgramLayouts::vpsItem", 3, [] (int item) -> const BlockLayout& { return ProgramLayouts::vpsItem (item); }, 4, {} },

    { "LayerLayouts::layerBlock (layer)", 1, [] (int) -> const BlockLayout& { return LayerLayouts::layerBlock (false); }, 14, {
        { 4, 0x5F, 0x20, "a low velocity of 0x40 or more counts from 0x40 and goes back below it" },
        { 6, 0x29, 0x14, "bits 1 and 6 come from the sustain pedal, which the layer sets; bit 7, the foot expression, is an organ layer's" },
        { 7, 0x0E, 0x31, "bit 6 is not kept; bit 7 comes from the trigger, which the layer sets" } } },
    { "LayerLayouts::layerBlock (organ)", 1, [] (int) -> const BlockLayout& { return LayerLayouts::layerBlock (true); }, 14, {
        { 4, 0x5F, 0x20, "a low velocity of 0x40 or more counts from 0x40 and goes back below it" },
        { 6, 0xC0, 0x00, "an organ layer writes the foot expression's bits 6 and 7 alone" },
        { 7, 0x0E, 0x31, "bit 6 is not kept; bit 7 comes from the trigger, which the layer sets" } } },
    { "LayerLayouts::versions", 1, [] (int) -> const BlockLayout& { return LayerLayouts::versions(); }, 3, {} },
    { "LayerLayouts::layerFlags", 1, [] (int) -> const BlockLayout& { return LayerLayouts::layerFlags(); }, 1, {
        { 0, 0x00, 0x00, "read only as a whole: written from the trigger, sustain pedal, KSR and FM flag, which the layer sets; bits 4, 6 and 7 not kept" } } },
    { "LayerLayouts::pc88Map", 1, [] (int) -> const BlockLayout& { return LayerLayouts::pc88Map(); }, 3, {} },
    { "LayerLayouts::nameHead", 1, [] (int) -> const BlockLayout& { return LayerLayouts::nameHead(); }, 6, {} },

    // Segment s, view v at index 4 s + v: the view chooses which reading of a byte goes back.
    { "hsegLayout", 20, [] (int index) -> const BlockLayout& { return hsegLayout (index / 4, hsegView (index % 4)); }, 22, {
        { 12, 0xC3, 0x30, "bits 2 and 3 are not kept" },
        { 14, 0x00, 0xE0, "only the pan mode's top three bits are kept" } } },
    { "modulationRun", 1, [] (int) -> const BlockLayout& { return modulationRun(); }, 8, {} },
    { "algorithmWiringLayout", 1, [] (int) -> const BlockLayout& { return algorithmWiringLayout(); }, 19, {} },
    { "csegLayout", 1, [] (int) -> const BlockLayout& { return csegLayout(); }, 32, {
        { 11, 0x20, 0x00, "only the Alternative method's bit 5 goes back" },
        { 29, 0x04, 0x03, "only the playback mode's bits 0 to 2 go back" } } },
    { "fmHeaderLayout", 1, [] (int) -> const BlockLayout& { return fmHeaderLayout(); }, 192, {} },
    { "fmOperatorLayout", 1, [] (int) -> const BlockLayout& { return fmOperatorLayout(); }, 128, {} },

    { "ModBlockLayouts::asr", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::asr(); }, 6, {} },
    { "ModBlockLayouts::fun", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::fun(); }, 4, {} },
    { "ModBlockLayouts::lfo", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::lfo(); }, 6, {} },
    { "ModBlockLayouts::amplitudeEnvelope", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::amplitudeEnvelope(); }, 16, {} },
    { "ModBlockLayouts::freeEnvelope", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::freeEnvelope(); }, 16, {} },
    { "ModBlockLayouts::organSecondEnvelope", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::organSecondEnvelope(); }, 16, {} },
    { "ModBlockLayouts::envelopeControl", 1, [] (int) -> const BlockLayout& { return ModBlockLayouts::envelopeControl(); }, 21, {} },

    // Byte 8, the drawbars' quantise switch, is 0x33 and 0xCC: on in both images.
    { "KB3Layouts::organBlock", 1, [] (int) -> const BlockLayout& { return KB3Layouts::organBlock(); }, 92, {
        { 5, 0x01, 0x01, "the preamp switch: any byte but 0 goes back as 1" },
        { 8, 0xFF, 0xFF, "the quantise switch: any byte but 0 goes back as 0xFF" },
        { 9, 0xFF, 0xFF, "the key noise switch: any byte but 0 goes back as 0xFF" },
        { 72, 0x70, 0x7F, "a quantised drawbar goes back as its step times 16, step 8 as 0x7F" },
        { 73, 0x90, 0x60, "as byte 72" },
        { 74, 0xB0, 0x40, "as byte 72" },
        { 75, 0xE0, 0x10, "as byte 72" },
        { 76, 0x00, 0xF0, "as byte 72" },
        { 77, 0x20, 0xD0, "as byte 72" },
        { 78, 0x50, 0xA0, "as byte 72" },
        { 79, 0x70, 0x7F, "as byte 72" },
        { 80, 0x90, 0x60, "as byte 72" } } },

    { "FxLayouts::recordFor", FxLayouts::numSlots, [] (int slot) -> const BlockLayout& { return FxLayouts::recordFor (slot); }, 12, {
        { 3, 0x02, 0x05, "the flags byte's bits 3 to 7 go back as 0" } } },
};
// clang-format on

std::vector<juce::uint8> pattern (int size)
{
    std::vector<juce::uint8> image;

    for (int i = 0; i < size; ++i)
        image.push_back (static_cast<juce::uint8> (i * 37 + 11));

    return image;
}

std::vector<juce::uint8> complement (std::vector<juce::uint8> image)
{
    for (auto& byte : image)
        byte = static_cast<juce::uint8> (~byte);

    return image;
}

// What the image comes back as through fresh trees: every tree a layout can name.
std::vector<juce::uint8> parsedAndEmitted (const BlockLayout& layout, const std::vector<juce::uint8>& image)
{
    juce::ValueTree own ("own"), owner ("owner"), program ("program"), firstPage ("firstPage"), secondPage ("secondPage");
    const BlockTrees trees { &own, &owner, &program, &firstPage, &secondPage };
    int pos = 0;
    layout.parse (ImageView (image), pos, trees);
    EXPECT_EQ (pos, layout.size());

    std::vector<juce::uint8> out;
    layout.emit (out, trees);
    return out;
}
} // namespace

TEST (EveryLayout, HasItsSizeAndComesBackAsItWasReadButWhereItNormalises)
{
    for (const auto& row : layouts)
    {
        for (int index = 0; index < row.instances; ++index)
        {
            SCOPED_TRACE (juce::String (row.name) + " " + juce::String (index));
            const auto& layout = row.layout (index);
            ASSERT_EQ (layout.size(), row.size);

            const auto image = pattern (row.size);
            const auto other = complement (image);
            auto expected = image;
            auto otherExpected = other;

            for (const auto& n : row.normalised)
            {
                expected[static_cast<std::size_t> (n.offset)] = n.fromPattern;
                otherExpected[static_cast<std::size_t> (n.offset)] = n.fromComplement;
            }

            EXPECT_EQ (hex (parsedAndEmitted (layout, image)), hex (expected));
            EXPECT_EQ (hex (parsedAndEmitted (layout, other)), hex (otherExpected));
        }
    }
}
