#include "PitchLayouts.h"

#include "CsegKeys.h"
#include "DspLayouts.h"
#include "FmKeys.h"
#include "LayerKeys.h"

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
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (FieldType::u8, CsegKeys::csegtag),
            plain (FieldType::u8, CsegKeys::altinput, TreeRole::own, &altInputByte),
            split (FieldType::s8,
                   { notWrittenBack (whole (FieldType::s8, CsegKeys::trans)),
                     writtenOnly (offsetBy (whole (FieldType::s8, LayerKeys::transpose, layer), LayerKeys::timbreshift, layer, 1)) }),
            plain (FieldType::u8, CsegKeys::csegdtune),
            plain (FieldType::s8, LayerKeys::keymapkeytrack, layer),
            plain (FieldType::s8, LayerKeys::keymapveltrack, layer),
            plain (FieldType::u8, CsegKeys::csegtcontrol),
            plain (FieldType::s8, CsegKeys::csegtrange),
            plain (FieldType::u16, LayerKeys::keymap2, layer),
            plain (FieldType::u8, CsegKeys::csegsroot),
            split (FieldType::u8,
                   { notWrittenBack (bits (0, 8, CsegKeys::csegsflags)),
                     bit (5, LayerKeys::altmethod, layer, &Codecs::nonZeroBit) }),
            plain (FieldType::u16, LayerKeys::keymap1, layer),
            plain (FieldType::u8, CsegKeys::csegroot),
            plain (FieldType::u8, LayerKeys::altctrl, layer),
            split (FieldType::s8,
                   { whole (FieldType::s8, LayerKeys::timbreshift, layer),
                     notWrittenBack (offsetBy (whole (FieldType::s8, LayerKeys::transpose, layer), CsegKeys::trans, TreeRole::own, 1)) }),
            plain (FieldType::u8, CsegKeys::ccsegwiringed),
            split (FieldType::s8, { offsetBy (whole (FieldType::s8, LayerKeys::pitch, layer), LayerKeys::timbreshift, layer, -1) }),
            plain (FieldType::s8, CsegKeys::fine),
        };
        l.add (modulationRun());
        l.add (BlockLayout {
            split (FieldType::u8,
                   { notWrittenBack (bits (0, 8, CsegKeys::highalg)),
                     writtenOnly (whole (FieldType::u8, CsegKeys::algorithm, TreeRole::own, &highByte)) }),
            split (FieldType::u8,
                   { notWrittenBack (bits (0, 8, CsegKeys::ccsegccr)),
                     bits (0, 3, LayerKeys::playbackmode, layer) }),
            split (FieldType::u8, { storedAfterZero (offsetBy (whole (FieldType::u8, CsegKeys::algorithm), CsegKeys::highalg, TreeRole::own, 256)) }),
            plain (FieldType::s8, CsegKeys::finehz),
        });
        return l;
    }();
    return layout;
}

// Every header field is 32 bits wide and kept as the signed number of its bits.
const BlockLayout& fmHeaderLayout()
{
    static const BlockLayout layout = []
    {
        constexpr auto s32 = FieldType::s32;
        BlockLayout l {
            plain (s32, FmKeys::fmhtag),
            plain (s32, FmKeys::fmhalgorithm),
            plain (s32, FmKeys::fmhunk1),
            plain (s32, FmKeys::fmhfeedback),
            plain (s32, FmKeys::fmhunk2),
            plain (s32, FmKeys::fmhunk3),
            plain (s32, FmKeys::fmhtag2),
            plain (s32, FmKeys::fmhlfosync),
            plain (s32, FmKeys::fmhlfospeed),
            plain (s32, FmKeys::fmhlfodelay),
            plain (s32, FmKeys::fmhlfowave),
            plain (s32, FmKeys::fmhampmoddepth),
            plain (s32, FmKeys::fmhpitchmoddepth),
            plain (s32, FmKeys::fmhpitchmodsense),
            plain (s32, FmKeys::fmhtag3),
        };
        l.repeated (s32, FmKeys::fmhpitchenvlevelenv, 4)
            .repeated (s32, FmKeys::fmhpitchenvrateenv, 4);
        l.add (BlockLayout {
            plain (s32, FmKeys::fmhunk4),
            plain (s32, FmKeys::fmhunk5),
            plain (s32, FmKeys::fmhmwlfopitch),
            plain (s32, FmKeys::fmhmwlfoamp),
        });
        l.repeated (s32, FmKeys::fmhunk6, 10, 1);
        l.add (BlockLayout {
            plain (s32, FmKeys::fmhpresslfopitch),
            plain (s32, FmKeys::fmhpresslfoamp),
            plain (s32, FmKeys::fmhunk7),
            plain (s32, FmKeys::fmhdetune),
        });
        return l.repeated (s32, FmKeys::fmhunk8, 7, 1);
    }();
    return layout;
}

// 24 four-byte fields, 12 single bytes and 5 four-byte fields, all unsigned; a four-byte
// field is kept as the int of the same bits.
const BlockLayout& fmOperatorLayout()
{
    static const BlockLayout layout = []
    {
        constexpr auto u8 = FieldType::u8;
        constexpr auto u32 = FieldType::u32;
        BlockLayout l {
            plain (u32, FmKeys::fmopertag),
            plain (u32, FmKeys::fmopermode),
            plain (u32, FmKeys::fmoperfcoarse),
            plain (u32, FmKeys::fmoperffine),
            plain (u32, FmKeys::fmoperoplevel),
            plain (u32, FmKeys::fmoperdetune),
            plain (u32, FmKeys::fmopercom2),
        };
        l.repeated (u32, FmKeys::fmoperlevelenv, 4)
            .repeated (u32, FmKeys::fmoperrateenv, 4);
        l.add (BlockLayout {
            plain (u32, FmKeys::fmoperkrscale),
            plain (u32, FmKeys::fmoperkvscale),
            plain (u32, FmKeys::fmoperamsens),
            plain (u32, FmKeys::fmoperbreakpoint),
            plain (u32, FmKeys::fmoperldepth),
            plain (u32, FmKeys::fmoperrdepth),
            plain (u32, FmKeys::fmoperlcurve),
            plain (u32, FmKeys::fmoperrcurve),
            plain (u32, FmKeys::fmoperunk3),
            plain (u8, FmKeys::fmoperpm1src),
            plain (u8, FmKeys::fmoperpm1dep),
            plain (u8, FmKeys::fmoperpm2dep),
            plain (u8, FmKeys::fmoperpm2min),
            plain (u8, FmKeys::fmoperpm2max),
            plain (u8, FmKeys::fmoperpm2ctl),
            plain (u8, FmKeys::fmoperlm1src),
            plain (u8, FmKeys::fmoperlm1dep),
            plain (u8, FmKeys::fmoperlm2dep),
            plain (u8, FmKeys::fmoperlm2min),
            plain (u8, FmKeys::fmoperlm2max),
            plain (u8, FmKeys::fmoperlm2ctl),
        });
        return l.repeated (u32, FmKeys::fmoperunk4, 5, 1);
    }();
    return layout;
}
