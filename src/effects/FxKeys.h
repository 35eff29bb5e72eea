#pragma once

#include <juce_core/juce_core.h>

/* Keys of an FX slot's trees: its own tree, and the tree of the block that created it (the
   Program's common block for slots 0 to 2, the layer for slots 3 to 5), where the insert
   slots keep the aux settings that the aux panels show. */
namespace FxKeys
{
inline const juce::Identifier fxbversmaj { "fxbversmaj" };
inline const juce::Identifier fxbversmin { "fxbversmin" };
inline const juce::Identifier fxbtag { "fxbtag" };
inline const juce::Identifier fxbflags { "fxbflags" };
inline const juce::Identifier fxboutput { "fxboutput" };
inline const juce::Identifier fxbtypeaux1 { "fxbtypeaux1" };
inline const juce::Identifier fxbtypeaux2 { "fxbtypeaux2" };
inline const juce::Identifier fxbchainid { "fxbchainid" };
inline const juce::Identifier fxbaux1send { "fxbaux1send" };
inline const juce::Identifier fxbaux2send { "fxbaux2send" };
inline const juce::Identifier prepost1 { "prepost1" };
inline const juce::Identifier prepost2 { "prepost2" };
inline const juce::Identifier lyrfxmode { "lyrfxmode" };
inline const juce::Identifier otherlyrix { "otherlyrix" };
inline const juce::Identifier mod1 { "mod1" };
inline const juce::Identifier mod2 { "mod2" };

// 1 while the slot's chain data is asked for and not yet handed over.
inline const juce::Identifier requested { "requested" };

// Own tree: 0 while chain data is parsed, 1 when done. Owner tree: slot + 1 once the slot's
// chain data has been parsed, else 0.
inline const juce::Identifier received { "received" };
} // namespace FxKeys

/* Keys the received FX chain leaves in its slot's own tree. Each field of a list's entries
   ("paramid", "paramname") is one array, entry j at index j; "values" holds one array of
   values per block. */
namespace FxChainKeys
{
inline constexpr const char* versmaj = "versmaj";
inline constexpr const char* versmin = "versmin";
inline constexpr const char* algid = "algid";
inline constexpr const char* npau = "npau";
inline constexpr const char* numalgos = "numalgos";
inline constexpr const char* fxmods = "fxmods";
inline constexpr const char* numblocks = "numblocks";
inline constexpr const char* presetid = "presetid";
inline constexpr const char* tagmaj = "tagmaj";
inline constexpr const char* tagmin = "tagmin";
inline constexpr const char* algoid = "algoid";
inline constexpr const char* nvals = "nvals";
inline constexpr const char* values = "values";
inline constexpr const char* pversmaj = "pversmaj";
inline constexpr const char* pversmin = "pversmin";
inline constexpr const char* numparams = "numparams";
inline constexpr const char* paramid = "paramid";
inline constexpr const char* paramval = "paramval";
inline constexpr const char* paramnamelen = "paramnamelen";
inline constexpr const char* paramname = "paramname";
} // namespace FxChainKeys
