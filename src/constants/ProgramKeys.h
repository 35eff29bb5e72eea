#pragma once

#include <juce_core/juce_core.h>

/* Keys of the Program's tree. The Program's blocks, its layers, its FX slots and its organ
   section all read or write some of them, so they are declared here, below all of those. */
namespace ProgramKeys
{
inline const juce::Identifier programversmaj { "programversmaj" };
inline const juce::Identifier programversmin { "programversmin" };
inline const juce::Identifier numlayers { "numlayers" };
inline const juce::Identifier kb3 { "kb3" };
inline const juce::Identifier remapen { "remapen" };
inline const juce::Identifier exclmapid { "exclmapid" };
inline const juce::Identifier globalflag { "globalflag" };
inline const juce::Identifier KB3FootExpression { "KB3FootExpression" };
inline const juce::Identifier received { "received" };
inline const juce::Identifier att2level { "att2level" };
inline const juce::Identifier att3level { "att3level" };
inline const juce::Identifier nopreamp { "nopreamp" };
inline const juce::Identifier toneleak { "toneleak" };
inline const juce::Identifier volume { "volume" };
inline const juce::Identifier leakmode { "leakmode" };

// The common header's and the Prog block's program-wide fields.
inline const juce::Identifier category { "category" };
inline const juce::Identifier subcategory { "subcategory" };
inline const juce::Identifier songid { "songid" };
inline const juce::Identifier monosampxfadeflag { "monosampxfadeflag" };
inline const juce::Identifier legatoflag { "legatoflag" };
inline const juce::Identifier attportaflag { "attportaflag" };
inline const juce::Identifier portaflag { "portaflag" };
inline const juce::Identifier monoflag { "monoflag" };
inline const juce::Identifier bendrange { "bendrange" };
inline const juce::Identifier bendrangedown { "bendrangedown" };
inline const juce::Identifier portslope { "portslope" };
inline const juce::Identifier outputgain { "outputgain" };
inline const juce::Identifier outputpanmode { "outputpanmode" };
inline const juce::Identifier outputpan1 { "outputpan1" };
inline const juce::Identifier outputpan2 { "outputpan2" };

// The maps of the second common block and the pads' settings.
inline const juce::Identifier intonationmap { "intonationmap" };
inline const juce::Identifier intonationkey { "intonationkey" };
inline const juce::Identifier tuningmap { "tuningmap" };
inline const juce::Identifier pad16control { "pad16control" };
inline const juce::Identifier pad16program { "pad16program" };
inline const juce::Identifier pad16channel { "pad16channel" };
} // namespace ProgramKeys
