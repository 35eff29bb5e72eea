#pragma once

#include <juce_core/juce_core.h>

/** A tree key as a layout or a control row names it: one of the juce::Identifier constants
    of a keys header, never a string literal. A literal does not compile here, so a mistyped
    key is a compile error rather than a property nobody reads.

    A key made at run time (a stem and an index) is written out as a juce::Identifier.
*/
class DeclaredKey
{
public:
    DeclaredKey() = default;
    DeclaredKey (const juce::Identifier& keyToUse)
        : key (keyToUse) {}
    DeclaredKey (const char*) = delete;

    const juce::Identifier& get() const noexcept { return key; }
    operator const juce::Identifier&() const noexcept { return key; }

private:
    juce::Identifier key;
};
