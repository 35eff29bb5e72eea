#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The tab container of the Program and layer editors, its tabs at the top. */
class KTabs : public juce::TabbedComponent
{
public:
    KTabs();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KTabs)
};
