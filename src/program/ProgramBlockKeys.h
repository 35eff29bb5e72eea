#pragma once

#include <juce_core/juce_core.h>

/* Keys of the Program blocks' own trees that their code reads or writes beyond their
   layout tables. */
namespace ProgramBlockKeys
{
// The common header's texts, each beside the bytes it was read from, and its keyword count.
inline const juce::Identifier comheader { "comheader" };
inline const juce::Identifier comheaderbytes { "comheaderbytes" };
inline const juce::Identifier keywordlen { "keywordlen" };
inline const juce::Identifier keywords { "keywords" };
inline const juce::Identifier keywordbytes { "keywordbytes" };

// The parameter list's counts and the Program's parse marker.
inline const juce::Identifier pnumitems { "pnumitems" };
inline const juce::Identifier vnumitems { "vnumitems" };
inline const juce::Identifier programparse { "programparse" };

// The counts that size the sequencers' rows.
inline const juce::Identifier arpversmaj { "arpversmaj" };
inline const juce::Identifier seqstepseqon { "seqstepseqon" };
inline const juce::Identifier ccseqnumsteps { "ccseqnumsteps" };
} // namespace ProgramBlockKeys
