#pragma once

#include <juce_core/juce_core.h>

/* Keys of the modulation run that a DSP segment and the pitch segment both hold, each in its
   own tree: key and velocity tracking, then two sources with a depth each, the second's under
   its depth control. HsegKeys and CsegKeys name them too. */
namespace ModulationRunKeys
{
inline const juce::Identifier keytrack { "keytrack" };
inline const juce::Identifier veltrack { "veltrack" };
inline const juce::Identifier source1 { "source1" };
inline const juce::Identifier depth { "depth" };
inline const juce::Identifier depthcontrol { "depthcontrol" };
inline const juce::Identifier mindepth { "mindepth" };
inline const juce::Identifier maxdepth { "maxdepth" };
inline const juce::Identifier source2 { "source2" };
} // namespace ModulationRunKeys
