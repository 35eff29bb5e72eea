#pragma once

#include <juce_core/juce_core.h>

/* Shows a page in the desktop's own browser. On Linux the desktop's opener, xdg-open, is
   started with the page as its one argument (no shell sees it) and is reaped once it ends,
   without holding up the message thread; elsewhere the platform's own call does it.
   False when the opener could not be started. */
bool openOnDesktop (const juce::URL& page);
