#include "ProgramLayouts.h"

#include "ProgramBlockKeys.h"
#include "constants/ProgramKeys.h"

#include <deque>

namespace ProgramLayouts
{
namespace
{
    using namespace Fields;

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

    // The downward bend range is kept as the negated byte: 0x02 is -2, 0xFE is 2. Its live
    // edit sends what this writes, before the byte cuts it.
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
            plain (u8, ProgramBlockKeys::progversmaj),
            plain (u8, ProgramBlockKeys::progversmin),
            plain (u8, ProgramBlockKeys::progtag),
            plain (u8, ProgramBlockKeys::format),
            plain (u8, ProgramKeys::numlayers),
            split (u8,
                   { bit (7, ProgramKeys::monosampxfadeflag, program, &flagBit),
                     bit (6, ProgramKeys::kb3, program, &flagBit),
                     bit (5, ProgramBlockKeys::progflagbit5),
                     bit (4, ProgramKeys::legatoflag, program, &Codecs::invertedBit),
                     bit (3, ProgramKeys::attportaflag, program, &Codecs::invertedBit),
                     bit (2, ProgramKeys::globalflag, program, &flagBit),
                     bit (1, ProgramKeys::portaflag, program, &flagBit),
                     bit (0, ProgramKeys::monoflag, program, &flagBit) }),
            plain (u8, ProgramKeys::bendrange, program),
            plain (u8, ProgramKeys::portslope, program),
            plain (u8, ProgramKeys::exclmapid, program),
            plain (u8, ProgramKeys::remapen, program),
        };
        l.repeated (u8, ProgramBlockKeys::midi, 12);
        l.add (plain (u8, ProgramKeys::bendrangedown, program, &negatedByte));
        l.add (plain (s16, ProgramKeys::outputgain, program));
        l.add (plain (s16, ProgramKeys::outputpanmode, program));
        l.add (plain (s8, ProgramKeys::outputpan1, program));
        l.add (plain (s8, ProgramKeys::outputpan2, program));
        return l;
    }();
    return layout;
}

const BlockLayout& commonHeader()
{
    static const BlockLayout layout {
        plain (u8, ProgramBlockKeys::comversmaj),
        plain (u8, ProgramBlockKeys::comversmin),
        plain (u8, ProgramKeys::category, program),
        plain (u8, ProgramKeys::subcategory, program),
        plain (s16, ProgramKeys::songid, program),
        plain (u8, ProgramBlockKeys::rechannel),
        plain (s16, ProgramBlockKeys::keywordlen),
    };
    return layout;
}

const BlockLayout& programFxReserved()
{
    static const BlockLayout layout = BlockLayout().repeated (u8, ProgramBlockKeys::rfu, 16);
    return layout;
}

const BlockLayout& progCommon2()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (u8, ProgramBlockKeys::com2versmaj),
            plain (u8, ProgramBlockKeys::com2versmin),
            plain (s16, ProgramKeys::intonationmap, program),
            plain (s16, ProgramKeys::intonationkey, program),
        };
        // The index of a carried byte counts from the end of the version bytes, so the
        // map fields take the indexes 0 to 3 and 44 to 45.
        l.repeated (u8, ProgramBlockKeys::com2bytes, 40, 4);
        l.add (plain (s16, ProgramKeys::tuningmap, program));
        l.repeated (u8, ProgramBlockKeys::com2bytes, 8, 46);
        return l;
    }();
    return layout;
}

const BlockLayout& pads()
{
    static const BlockLayout layout = BlockLayout {
        plain (u8, ProgramBlockKeys::padsversmaj),
        plain (u8, ProgramBlockKeys::padsversmin),
        plain (s32, ProgramBlockKeys::padsprogram),
        plain (s32, ProgramBlockKeys::padsauxfxsend),
        plain (s32, ProgramBlockKeys::padsmode),
    }
                                          .repeated (u8, ProgramBlockKeys::padskeys, 8);
    return layout;
}

const BlockLayout& pad16()
{
    static const BlockLayout layout = []
    {
        BlockLayout l {
            plain (s32, ProgramBlockKeys::pad16tag),
            plain (s32, ProgramBlockKeys::pad16len),
            plain (s32, ProgramBlockKeys::pad16param1),
            keepingBits (plain (s32, ProgramKeys::pad16control, program, &padsControl), ProgramBlockKeys::pad16controlbits),
            plain (s32, ProgramKeys::pad16program, program),
            plain (s32, ProgramKeys::pad16channel, program, &padsChannel),
        };

        for (const auto* stem : { &ProgramBlockKeys::pad16noter, &ProgramBlockKeys::pad16velocityr })
            for (int pad = 0; pad < 16; ++pad)
                for (int column = 0; column < 8; ++column)
                    l.add (plain (u8, ProgramBlockKeys::padGridKey (*stem, pad, column)));

        l.repeated (u8, ProgramBlockKeys::pad16velmoder, 16);
        return l;
    }();
    return layout;
}

const BlockLayout& arpVersion()
{
    static const BlockLayout layout { plain (u8, ProgramBlockKeys::arpversmaj), plain (u8, ProgramBlockKeys::arpversmin) };
    return layout;
}

const BlockLayout& arpeggiator()
{
    static const BlockLayout layout {
        plain (u8, ProgramBlockKeys::arpegversmaj),
        plain (u8, ProgramBlockKeys::arpegversmin),
        plain (u8, ProgramBlockKeys::arpeglowkey),
        plain (u8, ProgramBlockKeys::arpeghighkey),
        plain (u8, ProgramBlockKeys::arpeginitialstate),
        plain (u8, ProgramBlockKeys::arpeglatchmode),
        plain (u8, ProgramBlockKeys::arpegplayorder),
        plain (u8, ProgramBlockKeys::arpegglissando),
        plain (s16, ProgramBlockKeys::arpegvelpattern),
        plain (s16, ProgramBlockKeys::arpegclocksperbeat),
        plain (s16, ProgramBlockKeys::arpegdurperbeat),
        plain (s16, ProgramBlockKeys::arpeginittempo),
        plain (u8, ProgramBlockKeys::arpegvelmode),
        plain (u8, ProgramBlockKeys::arpegvelfixed),
        plain (u8, ProgramBlockKeys::arpegvelctrl),
        plain (u8, ProgramBlockKeys::arpegnoteshift),
        plain (u8, ProgramBlockKeys::arpegshiftlimit),
        plain (u8, ProgramBlockKeys::arpeglimitoption),
        plain (u8, ProgramBlockKeys::arpegsimultaneous),
        plain (s16, ProgramBlockKeys::arpegshiftmode),
        plain (s16, ProgramBlockKeys::arpegnsynctype),
        plain (s16, ProgramBlockKeys::arpegnsynctozone),
        plain (u8, ProgramBlockKeys::arpegnbeatspermeasure),
        plain (s16, ProgramBlockKeys::arpegnsynctyperel),
        plain (s16, ProgramBlockKeys::arpegnsynctozonerel),
    };
    return layout;
}

const BlockLayout& sequencerHeader()
{
    static const BlockLayout layout {
        plain (u8, ProgramBlockKeys::seqdurtagmaj),
        plain (u8, ProgramBlockKeys::seqdurtagmin),
        plain (s16, ProgramBlockKeys::seqdurpattern),
        plain (s16, ProgramBlockKeys::seqstepseqon),
        plain (s16, ProgramBlockKeys::seqshifttag),
        plain (s16, ProgramBlockKeys::seqshiftpattern),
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
            plain (u8, ProgramBlockKeys::arprowversmaj),
            plain (u8, ProgramBlockKeys::arprowversmin),
            plain (u8, ProgramBlockKeys::arprowunkmaj),
            plain (u8, ProgramBlockKeys::arprowunkmin),
            plain (u16, ProgramBlockKeys::arpwownsteps),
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
    static const BlockLayout layout { plain (s32, ProgramBlockKeys::arpseqlen) };
    return layout;
}

const BlockLayout& ccSeqHeader()
{
    static const BlockLayout layout {
        plain (s32, ProgramBlockKeys::ccseqtag),
        plain (s32, ProgramBlockKeys::ccseqlen),
        plain (s32, ProgramBlockKeys::ccseqversion),
        plain (s32, ProgramBlockKeys::ccseqstate),
        plain (s32, ProgramBlockKeys::ccseqtempo),
        plain (s32, ProgramBlockKeys::ccseqbeatsperclock),
        plain (s32, ProgramBlockKeys::ccseqnumsteps),
        plain (s32, ProgramBlockKeys::ccseqmididestination),
        plain (s32, ProgramBlockKeys::ccseqsynctype),
        plain (s32, ProgramBlockKeys::ccseqrfu1),
        plain (s32, ProgramBlockKeys::ccseqrfu2),
        plain (s32, ProgramBlockKeys::ccseqrfu3),
        plain (s32, ProgramBlockKeys::ccseqrfu4),
    };
    return layout;
}

const BlockLayout& ccSeqRow (int row)
{
    static const auto rows = []
    {
        const BlockLayout stems {
            plain (s32, ProgramBlockKeys::ccrowenabled),
            plain (s32, ProgramBlockKeys::ccrowmidicc),
            plain (s32, ProgramBlockKeys::ccrowalgo),
            plain (s32, ProgramBlockKeys::ccrowscale),
            plain (s32, ProgramBlockKeys::ccrowoffset),
            plain (s32, ProgramBlockKeys::ccrowmodscale),
            plain (s32, ProgramBlockKeys::ccrowmodoffset),
            plain (s32, ProgramBlockKeys::ccrowrfu1),
            plain (s32, ProgramBlockKeys::ccrowrfu2),
            plain (s32, ProgramBlockKeys::ccrowrfu3),
            plain (s32, ProgramBlockKeys::ccrowrfu4),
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
    static const BlockLayout layout { plain (u8, ProgramBlockKeys::pinfoversmaj), plain (u8, ProgramBlockKeys::pinfoversmin) };
    return layout;
}

const BlockLayout& vpsVersion()
{
    static const BlockLayout layout { plain (u8, ProgramBlockKeys::vpsversmaj), plain (u8, ProgramBlockKeys::vpsversmin) };
    return layout;
}

const BlockLayout& vpsItem (int item)
{
    static IndexedLayouts items ({ plain (u8, ProgramBlockKeys::vtype),
                                   plain (u8, ProgramBlockKeys::vdestination),
                                   plain (u8, ProgramBlockKeys::vvalue, TreeRole::own, &signedBytePlusOne),
                                   plain (u8, ProgramBlockKeys::vcontrol, TreeRole::own, &signedBytePlusOne) });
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
