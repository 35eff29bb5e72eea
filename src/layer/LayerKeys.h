#pragma once

#include "protocol/IndexedKeys.h"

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
// The layer block, its flags and the map block.
inline const juce::Identifier lyrtag { "lyrtag" };
inline const juce::Identifier enablelow { "enablelow" };
inline const juce::Identifier lowkey { "lowkey" };
inline const juce::Identifier highkey { "highkey" };
inline const juce::Identifier lowvelocity { "lowvelocity" };
inline const juce::Identifier highvelocity { "highvelocity" };
inline const juce::Identifier enable { "enable" };
inline const juce::Identifier lyrblkflags { "lyrblkflags" };
inline const juce::Identifier ignorerelease { "ignorerelease" };
inline const juce::Identifier sotenuto { "sotenuto" };
inline const juce::Identifier freeze { "freeze" };
inline const juce::Identifier holdthroughattack { "holdthroughattack" };
inline const juce::Identifier holduntildecay { "holduntildecay" };
inline const juce::Identifier lyrblkmoreflags { "lyrblkmoreflags" };
inline const juce::Identifier bend { "bend" };
inline const juce::Identifier enablesense { "enablesense" };
inline const juce::Identifier opaque { "opaque" };
inline const juce::Identifier crossfadesense { "crossfadesense" };
inline const juce::Identifier stereo { "stereo" };
inline const juce::Identifier vtrig { "vtrig" };
inline const juce::Identifier enablehigh { "enablehigh" };
inline const juce::Identifier delaycontrol { "delaycontrol" };
inline const juce::Identifier mindelay { "mindelay" };
inline const juce::Identifier maxdelay { "maxdelay" };
inline const juce::Identifier crossfade { "crossfade" };
inline const juce::Identifier layerversmaj { "layerversmaj" };
inline const juce::Identifier layerversmin { "layerversmin" };
inline const juce::Identifier layercategory { "layercategory" };
inline const juce::Identifier layerflags { "layerflags" };
inline const juce::Identifier trigger { "trigger" };
inline const juce::Identifier sustainpedal { "sustainpedal" };
inline const juce::Identifier fmflag { "fmflag" };
inline const juce::Identifier ksr { "ksr" };
inline const juce::Identifier pc88maptag { "pc88maptag" };
inline const juce::Identifier pantable { "pantable" };
inline const juce::Identifier pc88mapexcl { "pc88mapexcl" };

// The name field after the layer's FX slot.
inline const juce::Identifier screenxpos { "screenxpos" };
inline const juce::Identifier screentimbre { "screentimbre" };
inline const juce::Identifier stringlen { "stringlen" };
inline const juce::Identifier layername { "layername" };
inline const juce::Identifier extra { "extra" };
inline const juce::Identifier layerrfu { "layerrfu" };

// The byte after the last layer in use, kept by the first layer not in use.
inline const juce::Identifier lyrtail { "lyrtail" };

// The Program's settings, copied into every layer by the Program.
inline const juce::Identifier globalflaglayer { "globalflaglayer" };
inline const juce::Identifier drumremaplayer { "drumremaplayer" };
inline const juce::Identifier exclusivezonelayer { "exclusivezonelayer" };
} // namespace LayerKeys
