#pragma once

#include "controls/Bindings.h"

/** How a key of an organ page reaches the instrument: as a live edit at an address of its
    own (the organ's parameters lie in several blocks and levels), or as one plain Control
    Change. */
struct KB3Edit
{
    enum class Sent : juce::uint8
    {
        value,  // the value as read
        onOff,  // 127 for any value but 0, else 0
        drawbar // a drawbar's level, which the instrument counts down from the top
    };

    LiveEditAddress address {};
    int parameter = -1;  // the live edit's parameter; -1: none
    int controller = -1; // the Control Change's controller, for a key sent as one
    Sent sent = Sent::value;
};

// A live edit at the edit's address or its Control Change, of the value as read.
void sendKB3Edit (const KB3Edit& edit, int value, bool drawbarsInSteps = false);

// What the instrument is sent for a drawbar's value: its distance from the top, 0 to 127.
int drawbarLevelSent (int value, bool inSteps) noexcept;
