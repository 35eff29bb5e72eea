#pragma once

#include <juce_core/juce_core.h>

#include <deque>

/** The keys of one stem followed by a decimal index ("pname" and 3 give pname3), each made
    once, when it is first asked for. Message thread only.
*/
class IndexedKeys
{
public:
    explicit IndexedKeys (juce::String stemToUse)
        : stem (std::move (stemToUse)) {}

    const juce::Identifier& operator[] (int index);

private:
    juce::String stem;
    std::deque<juce::Identifier> keys;
};
