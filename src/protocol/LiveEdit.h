#pragma once

#include <juce_core/juce_core.h>

/* Live edits: every edit of a Program parameter goes to the instrument at once, as a run
   of Control Changes on channel 1. The address (level, layer, block, instance, parameter)
   travels on controllers 110 to 114, only as far as it changed since the last edit sent,
   and the value as value + 8192 in 14 bits on 118 and 119. */

// The controllers a live edit travels on, channel 1.
enum LiveEditController : int
{
    levelController = 110,
    layerController = 111,
    blockController = 112,
    instanceController = 113,
    paramController = 114,
    valueHighController = 118,
    valueLowController = 119
};

// Whether a live edit goes out now: the protocol is ready and an output is open.
bool liveEditsAreSent() noexcept;

// Values outside the 14-bit range are clamped to it.
void sendParameterChange (juce::uint8 level, int layer, juce::uint8 block, int instance, juce::uint8 param, int value);

// One plain Control Change on channel 1, whether or not the protocol is ready.
void sendControlChange (juce::uint8 controller, juce::uint8 value);

// Forgets the address the instrument was last sent, so the next edit carries all of it:
// for a new output or a newly identified instrument.
void resetLiveEditAddress();
