#pragma once

#include "protocol/IndexedKeys.h"

#include <juce_core/juce_core.h>

/* Keys of the FM header's and the FM operators' trees, in their image order. The blocks
   carry every field through as read: nothing shows them. */
namespace FmKeys
{
// The header.
inline const juce::Identifier fmhtag { "fmhtag" };
inline const juce::Identifier fmhalgorithm { "fmhalgorithm" };
inline const juce::Identifier fmhunk1 { "fmhunk1" };
inline const juce::Identifier fmhfeedback { "fmhfeedback" };
inline const juce::Identifier fmhunk2 { "fmhunk2" };
inline const juce::Identifier fmhunk3 { "fmhunk3" };
inline const juce::Identifier fmhtag2 { "fmhtag2" };
inline const juce::Identifier fmhlfosync { "fmhlfosync" };
inline const juce::Identifier fmhlfospeed { "fmhlfospeed" };
inline const juce::Identifier fmhlfodelay { "fmhlfodelay" };
inline const juce::Identifier fmhlfowave { "fmhlfowave" };
inline const juce::Identifier fmhampmoddepth { "fmhampmoddepth" };
inline const juce::Identifier fmhpitchmoddepth { "fmhpitchmoddepth" };
inline const juce::Identifier fmhpitchmodsense { "fmhpitchmodsense" };
inline const juce::Identifier fmhtag3 { "fmhtag3" };
inline const IndexedKeys fmhpitchenvlevelenv { "fmhpitchenvlevelenv" };
inline const IndexedKeys fmhpitchenvrateenv { "fmhpitchenvrateenv" };
inline const juce::Identifier fmhunk4 { "fmhunk4" };
inline const juce::Identifier fmhunk5 { "fmhunk5" };
inline const juce::Identifier fmhmwlfopitch { "fmhmwlfopitch" };
inline const juce::Identifier fmhmwlfoamp { "fmhmwlfoamp" };
inline const IndexedKeys fmhunk6 { "fmhunk6" };
inline const juce::Identifier fmhpresslfopitch { "fmhpresslfopitch" };
inline const juce::Identifier fmhpresslfoamp { "fmhpresslfoamp" };
inline const juce::Identifier fmhunk7 { "fmhunk7" };
inline const juce::Identifier fmhdetune { "fmhdetune" };
inline const IndexedKeys fmhunk8 { "fmhunk8" };

// An operator.
inline const juce::Identifier fmopertag { "fmopertag" };
inline const juce::Identifier fmopermode { "fmopermode" };
inline const juce::Identifier fmoperfcoarse { "fmoperfcoarse" };
inline const juce::Identifier fmoperffine { "fmoperffine" };
inline const juce::Identifier fmoperoplevel { "fmoperoplevel" };
inline const juce::Identifier fmoperdetune { "fmoperdetune" };
inline const juce::Identifier fmopercom2 { "fmopercom2" };
inline const IndexedKeys fmoperlevelenv { "fmoperlevelenv" };
inline const IndexedKeys fmoperrateenv { "fmoperrateenv" };
inline const juce::Identifier fmoperkrscale { "fmoperkrscale" };
inline const juce::Identifier fmoperkvscale { "fmoperkvscale" };
inline const juce::Identifier fmoperamsens { "fmoperamsens" };
inline const juce::Identifier fmoperbreakpoint { "fmoperbreakpoint" };
inline const juce::Identifier fmoperldepth { "fmoperldepth" };
inline const juce::Identifier fmoperrdepth { "fmoperrdepth" };
inline const juce::Identifier fmoperlcurve { "fmoperlcurve" };
inline const juce::Identifier fmoperrcurve { "fmoperrcurve" };
inline const juce::Identifier fmoperunk3 { "fmoperunk3" };
inline const juce::Identifier fmoperpm1src { "fmoperpm1src" };
inline const juce::Identifier fmoperpm1dep { "fmoperpm1dep" };
inline const juce::Identifier fmoperpm2dep { "fmoperpm2dep" };
inline const juce::Identifier fmoperpm2min { "fmoperpm2min" };
inline const juce::Identifier fmoperpm2max { "fmoperpm2max" };
inline const juce::Identifier fmoperpm2ctl { "fmoperpm2ctl" };
inline const juce::Identifier fmoperlm1src { "fmoperlm1src" };
inline const juce::Identifier fmoperlm1dep { "fmoperlm1dep" };
inline const juce::Identifier fmoperlm2dep { "fmoperlm2dep" };
inline const juce::Identifier fmoperlm2min { "fmoperlm2min" };
inline const juce::Identifier fmoperlm2max { "fmoperlm2max" };
inline const juce::Identifier fmoperlm2ctl { "fmoperlm2ctl" };
inline const IndexedKeys fmoperunk4 { "fmoperunk4" };
} // namespace FmKeys
