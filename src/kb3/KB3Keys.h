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

// A key's text, for the rows that name their keys so; it lives as long as the key.
inline const char* nameOf (const juce::Identifier& key) noexcept
{
    return key.getCharPointer().getAddress();
}
} // namespace KB3Keys
