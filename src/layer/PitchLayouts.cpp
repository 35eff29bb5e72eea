#include "PitchLayouts.h"

using namespace Fields;

namespace
{
constexpr auto layer = TreeRole::owner;

// The Alt Input byte names a layer counted from 0, or none as 0x7F; the tree keeps 0 for
// none and k for layer k.
const ValueCodec altInputByte {
    [] (juce::uint32 bits)
    { return bits == 0x7Fu ? 0 : static_cast<int> (bits) + 1; },
    [] (int stored)
    { return (stored & 0xFF) == 0 ? 0x7Fu : static_cast<juce::uint32> (stored - 1); }
};

// The high byte of the Algorithm number, written apart from its low byte.
const ValueCodec highByte {
    [] (juce::uint32 bits)
    { return static_cast<int> (bits << 8); },
    [] (int stored)
    { return static_cast<juce::uint32> (stored >> 8); }
};
} // namespace

/* Beside its plain fields the segment keeps four values in other forms:
   - the transposition, kept in the layer's tree with the timbre shift added (read once the
     shift of byte 16 is known, written at byte 2 without it); byte 2 itself stays in "trans";
   - the coarse pitch, kept with the timbre shift taken off;
   - the Alternative method and the playback mode, the only bits of bytes 11 and 29 that are
     written back;
   - the Algorithm number, its high byte at 28 and its low byte at 30: stored once, after a 0,
     so that every received number but 0 reaches the segment's listener and is fetched. */
const BlockLayout& csegLayout()
{
    static const BlockLayout layout {
        plain (FieldType::u8, "csegtag"),
        plain (FieldType::u8, "altinput", TreeRole::own, &altInputByte),
        split (FieldType::s8,
               { notWrittenBack (whole (FieldType::s8, "trans")),
                 writtenOnly (offsetBy (whole (FieldType::s8, "transpose", layer), "timbreshift", layer, 1)) }),
        plain (FieldType::u8, "csegdtune"),
        plain (FieldType::s8, "keymapkeytrack", layer),
        plain (FieldType::s8, "keymapveltrack", layer),
        plain (FieldType::u8, "csegtcontrol"),
        plain (FieldType::s8, "csegtrange"),
        plain (FieldType::u16, "keymap2", layer),
        plain (FieldType::u8, "csegsroot"),
        split (FieldType::u8,
               { notWrittenBack (bits (0, 8, "csegsflags")),
                 bit (5, "altmethod", layer, &Codecs::nonZeroBit) }),
        plain (FieldType::u16, "keymap1", layer),
        plain (FieldType::u8, "csegroot"),
        plain (FieldType::u8, "altctrl", layer),
        split (FieldType::s8,
               { whole (FieldType::s8, "timbreshift", layer),
                 notWrittenBack (offsetBy (whole (FieldType::s8, "transpose", layer), "trans", TreeRole::own, 1)) }),
        plain (FieldType::u8, "ccsegwiringed"),
        split (FieldType::s8, { offsetBy (whole (FieldType::s8, "pitch", layer), "timbreshift", layer, -1) }),
        plain (FieldType::s8, "fine"),
        plain (FieldType::s8, "keytrack"),
        plain (FieldType::s8, "veltrack"),
        plain (FieldType::u8, "source1"),
        plain (FieldType::s8, "depth"),
        plain (FieldType::u8, "depthcontrol"),
        plain (FieldType::s8, "mindepth"),
        plain (FieldType::s8, "maxdepth"),
        plain (FieldType::u8, "source2"),
        split (FieldType::u8,
               { notWrittenBack (bits (0, 8, "highalg")),
                 writtenOnly (whole (FieldType::u8, "algorithm", TreeRole::own, &highByte)) }),
        split (FieldType::u8,
               { notWrittenBack (bits (0, 8, "ccsegccr")),
                 bits (0, 3, "playbackmode", layer) }),
        split (FieldType::u8, { storedAfterZero (offsetBy (whole (FieldType::u8, "algorithm"), "highalg", TreeRole::own, 256)) }),
        plain (FieldType::s8, "finehz"),
    };
    return layout;
}

// Every header field is 32 bits wide and kept as the signed number of its bits.
const BlockLayout& fmHeaderLayout()
{
    static const BlockLayout layout = []
    {
        constexpr auto s32 = FieldType::s32;
        BlockLayout l;

        for (const auto* key : { "fmhtag", "fmhalgorithm", "fmhunk1", "fmhfeedback", "fmhunk2", "fmhunk3", "fmhtag2", "fmhlfosync", "fmhlfospeed", "fmhlfodelay", "fmhlfowave", "fmhampmoddepth", "fmhpitchmoddepth", "fmhpitchmodsense", "fmhtag3" })
            l.add (plain (s32, key));

        l.repeated (s32, "fmhpitchenvlevelenv", 4)
            .repeated (s32, "fmhpitchenvrateenv", 4);

        for (const auto* key : { "fmhunk4", "fmhunk5", "fmhmwlfopitch", "fmhmwlfoamp" })
            l.add (plain (s32, key));

        l.repeated (s32, "fmhunk6", 10, 1);

        for (const auto* key : { "fmhpresslfopitch", "fmhpresslfoamp", "fmhunk7", "fmhdetune" })
            l.add (plain (s32, key));

        return l.repeated (s32, "fmhunk8", 7, 1);
    }();
    return layout;
}

// 24 four-byte fields, 12 single bytes and 5 four-byte fields, all unsigned; a four-byte
// field is kept as the int of the same bits.
const BlockLayout& fmOperatorLayout()
{
    static const BlockLayout layout = []
    {
        constexpr auto u32 = FieldType::u32;
        BlockLayout l;

        for (const auto* key : { "fmopertag", "fmopermode", "fmoperfcoarse", "fmoperffine", "fmoperoplevel", "fmoperdetune", "fmopercom2" })
            l.add (plain (u32, key));

        l.repeated (u32, "fmoperlevelenv", 4)
            .repeated (u32, "fmoperrateenv", 4);

        for (const auto* key : { "fmoperkrscale", "fmoperkvscale", "fmoperamsens", "fmoperbreakpoint", "fmoperldepth", "fmoperrdepth", "fmoperlcurve", "fmoperrcurve", "fmoperunk3" })
            l.add (plain (u32, key));

        for (const auto* key : { "fmoperpm1src", "fmoperpm1dep", "fmoperpm2dep", "fmoperpm2min", "fmoperpm2max", "fmoperpm2ctl", "fmoperlm1src", "fmoperlm1dep", "fmoperlm2dep", "fmoperlm2min", "fmoperlm2max", "fmoperlm2ctl" })
            l.add (plain (FieldType::u8, key));

        return l.repeated (u32, "fmoperunk4", 5, 1);
    }();
    return layout;
}
