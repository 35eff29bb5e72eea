#pragma once

#include "protocol/BlockLayout.h"

/* The bytes of a layer image that belong to the layer itself: the layer block, the version
   and category, the layer flags, the map block and the name field. The voice blocks between
   them are read and written by their own layouts.

   The trees a layout walks are {own: the layer's tree, program: the Program's tree}. */
namespace LayerLayouts
{
// A layer image is this many bytes plus its name field's length.
constexpr int fixedImageSize = 298;

// The Program's copies of its modulation blocks: ASR 1, FUN 1, LFO 1, FUN 3.
constexpr int programBlocksSize = 20;

/** The 14-byte layer block. The two flags bytes are kept whole and as the flags they hold;
    byte 6's bits 1 and 6 go back from the sustain pedal, and its bits 6 and 7 are the
    Program's foot expression. The layer of an organ Program writes byte 6 as those two bits
    alone. */
const BlockLayout& layerBlock (bool organProgram);

// The layer's version and category.
const BlockLayout& versions();

/** The layer flags byte. It is read as "layerflags" alone: the keys it gives also depend on
    the layer block's flags (triggerFrom, sustainPedalFrom). It is written from those keys. */
const BlockLayout& layerFlags();

// The map block: its tag, the pan table and its exclusion byte.
const BlockLayout& pc88Map();

// The name field's screen position, timbre and length, before the name.
const BlockLayout& nameHead();

// The trigger the layer flags and the layer block's second flags byte give (0 to 4).
int triggerFrom (int layerFlagsByte, int moreFlagsByte) noexcept;

// The sustain pedal the layer block's flags and the layer flags give: 0, 4, 64 or 66.
int sustainPedalFrom (int blockFlagsByte, int layerFlagsByte) noexcept;

/** The name field's length bytes at image[pos]: the text before the first zero as
    "layername", however long it is; the last byte after that zero, if any, as "extra".
    pos advances by the length. */
void parseName (const ImageView& image, int& pos, int length, juce::ValueTree& tree);

/** The name's characters (low 8 bits each), then, when it is shorter than the length, a zero
    and "extra" up to the length. */
void emitName (std::vector<juce::uint8>& out, int length, const juce::ValueTree& tree);

// The eight bytes after the name, kept as "layerrfu" up to their first zero.
constexpr int rfuSize = 8;
void parseRfu (const ImageView& image, int& pos, juce::ValueTree& tree);
void emitRfu (std::vector<juce::uint8>& out, const juce::ValueTree& tree);
} // namespace LayerLayouts
