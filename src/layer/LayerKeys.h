#pragma once

#include "IndexedKeys.h"

#include <juce_core/juce_core.h>

/* Keys of a layer's own tree. The layer's blocks keep some of their fields there, where the
   layer shows them and sends their live edits, so they are declared here, below them all. */
namespace LayerKeys
{
// Kept there by the pitch and keymap segment.
inline const juce::Identifier keymapkeytrack { "keymapkeytrack" };
inline const juce::Identifier keymapveltrack { "keymapveltrack" };
inline const juce::Identifier keymap1 { "keymap1" };
inline const juce::Identifier keymap2 { "keymap2" };
inline const juce::Identifier altmethod { "altmethod" };
inline const juce::Identifier altctrl { "altctrl" };
inline const juce::Identifier timbreshift { "timbreshift" };
inline const juce::Identifier transpose { "transpose" };
inline const juce::Identifier pitch { "pitch" };
inline const juce::Identifier playbackmode { "playbackmode" };

// 1 from the request for the layer's Algorithm until the Program hands its data over.
inline const juce::Identifier algorithmRequested { "algorithmRequested" };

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
