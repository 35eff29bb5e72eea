#pragma once

#include "protocol/BlockLayout.h"

/* The byte layouts of a layer's DSP segments and of the Algorithm objects that wire them. */

/** The readings of a segment's two parameter bytes that are written back: the main
    parameter as unsigned where the segment's DSP function edits it with the unsigned main
    dial, the second parameter as a key start where it edits it with the KStart dial;
    otherwise both as signed numbers. */
struct HsegView
{
    bool unsignedMain = false;
    bool keyStart = false;
};

// One 22-byte DSP segment block. Segment 0 (the Amp segment) keeps its second parameter, pan
// mode and pan in the layer's tree (TreeRole::owner), the F segments in their own; every
// segment keeps its function id in the layer's tree. Both views of the parameter bytes are
// read; the view only chooses what is emitted.
const BlockLayout& hsegLayout (int segIndex, HsegView view);

constexpr int hsegBlockSize = 22;

// The eight bytes of modulation a DSP segment shares with the pitch segment (ModulationRunKeys),
// over the block's own tree: key and velocity tracking, source 1, its depth, the depth
// control, the minimum and maximum depth and source 2.
const BlockLayout& modulationRun();

/* An Algorithm object's payload: five block codes (read by Algdata, since they move a
   counter through the blocks), then the wiring of the blocks, kept in the layer's tree. */
constexpr int algorithmBlockCodeCount = 5;
constexpr int algorithmPayloadSize = 24;

// The wiring after the block codes: the input codes of blocks 1 to 5, one byte per block 0
// to 4 that is only kept, and the output codes of blocks 1 to 4.
const BlockLayout& algorithmWiringLayout();
