#pragma once

#include "ModulationRunKeys.h"

#include <juce_core/juce_core.h>

/* Keys of a DSP segment's own tree. The segment's fields that live in the layer's tree are
   in LayerKeys.h. */
namespace HsegKeys
{
inline const juce::Identifier hsegtag { "hsegtag" };
inline const juce::Identifier coarse { "coarse" };
inline const juce::Identifier coarseu { "coarseu" };
inline const juce::Identifier fineks { "fineks" };
inline const juce::Identifier finehz { "finehz" };
inline const juce::Identifier osckeysync { "osckeysync" };
inline const juce::Identifier pad { "pad" };

// The modulation run, shared with the pitch segment.
using ModulationRunKeys::depth;
using ModulationRunKeys::depthcontrol;
using ModulationRunKeys::keytrack;
using ModulationRunKeys::maxdepth;
using ModulationRunKeys::mindepth;
using ModulationRunKeys::source1;
using ModulationRunKeys::source2;
using ModulationRunKeys::veltrack;

// The fields the segment only carries through.
inline const juce::Identifier tscrlsb { "tscrlsb" };
inline const juce::Identifier outputgain { "outputgain" };
inline const juce::Identifier outputpanmode2 { "outputpanmode2" };
inline const juce::Identifier outputpan1 { "outputpan1" };
inline const juce::Identifier outputpan2 { "outputpan2" };
} // namespace HsegKeys
