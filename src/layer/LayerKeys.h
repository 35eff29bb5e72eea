#pragma once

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
} // namespace LayerKeys
