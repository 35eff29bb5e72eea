#pragma once

#include <juce_data_structures/juce_data_structures.h>

/* The Program's parameter list is told when a layer's pitch or DSP segment changes one of
   its modulation sources: the key and a text naming the source are recorded, and the list's
   tree pulses "modsourceupdate" (0, then 1). */

// The key the parameter list's tree pulses.
inline const juce::Identifier modSourceUpdateKey { "modsourceupdate" };

// The tree of the one parameter list; null while none exists.
extern juce::ValueTree* parametersTree;

// The last changed source's key and name.
extern juce::String modSourceKey;
extern juce::String modSourceName;

// Does nothing while no parameter list exists.
void notifyModSourceUpdate (const juce::String& key, juce::String name);
