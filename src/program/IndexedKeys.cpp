#include "IndexedKeys.h"

const juce::Identifier& IndexedKeys::operator[] (int index)
{
    jassert (index >= 0);

    while (static_cast<int> (keys.size()) <= index)
        keys.emplace_back (stem + juce::String (static_cast<int> (keys.size())));

    return keys[static_cast<std::size_t> (index)];
}
