#pragma once

#include "ModulationRunKeys.h"

#include <juce_core/juce_core.h>

/* Keys of the pitch and keymap segment's own tree. The fields it keeps in the layer's tree
   (keymaps, transposition, timbre shift, coarse pitch, playback mode) are in LayerKeys.h. */
namespace CsegKeys
{
// Those that others bind controls to or that its listener acts on; the coarse pitch's
// control is bound to the layer's tree.
inline const juce::Identifier algorithm { "algorithm" };
inline const juce::Identifier altinput { "altinput" };
inline const juce::Identifier pitch { "pitch" };
inline const juce::Identifier fine { "fine" };
inline const juce::Identifier finehz { "finehz" };

// The modulation run, shared with the DSP segments.
using ModulationRunKeys::depth;
using ModulationRunKeys::depthcontrol;
using ModulationRunKeys::keytrack;
using ModulationRunKeys::maxdepth;
using ModulationRunKeys::mindepth;
using ModulationRunKeys::source1;
using ModulationRunKeys::source2;
using ModulationRunKeys::veltrack;

// The fields only carried through, and the bytes whose other bits or halves live elsewhere:
// "trans" the transposition as read, "highalg" the Algorithm number's high byte.
inline const juce::Identifier csegtag { "csegtag" };
inline const juce::Identifier trans { "trans" };
inline const juce::Identifier csegdtune { "csegdtune" };
inline const juce::Identifier csegtcontrol { "csegtcontrol" };
inline const juce::Identifier csegtrange { "csegtrange" };
inline const juce::Identifier csegsroot { "csegsroot" };
inline const juce::Identifier csegsflags { "csegsflags" };
inline const juce::Identifier csegroot { "csegroot" };
inline const juce::Identifier ccsegwiringed { "ccsegwiringed" };
inline const juce::Identifier highalg { "highalg" };
inline const juce::Identifier ccsegccr { "ccsegccr" };
} // namespace CsegKeys
