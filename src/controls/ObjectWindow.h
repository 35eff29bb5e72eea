#pragma once

#include "constants/KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/* Switching the title bar or the resizer of a window that is on the desktop already
   recreates its native window and brings it to the front, which shows it on some platforms.
   So a window gets its title bar and resizer first, and is added to the desktop last,
   still hidden, with this. */
void addToDesktopHidden (juce::DocumentWindow& window);

/** The top-level window of an editor, of Help or of About. Closing it only hides it; coming
    to the front tells its content, which is how an editor becomes the current object.
*/
class ObjectWindow : public KConst,
                     public juce::DocumentWindow
{
public:
    explicit ObjectWindow (juce::String title);

    void broughtToFront() override;
    void closeButtonPressed() override;
};
