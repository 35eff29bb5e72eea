#pragma once

#include <juce_core/juce_core.h>

/* Keys of the modulation and envelope blocks' trees. */
namespace ModBlockKeys
{
// The ASR's, the FUN's and the LFO's first byte.
inline const juce::Identifier tag { "tag" };

inline const juce::Identifier trigger { "trigger" };
inline const juce::Identifier mode { "mode" };
inline const juce::Identifier delay { "delay" };
inline const juce::Identifier attack { "attack" };
inline const juce::Identifier release { "release" };

inline const juce::Identifier inputa { "inputa" };
inline const juce::Identifier inputb { "inputb" };
inline const juce::Identifier function { "function" };

inline const juce::Identifier ratecontrol { "ratecontrol" };
inline const juce::Identifier shape { "shape" };
inline const juce::Identifier phase { "phase" };
inline const juce::Identifier minrate { "minrate" };
inline const juce::Identifier maxrate { "maxrate" };

// An envelope: its loop, then each segment's level and time. The organ layer's second
// envelope keeps its second and third attack levels in the Program's tree as well.
inline const juce::Identifier envtag { "envtag" };
inline const juce::Identifier looptype { "looptype" };
inline const juce::Identifier loops { "loops" };
inline const juce::Identifier att1level { "att1level" };
inline const juce::Identifier att1time { "att1time" };
inline const juce::Identifier att2level { "att2level" };
inline const juce::Identifier att2time { "att2time" };
inline const juce::Identifier att3level { "att3level" };
inline const juce::Identifier att3time { "att3time" };
inline const juce::Identifier devlevel { "devlevel" };
inline const juce::Identifier dectime { "dectime" };
inline const juce::Identifier rel1level { "rel1level" };
inline const juce::Identifier rel1time { "rel1time" };
inline const juce::Identifier rel2level { "rel2level" };
inline const juce::Identifier rel2time { "rel2time" };
inline const juce::Identifier rel3level { "rel3level" };
inline const juce::Identifier rel3time { "rel3time" };

// The envelope control: the mode kept in the amplitude envelope's tree, the attack, decay
// and release rates, and the impact.
inline const juce::Identifier envctag { "envctag" };
inline const juce::Identifier envcflags { "envcflags" };
inline const juce::Identifier attackadjust { "attackadjust" };
inline const juce::Identifier attackkeytrack { "attackkeytrack" };
inline const juce::Identifier attackveltrack { "attackveltrack" };
inline const juce::Identifier attacksource { "attacksource" };
inline const juce::Identifier attackdepth { "attackdepth" };
inline const juce::Identifier decayadjust { "decayadjust" };
inline const juce::Identifier decaykeytrack { "decaykeytrack" };
inline const juce::Identifier decaysource { "decaysource" };
inline const juce::Identifier decaydepth { "decaydepth" };
inline const juce::Identifier releaseadjust { "releaseadjust" };
inline const juce::Identifier releasekeytrack { "releasekeytrack" };
inline const juce::Identifier releasesource { "releasesource" };
inline const juce::Identifier releasedepth { "releasedepth" };
inline const juce::Identifier envptag { "envptag" };
inline const juce::Identifier impactadjust { "impactadjust" };
inline const juce::Identifier impactkeytrack { "impactkeytrack" };
inline const juce::Identifier impactveltrack { "impactveltrack" };
inline const juce::Identifier impactsource { "impactsource" };
inline const juce::Identifier impactdepth { "impactdepth" };
} // namespace ModBlockKeys
