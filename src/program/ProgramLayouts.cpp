#include "ProgramLayouts.h"

#include "ProgramBlockKeys.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"

#include <deque>

namespace ProgramLayouts
{
namespace
{
    using namespace Fields;
    using FxKeys::nameOf;

    constexpr auto u8 = FieldType::u8;
    constexpr auto s8 = FieldType::s8;
    constexpr auto u16 = FieldType::u16;
    constexpr auto s16 = FieldType::s16;
    constexpr auto s32 = FieldType::s32;
    constexpr auto program = TreeRole::program;

    // A flag kept as 0 or 1, set in the image for any stored value but 0.
    const ValueCodec flagBit {
        [] (juce::uint32 bits)
        { return static_cast<int> (bits & 1u); },
        [] (int stored)
        { return stored != 0 ? 1u : 0u; }
    };

    // The downward bend range is kept as the negated byte: 0x02 is -2, 0xFE is 2.
    const ValueCodec negatedByte {
        [] (juce::uint32 bits)
        { return static_cast<int> (static_cast<juce::int8> (static_cast<juce::uint8> (0u - bits))); },
        [] (int stored)
        { return 0u - static_cast<juce::uint32> (stored); }
    };

    // The pads' control: the image's 0xFFFFFFFF is entry 3, "Switches", and 3 is written so.
    const ValueCodec padsControl {
        [] (juce::uint32 bits)
        { return bits == 0xFFFFFFFFu ? 3 : static_cast<int> (bits); },
        [] (int stored)
        { return stored == 3 ? 0xFFFFFFFFu : static_cast<juce::uint32> (stored); }
    };

    // The pads' channel is kept one up, so the image's -1 ("Current") is entry 0; 32-bit
    // wrapping both ways, so every field returns as it came.
    const ValueCodec padsChannel {
        [] (juce::uint32 bits)
        { return static_cast<int> (bits + 1u); },
        [] (int stored)
        { return static_cast<juce::uint32> (stored) - 1u; }
    };

    // A signed byte kept one up, so the image's 0xFF is 0, "None".
    const ValueCodec signedBytePlusOne {
        [] (juce::uint32 bits)
        { return static_cast<juce::int8> (static_cast<juce::uint8> (bits)) + 1; },
        [] (int stored)
        { return static_cast<juce::uint32> (stored) - 1u; }
    };

    BlockLayout suffixed (const BlockLayout& stems, int index)
    {
        return stems.renamed ([index] (const juce::String& key)
                              { return key + juce::String (index); });
    }

    // Copies of a layout for every index asked for so far, made once each.
    class IndexedLayouts
    {
    public:
        explicit IndexedLayouts (BlockLayout stemsToUse)
            : stems (std::move (stemsToUse)) {}

        const BlockLayout& operator[] (int index)
        {
            jassert (index >= 0);

            while (static_cast<int> (made.size()) <= index)
                made.push_back (suffixed (stems, static_cast<int> (made.size())));

            return made[static_cast<std::size_t> (index)];
        }

    private:
        BlockLayout stems;
        std::deque<BlockLayout> made;
    };
} // namespace

const BlockLayout& prog()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (u8, "progversmaj"),
            plain (u8, "progversmin"),
            plain (u8, "progtag"),
            plain (u8, "format"),
            plain (u8, "numlayers"),
            split (u8,
                   { bit (7, nameOf (ProgramKeys::monosampxfadeflag), program, &flagBit),
                     bit (6, nameOf (ProgramKeys::kb3), program, &flagBit),
                     bit (5, "progflagbit5"),
                     bit (4, nameOf (ProgramKeys::legatoflag), program, &Codecs::invertedBit),
                     bit (3, nameOf (ProgramKeys::attportaflag), program, &Codecs::invertedBit),
                     bit (2, nameOf (ProgramKeys::globalflag), program, &flagBit),
                     bit (1, nameOf (ProgramKeys::portaflag), program, &flagBit),
                     bit (0, nameOf (ProgramKeys::monoflag), program, &flagBit) }),
            plain (u8, nameOf (ProgramKeys::bendrange), program),
            plain (u8, nameOf (ProgramKeys::portslope), program),
            plain (u8, nameOf (ProgramKeys::exclmapid), program),
            plain (u8, nameOf (ProgramKeys::remapen), program),
        };
        l.repeated (u8, "midi", 12);
        l.add (plain (u8, nameOf (ProgramKeys::bendrangedown), program, &negatedByte));
        l.add (plain (s16, nameOf (ProgramKeys::outputgain), program));
        l.add (plain (s16, nameOf (ProgramKeys::outputpanmode), program));
        l.add (plain (s8, nameOf (ProgramKeys::outputpan1), program));
        l.add (plain (s8, nameOf (ProgramKeys::outputpan2), program));
        return l;
    }();
    return layout;
}

const BlockLayout& commonHeader()
{
    static const BlockLayout layout {
        plain (u8, "comversmaj"),
        plain (u8, "comversmin"),
        plain (u8, nameOf (ProgramKeys::category), program),
        plain (u8, nameOf (ProgramKeys::subcategory), program),
        plain (s16, nameOf (ProgramKeys::songid), program),
        plain (u8, "rechannel"),
        plain (s16, nameOf (ProgramBlockKeys::keywordlen)),
    };
    return layout;
}

const BlockLayout& programFxReserved()
{
    static const BlockLayout layout = BlockLayout().repeated (u8, "rfu", 16);
    return layout;
}

const BlockLayout& progCommon2()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (u8, "com2versmaj"),
            plain (u8, "com2versmin"),
            plain (s16, nameOf (ProgramKeys::intonationmap), program),
            plain (s16, nameOf (ProgramKeys::intonationkey), program),
        };
        // The index of a carried byte counts from the end of the version bytes, so the
        // map fields take the indexes 0 to 3 and 44 to 45.
        l.repeated (u8, "com2bytes", 40, 4);
        l.add (plain (s16, nameOf (ProgramKeys::tuningmap), program));
        l.repeated (u8, "com2bytes", 8, 46);
        return l;
    }();
    return layout;
}

const BlockLayout& pads()
{
    static const BlockLayout layout = BlockLayout {
        plain (u8, "padsversmaj"),
        plain (u8, "padsversmin"),
        plain (s32, "padsprogram"),
        plain (s32, "padsauxfxsend"),
        plain (s32, "padsmode"),
    }
                                          .repeated (u8, "padskeys", 8);
    return layout;
}

const BlockLayout& pad16()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (s32, "pad16tag"),
            plain (s32, "pad16len"),
            plain (s32, "pad16param1"),
            keepingBits (plain (s32, nameOf (ProgramKeys::pad16control), program, &padsControl), "pad16controlbits"),
            plain (s32, nameOf (ProgramKeys::pad16program), program),
            plain (s32, nameOf (ProgramKeys::pad16channel), program, &padsChannel),
        };

        for (const auto* stem : { "pad16noter", "pad16velocityr" })
            for (int pad = 0; pad < 16; ++pad)
                for (int column = 0; column < 8; ++column)
                    l.add (plain (u8, (stem + juce::String (pad) + "c" + juce::String (column)).toRawUTF8()));

        l.repeated (u8, "pad16velmoder", 16);
        return l;
    }();
    return layout;
}

const BlockLayout& arpVersion()
{
    static const BlockLayout layout { plain (u8, nameOf (ProgramBlockKeys::arpversmaj)), plain (u8, "arpversmin") };
    return layout;
}

const BlockLayout& arpeggiator()
{
    static const BlockLayout layout {
        plain (u8, "arpegversmaj"),
        plain (u8, "arpegversmin"),
        plain (u8, "arpeglowkey"),
        plain (u8, "arpeghighkey"),
        plain (u8, "arpeginitialstate"),
        plain (u8, "arpeglatchmode"),
        plain (u8, "arpegplayorder"),
        plain (u8, "arpegglissando"),
        plain (s16, "arpegvelpattern"),
        plain (s16, "arpegclocksperbeat"),
        plain (s16, "arpegdurperbeat"),
        plain (s16, "arpeginittempo"),
        plain (u8, "arpegvelmode"),
        plain (u8, "arpegvelfixed"),
        plain (u8, "arpegvelctrl"),
        plain (u8, "arpegnoteshift"),
        plain (u8, "arpegshiftlimit"),
        plain (u8, "arpeglimitoption"),
        plain (u8, "arpegsimultaneous"),
        plain (s16, "arpegshiftmode"),
        plain (s16, "arpegnsynctype"),
        plain (s16, "arpegnsynctozone"),
        plain (u8, "arpegnbeatspermeasure"),
        plain (s16, "arpegnsynctyperel"),
        plain (s16, "arpegnsynctozonerel"),
    };
    return layout;
}

const BlockLayout& sequencerHeader()
{
    static const BlockLayout layout {
        plain (u8, "seqdurtagmaj"),
        plain (u8, "seqdurtagmin"),
        plain (s16, "seqdurpattern"),
        plain (s16, nameOf (ProgramBlockKeys::seqstepseqon)),
        plain (s16, "seqshifttag"),
        plain (s16, "seqshiftpattern"),
    };
    return layout;
}

const char* sequencerRowName (int row)
{
    static const char* const names[numSequencerRows] = { "note", "vel", "dur", "beat" };
    return names[juce::jlimit (0, numSequencerRows - 1, row)];
}

const BlockLayout& sequencerRow (int row)
{
    static const auto rows = []
    {
        const BlockLayout stems {
            plain (u8, "arprowversmaj"),
            plain (u8, "arprowversmin"),
            plain (u8, "arprowunkmaj"),
            plain (u8, "arprowunkmin"),
            plain (u16, "arpwownsteps"),
        };
        std::vector<BlockLayout> made;

        for (int r = 0; r < numSequencerRows; ++r)
        {
            const juce::String name (sequencerRowName (r));
            made.push_back (stems.renamed ([&name] (const juce::String& key)
                                           { return name + key; }));
        }

        return made;
    }();
    return rows[static_cast<std::size_t> (juce::jlimit (0, numSequencerRows - 1, row))];
}

const BlockLayout& sequencerLength()
{
    static const BlockLayout layout { plain (s32, "arpseqlen") };
    return layout;
}

const BlockLayout& ccSeqHeader()
{
    static const BlockLayout layout {
        plain (s32, "ccseqtag"),
        plain (s32, "ccseqlen"),
        plain (s32, "ccseqversion"),
        plain (s32, "ccseqstate"),
        plain (s32, "ccseqtempo"),
        plain (s32, "ccseqbeatsperclock"),
        plain (s32, nameOf (ProgramBlockKeys::ccseqnumsteps)),
        plain (s32, "ccseqmididestination"),
        plain (s32, "ccseqsynctype"),
        plain (s32, "ccseqrfu1"),
        plain (s32, "ccseqrfu2"),
        plain (s32, "ccseqrfu3"),
        plain (s32, "ccseqrfu4"),
    };
    return layout;
}

const BlockLayout& ccSeqRow (int row)
{
    static const auto rows = []
    {
        const BlockLayout stems {
            plain (s32, "ccrowenabled"),
            plain (s32, "ccrowmidicc"),
            plain (s32, "ccrowalgo"),
            plain (s32, "ccrowscale"),
            plain (s32, "ccrowoffset"),
            plain (s32, "ccrowmodscale"),
            plain (s32, "ccrowmodoffset"),
            plain (s32, "ccrowrfu1"),
            plain (s32, "ccrowrfu2"),
            plain (s32, "ccrowrfu3"),
            plain (s32, "ccrowrfu4"),
        };
        std::vector<BlockLayout> made;

        for (int r = 0; r < numCcSeqRows; ++r)
            made.push_back (suffixed (stems, r));

        return made;
    }();
    return rows[static_cast<std::size_t> (juce::jlimit (0, numCcSeqRows - 1, row))];
}

const BlockLayout& parameterInfoVersion()
{
    static const BlockLayout layout { plain (u8, "pinfoversmaj"), plain (u8, "pinfoversmin") };
    return layout;
}

const BlockLayout& vpsVersion()
{
    static const BlockLayout layout { plain (u8, "vpsversmaj"), plain (u8, "vpsversmin") };
    return layout;
}

const BlockLayout& vpsItem (int item)
{
    static IndexedLayouts items ({ plain (u8, "vtype"),
                                   plain (u8, "vdestination"),
                                   plain (u8, "vvalue", TreeRole::own, &signedBytePlusOne),
                                   plain (u8, "vcontrol", TreeRole::own, &signedBytePlusOne) });
    return items[item];
}

int bytesLeft (const ImageView& image, int pos)
{
    const auto size = static_cast<juce::int64> (image.getSize());
    return static_cast<int> (juce::jlimit<juce::int64> (0, std::numeric_limits<int>::max(), size - juce::jmax (0, pos)));
}

int entriesThatFit (int count, const ImageView& image, int pos, int entrySize, int reservedBytes)
{
    if (count <= 0 || entrySize <= 0)
        return count;

    const auto room = juce::jmax (0, bytesLeft (image, pos) - reservedBytes);
    return juce::jmin (count, room / entrySize);
}
} // namespace ProgramLayouts
