#pragma once

#include "protocol/BlockLayout.h"

/* The bytes of a layer's modulation and envelope blocks. */
namespace ModBlockLayouts
{
const BlockLayout& asr();
const BlockLayout& fun();
const BlockLayout& lfo();

// The amplitude envelope reads its first two release levels unsigned (they reach 150 %), the
// other two envelopes signed.
const BlockLayout& amplitudeEnvelope();
const BlockLayout& freeEnvelope();

// The second envelope of an organ Program: its attack 2 and 3 levels are settings of the
// organ pages too, kept in the Program's tree and written back from there.
const BlockLayout& organSecondEnvelope();

// The envelope control block; its mode flag lives in the amplitude envelope's tree, which
// takes the owner's place among its trees.
const BlockLayout& envelopeControl();
} // namespace ModBlockLayouts

// The envelope control's rate fields are kept as an index into envAdjustLabels; the image
// and the live edits carry the index less this, so 0 is the factor "1.0".
constexpr int envAdjustUnity = 43;
