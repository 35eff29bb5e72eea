#pragma once

#include "IndexedKeys.h"

#include <juce_core/juce_core.h>

/* Keys of a layer's tree that the layer's blocks write too: the DSP segments keep their
   function ids and the Amp segment's pan and fine fields there, and the algorithm wiring
   keeps its blocks' sizes, inputs and outputs there. */
namespace LayerKeys
{
// The DSP function of segment i (0 the Amp segment, 1 to 4 the F segments).
inline const IndexedKeys dspfid { "dspfid" };

// The Amp segment's second parameter, its pan mode and its pan.
inline const juce::Identifier fine { "fine" };
inline const juce::Identifier panmode { "panmode" };
inline const juce::Identifier pan1 { "pan1" };

// 0 idle, 1 while an Algorithm is read, 2 once it is read and waits for the layer.
inline const juce::Identifier algstate { "algstate" };

// The wiring of blocks 0 to 5 (0 the pitch block, 5 the amplifier).
inline const IndexedKeys blocksize { "blocksize" };
inline const IndexedKeys blockinputa { "blockinputa" };
inline const IndexedKeys blockinputb { "blockinputb" };
inline const IndexedKeys blocknoinputs { "blocknoinputs" };
inline const IndexedKeys blockoutput { "blockoutput" };
} // namespace LayerKeys
