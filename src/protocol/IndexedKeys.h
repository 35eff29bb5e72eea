#pragma once

#include <juce_core/juce_core.h>

#include <map>

/** Keys made of a stem and an index in decimal ("dspfid2", "blocksize5"). Each key is made
    the first time it is asked for and kept, so a listener or a parser that walks the
    indexes makes no identifiers; an index no table foresaw still gets its own key.

    Used on the message thread only.
*/
class IndexedKeys
{
public:
    explicit IndexedKeys (const char* stemToUse)
        : stem (stemToUse) {}

    // The keys of a stem that is itself a declared key ("vtype" of the VPS item "vtype5").
    explicit IndexedKeys (const juce::Identifier& stemToUse)
        : stem (stemToUse.toString()) {}

    const juce::Identifier& operator[] (int index) const
    {
        auto found = keys.find (index);

        if (found == keys.end())
            found = keys.emplace (index, juce::Identifier (stem + juce::String (index))).first;

        return found->second;
    }

private:
    juce::String stem;
    mutable std::map<int, juce::Identifier> keys;

    JUCE_DECLARE_NON_COPYABLE (IndexedKeys)
};
