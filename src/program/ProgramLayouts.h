#pragma once

#include "protocol/BlockLayout.h"

/* The byte layouts of a Program's own blocks, each described once; the blocks walk them
   for parse and emit alike. Counts and the parts they size (keywords, list items, rows'
   steps) are read by the blocks around these tables. */
namespace ProgramLayouts
{
// The Prog block: 29 bytes, its program-wide fields in the Program's tree.
const BlockLayout& prog();

// The common header from its version to its keyword count; its three-character text
// comes before it, the keywords after it.
const BlockLayout& commonHeader();

// The sixteen reserved bytes after the program FX slots.
const BlockLayout& programFxReserved();

// The second common block, 56 bytes, with the maps in the Program's tree.
const BlockLayout& progCommon2();

// The pads block, 22 bytes.
const BlockLayout& pads();

// The 16-pad block, 296 bytes, with its control, program and channel in the Program's tree.
const BlockLayout& pad16();

// The arpeggiator block: its own version (which chooses the layout), the arpeggiator, and
// for version 0 the step sequencer's header, its four rows' heads (each ending in the
// row's step count) and the sequence length between the third and the fourth row.
const BlockLayout& arpVersion();
const BlockLayout& arpeggiator();
const BlockLayout& sequencerHeader();
const BlockLayout& sequencerRow (int row);
const BlockLayout& sequencerLength();

constexpr int numSequencerRows = 4;

// "note", "vel", "dur", "beat": the stem of a sequencer row's keys.
const char* sequencerRowName (int row);

// The CC sequencer's header (its step count among the fields) and one row's head.
const BlockLayout& ccSeqHeader();
const BlockLayout& ccSeqRow (int row);

constexpr int numCcSeqRows = 4;

// The parameter list: the version of each of its two lists, and one VPS item of a row the
// window shows (the block keeps the items past the rows, and the parameter-info items, as
// lists of their own).
const BlockLayout& parameterInfoVersion();
const BlockLayout& vpsVersion();
const BlockLayout& vpsItem (int item);

// The bytes from pos to the image's end.
int bytesLeft (const ImageView& image, int pos);

/** How many entries of entrySize bytes a count read from the image may stand for: a
    count that the bytes from pos on can hold (keeping reservedBytes for what must follow
    them), or one of 0 or less, as it stands; a larger one cut to what the bytes hold. */
int entriesThatFit (int count, const ImageView& image, int pos, int entrySize, int reservedBytes = 0);
} // namespace ProgramLayouts
