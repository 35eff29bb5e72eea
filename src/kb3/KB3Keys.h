#pragma once

#include "protocol/IndexedKeys.h"

#include <juce_core/juce_core.h>

/* Keys of the organ section's trees. The organ block spreads its fields over the trees of
   the pages that show and send them; the fields no page shows stay in the section's own
   tree, only to be written back as they came. */
namespace KB3Keys
{
// The main page: drawbars and tonewheels.
inline const juce::Identifier nwheels { "nwheels" };
inline const juce::Identifier barquant { "barquant" };
inline const juce::Identifier resmap { "resmap" };
inline const juce::Identifier volmap { "volmap" };
inline const juce::Identifier balance { "balance" };
inline const juce::Identifier lotune { "lotune" };
inline const IndexedKeys drawbars { "drawbars" };
inline const IndexedKeys bartones { "bartones" };

// The EQ, percussion, key click and noise page.
inline const juce::Identifier keynoise { "keynoise" };
inline const juce::Identifier bass_g { "bass_g" };
inline const juce::Identifier bass_f { "bass_f" };
inline const juce::Identifier bass_q { "bass_q" };
inline const juce::Identifier par1_g { "par1_g" };
inline const juce::Identifier par1_f { "par1_f" };
inline const juce::Identifier par1_q { "par1_q" };
inline const juce::Identifier par2_g { "par2_g" };
inline const juce::Identifier par2_f { "par2_f" };
inline const juce::Identifier par2_q { "par2_q" };
inline const juce::Identifier treb_g { "treb_g" };
inline const juce::Identifier treb_f { "treb_f" };
inline const juce::Identifier treb_q { "treb_q" };
inline const juce::Identifier noizpitch { "noizpitch" };
inline const juce::Identifier noizlevel { "noizlevel" };
inline const juce::Identifier noizdecay { "noizdecay" };
inline const juce::Identifier noizvel { "noizvel" };
inline const juce::Identifier noizran { "noizran" };
inline const juce::Identifier noizrtrig { "noizrtrig" };
inline const juce::Identifier percmode { "percmode" };
inline const juce::Identifier percharm { "percharm" };
inline const juce::Identifier percfast { "percfast" };
inline const juce::Identifier percloud { "percloud" };
inline const juce::Identifier percbart { "percbart" };
inline const juce::Identifier percbarl { "percbarl" };
inline const juce::Identifier percbarh { "percbarh" };
inline const juce::Identifier percvel { "percvel" };
inline const juce::Identifier keyclick { "keyclick" };
inline const juce::Identifier relclick { "relclick" };
inline const IndexedKeys perclevel { "perclevel" };
inline const IndexedKeys percdecay { "percdecay" };
inline const IndexedKeys perclcomp { "perclcomp" };

// The modulation page.
inline const juce::Identifier globalflaglayer { "globalflaglayer" };

// The fields no page shows, kept in the section's own tree ("kb30" to "kb33" the last four).
inline const juce::Identifier tag { "tag" };
inline const juce::Identifier version { "version" };
inline const juce::Identifier basekey { "basekey" };
inline const juce::Identifier toneswap { "toneswap" };
inline const juce::Identifier perctrig { "perctrig" };
inline const juce::Identifier livebars { "livebars" };
inline const juce::Identifier noizmulti { "noizmulti" };
inline const juce::Identifier noizfiltr { "noizfiltr" };
inline const juce::Identifier emph_g { "emph_g" };
inline const juce::Identifier emph_f { "emph_f" };
inline const juce::Identifier noizvol { "noizvol" };
inline const juce::Identifier tag2 { "tag2" };
inline const juce::Identifier lesliectl { "lesliectl" };
inline const juce::Identifier chorusctl { "chorusctl" };
inline const juce::Identifier chorusselect { "chorusselect" };
inline const juce::Identifier tag3 { "tag3" };
inline const juce::Identifier templivedrawbars { "templivedrawbars" };
inline const juce::Identifier rcvmap { "rcvmap" };
inline const juce::Identifier leslie_pedal { "leslie_pedal" };
inline const IndexedKeys kb3 { "kb3" };
} // namespace KB3Keys
