#include "LayerLayouts.h"

#include "LayerKeys.h"
#include "constants/ProgramKeys.h"

namespace LayerLayouts
{
namespace
{
    using namespace Fields;

    FieldPart withCodec (FieldPart part, const ValueCodec& codec)
    {
        part.codec = &codec;
        return part;
    }

    juce::uint32 asBits (int stored)
    {
        return static_cast<juce::uint32> (stored);
    }

    int asSignedByte (juce::uint32 bits)
    {
        return static_cast<juce::int8> (static_cast<juce::uint8> (bits));
    }

    // The enable range's ends are kept as the byte plus 64 (low) or 127 (high), taken as a
    // signed byte.
    const ValueCodec enableLowByte {
        [] (juce::uint32 bits)
        { return asSignedByte (bits + 64u); },
        [] (int stored)
        { return asBits (stored - 64); }
    };

    const ValueCodec enableHighByte {
        [] (juce::uint32 bits)
        { return asSignedByte (bits + 127u); },
        [] (int stored)
        { return asBits (stored - 127); }
    };

    /* The velocity byte holds the low velocity in bits 3 to 7 (a byte of 0x40 or more counts
       from 0x40) and 7 less the high velocity in bits 0 to 2. */
    const ValueCodec lowVelocityBits {
        [] (juce::uint32 bits)
        { return static_cast<int> (bits >= 8u ? bits - 8u : bits); },
        [] (int stored)
        { return asBits (stored); }
    };

    const ValueCodec highVelocityBits {
        [] (juce::uint32 bits)
        { return 7 - static_cast<int> (bits); },
        [] (int stored)
        { return asBits (7 - stored); }
    };

    // Written only: the sustain pedal's share of the layer block's flags (bits 1 and 6).
    const ValueCodec sustainPedalBlockBits {
        [] (juce::uint32)
        { return 0; },
        [] (int stored)
        { return asBits (stored & 0x42); }
    };

    // Written only: the "Reverse" trigger is bit 7 of the layer block's second flags byte.
    const ValueCodec reverseTriggerBit {
        [] (juce::uint32)
        { return 0; },
        [] (int stored)
        { return stored == 1 ? 1u : 0u; }
    };

    // Written only: the pedal triggers 2 to 4 are the layer flags' bits 0 and 1 as 1 to 3.
    const ValueCodec pedalTriggerBits {
        [] (juce::uint32)
        { return 0; },
        [] (int stored)
        {
            const auto trigger = stored & 0xFF;
            return trigger >= 2 ? asBits (trigger - 1) : 0u;
        }
    };

    // Written only: the sustain pedal "On3" is the layer flags' bit 2.
    const ValueCodec sustainOn3Bit {
        [] (juce::uint32)
        { return 0; },
        [] (int stored)
        { return stored == 4 ? 1u : 0u; }
    };

    FieldPart writtenUnless (bool organProgram, FieldPart part)
    {
        return organProgram ? notWrittenBack (part) : part;
    }

    FieldPart writtenIf (bool organProgram, FieldPart part)
    {
        return organProgram ? part : notWrittenBack (part);
    }

    Field blockFlags (bool organProgram)
    {
        return split (FieldType::u8,
                      { notWrittenBack (bits (0, 8, LayerKeys::lyrblkflags)),
                        writtenUnless (organProgram, bit (0, LayerKeys::ignorerelease, TreeRole::own, &Codecs::nonZeroBit)),
                        writtenUnless (organProgram, bit (2, LayerKeys::sotenuto, TreeRole::own, &Codecs::invertedBit)),
                        writtenUnless (organProgram, bit (3, LayerKeys::freeze, TreeRole::own, &Codecs::invertedBit)),
                        writtenUnless (organProgram, bit (4, LayerKeys::holdthroughattack, TreeRole::own, &Codecs::nonZeroBit)),
                        writtenUnless (organProgram, bit (5, LayerKeys::holduntildecay, TreeRole::own, &Codecs::nonZeroBit)),
                        writtenIf (organProgram, bits (6, 2, ProgramKeys::KB3FootExpression, TreeRole::program)),
                        writtenUnless (organProgram, writtenOnly (whole (FieldType::u8, LayerKeys::sustainpedal, TreeRole::own, &sustainPedalBlockBits))) });
    }

    // Bit 6 is not kept and goes back as 0.
    Field moreFlags()
    {
        return split (FieldType::u8,
                      { notWrittenBack (bits (0, 8, LayerKeys::lyrblkmoreflags)),
                        bits (0, 2, LayerKeys::bend),
                        bit (2, LayerKeys::enablesense, TreeRole::own, &Codecs::invertedBit),
                        bit (3, LayerKeys::opaque, TreeRole::own, &Codecs::nonZeroBit),
                        bit (4, LayerKeys::crossfadesense, TreeRole::own, &Codecs::nonZeroBit),
                        bit (5, LayerKeys::stereo, TreeRole::own, &Codecs::nonZeroBit),
                        writtenOnly (bit (7, LayerKeys::trigger, TreeRole::own, &reverseTriggerBit)) });
    }

    BlockLayout makeLayerBlock (bool organProgram)
    {
        return {
            plain (FieldType::u8, LayerKeys::lyrtag),
            plain (FieldType::u8, LayerKeys::enablelow, TreeRole::own, &enableLowByte),
            plain (FieldType::u8, LayerKeys::lowkey),
            plain (FieldType::u8, LayerKeys::highkey),
            split (FieldType::u8,
                   { withCodec (bits (3, 5, LayerKeys::lowvelocity), lowVelocityBits),
                     withCodec (bits (0, 3, LayerKeys::highvelocity), highVelocityBits) }),
            plain (FieldType::u8, LayerKeys::enable),
            blockFlags (organProgram),
            moreFlags(),
            plain (FieldType::u8, LayerKeys::vtrig),
            plain (FieldType::u8, LayerKeys::enablehigh, TreeRole::own, &enableHighByte),
            plain (FieldType::u8, LayerKeys::delaycontrol),
            plain (FieldType::u8, LayerKeys::mindelay),
            plain (FieldType::u8, LayerKeys::maxdelay),
            plain (FieldType::u8, LayerKeys::crossfade),
        };
    }
} // namespace

const BlockLayout& layerBlock (bool organProgram)
{
    static const BlockLayout layer = makeLayerBlock (false);
    static const BlockLayout organ = makeLayerBlock (true);
    return organProgram ? organ : layer;
}

const BlockLayout& versions()
{
    static const BlockLayout layout {
        plain (FieldType::u8, LayerKeys::layerversmaj),
        plain (FieldType::u8, LayerKeys::layerversmin),
        plain (FieldType::u8, LayerKeys::layercategory),
    };
    return layout;
}

// Bits 4, 6 and 7 are not kept and go back as 0.
const BlockLayout& layerFlags()
{
    static const BlockLayout layout {
        split (FieldType::u8,
               { notWrittenBack (bits (0, 8, LayerKeys::layerflags)),
                 writtenOnly (withCodec (bits (0, 2, LayerKeys::trigger), pedalTriggerBits)),
                 writtenOnly (bit (2, LayerKeys::sustainpedal, TreeRole::own, &sustainOn3Bit)),
                 writtenOnly (bit (3, LayerKeys::ksr, TreeRole::own, &Codecs::nonZeroBit)),
                 writtenOnly (bit (5, LayerKeys::fmflag, TreeRole::own, &Codecs::nonZeroBit)) }),
    };
    return layout;
}

const BlockLayout& pc88Map()
{
    static const BlockLayout layout {
        plain (FieldType::u8, LayerKeys::pc88maptag),
        plain (FieldType::u8, LayerKeys::pantable),
        plain (FieldType::u8, LayerKeys::pc88mapexcl),
    };
    return layout;
}

const BlockLayout& nameHead()
{
    static const BlockLayout layout {
        plain (FieldType::u16, LayerKeys::screenxpos),
        plain (FieldType::u16, LayerKeys::screentimbre),
        plain (FieldType::u16, LayerKeys::stringlen),
    };
    return layout;
}

int triggerFrom (int layerFlagsByte, int moreFlagsByte) noexcept
{
    const auto pedal = layerFlagsByte & 3;
    return pedal != 0 ? pedal + 1 : (moreFlagsByte >> 7) & 1;
}

int sustainPedalFrom (int blockFlagsByte, int layerFlagsByte) noexcept
{
    return (blockFlagsByte & 0x42) | (layerFlagsByte & 4);
}

/* The name is kept whole, however long its field: cutting it would change the bytes that
   go back to the instrument. Of the padding after its zero only the last byte is kept, and
   all of it goes back as that byte. */
void parseName (const ImageView& image, int& pos, int length, juce::ValueTree& tree)
{
    const auto name = TextFields::read (image, pos, length);
    tree.setProperty (LayerKeys::layername, name, nullptr);

    // One character per byte, so the name's zero is at its length.
    if (name.length() + 1 < length)
        tree.setProperty (LayerKeys::extra, static_cast<int> (image.byteAt (pos + length - 1)), nullptr);

    pos += length;
}

void emitName (std::vector<juce::uint8>& out, int length, const juce::ValueTree& tree)
{
    const auto name = tree[LayerKeys::layername].toString();
    int written = 0;

    for (auto c = name.getCharPointer(); ! c.isEmpty(); ++written)
        out.push_back (static_cast<juce::uint8> (c.getAndAdvance()));

    if (written >= length)
        return;

    out.push_back (0);
    const auto padding = static_cast<juce::uint8> (storedInt (tree[LayerKeys::extra]));

    for (int i = written + 1; i < length; ++i)
        out.push_back (padding);
}

void parseRfu (const ImageView& image, int& pos, juce::ValueTree& tree)
{
    tree.setProperty (LayerKeys::layerrfu, TextFields::read (image, pos, rfuSize), nullptr);
    pos += rfuSize;
}

void emitRfu (std::vector<juce::uint8>& out, const juce::ValueTree& tree)
{
    auto c = tree[LayerKeys::layerrfu].toString().getCharPointer();

    for (int i = 0; i < rfuSize; ++i)
        out.push_back (c.isEmpty() ? juce::uint8 (0) : static_cast<juce::uint8> (c.getAndAdvance()));
}
} // namespace LayerLayouts
