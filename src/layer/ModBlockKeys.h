#pragma once

#include <juce_core/juce_core.h>

/* Keys of the modulation and envelope blocks' trees that their code reads beside the
   tables that describe their bytes and controls. */
namespace ModBlockKeys
{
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

inline const juce::Identifier envcflags { "envcflags" };
inline const juce::Identifier looptype { "looptype" };
inline const juce::Identifier loops { "loops" };
inline const juce::Identifier att1time { "att1time" };
} // namespace ModBlockKeys
