#include "KTabs.h"

KTabs::KTabs()
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
}
