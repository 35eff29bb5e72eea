#pragma once

#include "support/ImageBuilder.h"

/** The fields of one 22-byte DSP segment block, each named as the image has it; build()
    composes the bytes, with field names a layer image can ask the offsets of. */
struct HsegBlock
{
    int tag = 0;
    int dspId = 0;
    int mainParameter = 0;   // "coarse": read both signed and unsigned
    int secondParameter = 0; // "fine": read both signed and as a key start
    int keyTrack = 0;
    int velTrack = 0;
    int source1 = 0;
    int depth = 0;
    int depthControl = 0;
    int minDepth = 0;
    int maxDepth = 0;
    int source2 = 0;
    int padAndKeySync = 0; // the pad in bits 0-1, the key sync in bits 4-7
    int tscrlsb = 0;
    int panMode = 0; // the whole byte: the pan mode is its top three bits
    int pan = 0;
    int outputGain = 0;
    int outputPanMode2 = 0;
    int outputPan1 = 0;
    int outputPan2 = 0;

    ImageBuilder build() const;

    // A block with every field set, several of them with the top bit set.
    static HsegBlock everyFieldSet (int dspId);
};
