#pragma once

#include <juce_core/juce_core.h>

// Keys of every object's tree, and of the main component's.
namespace ObjectKeys
{
inline const juce::Identifier number { "number" };
inline const juce::Identifier name { "name" };
inline const juce::Identifier prevnumber { "prevnumber" };
inline const juce::Identifier dnak { "dnak" };
inline const juce::Identifier synthtype { "synthtype" };
inline const juce::Identifier swversion { "swversion" };
} // namespace ObjectKeys
