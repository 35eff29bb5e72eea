#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One page of a KTabs, filled by its editor with that page's controls. */
class KTabPage : public juce::Component
{
public:
    KTabPage() = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KTabPage)
};
