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
} // namespace ProgramKeys
