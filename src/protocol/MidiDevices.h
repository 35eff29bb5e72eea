#pragma once

#include "MidiOutputPort.h"

/* The system's MIDI device lists and how a chosen device is opened. The lists are the
   platform's devices, preceded by the virtual port when it is offered; an index into a
   list names the same device in the matching open or connect call.
*/

juce::Array<juce::MidiDeviceInfo> getMidiInputDevices();
juce::Array<juce::MidiDeviceInfo> getMidiOutputDevices();

// Empty when the device cannot be opened.
std::unique_ptr<MidiOutputPort> openMidiOutputDevice (const juce::MidiDeviceInfo& device);

// Registers or removes the one input callback for a device of the input list.
void addMidiInputCallback (juce::AudioDeviceManager& deviceManager, const juce::MidiDeviceInfo& device, juce::MidiInputCallback* callback);
void removeMidiInputCallback (juce::AudioDeviceManager& deviceManager, const juce::MidiDeviceInfo& device, juce::MidiInputCallback* callback);
