#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/* A window is on the desktop only while it is shown: a native window keeps the platform's
   timers for it running (on Linux a hundred wake-ups a second) while it exists, shown or
   not. A window's setVisible calls this: it joins the desktop before it is shown and leaves
   it once it is hidden (repainting what it covered, as below). Its title bar and resizer
   are set before it first joins, as switching either on a window on the desktop recreates
   it and brings it to the front. */
void setVisibleOnDesktop (juce::DocumentWindow& window, bool shouldBeVisible);

/* Takes a hidden window off the desktop and has every window shown under it repaint the
   part it covered. On X11 JUCE reads the Expose events of the windows below while it
   destroys this one (it waits for the server), but dispatches events only when more bytes
   arrive from the server: without a repaint of our own the covered picture can stay on
   the window below until the next mouse or keyboard event. */
void removeFromDesktopRepaintingBelow (juce::Component& window);

/** The top-level window of an editor, of Help or of About. Closing it only hides it; coming
    to the front tells its content, which is how an editor becomes the current object.

    Its creator gives it its content, sized to fit. The first time it is shown it is placed
    in the main display's user area, frame and title bar included where the platform tells
    them: centred along each side, or at the area's edge along a side where it is at least
    as long as the area. Shown again later, it stays where the user left it.
*/
class ObjectWindow : public KConst,
                     public juce::DocumentWindow
{
public:
    explicit ObjectWindow (juce::String title);

    void broughtToFront() override;
    void closeButtonPressed() override;
    void setVisible (bool shouldBeVisible) override;

private:
    void placeInUserArea();

    bool placed = false;
};
