#include "MidiDevices.h"

#include "VirtualMidiLink.h"

static bool isVirtual (const juce::MidiDeviceInfo& device)
{
    return device.identifier == VirtualMidiLink::portIdentifier;
}

juce::Array<juce::MidiDeviceInfo> getMidiInputDevices()
{
    juce::Array<juce::MidiDeviceInfo> devices;

    if (VirtualMidiLink::isOffered())
        devices.add (VirtualMidiLink::deviceInfo());

    devices.addArray (juce::MidiInput::getAvailableDevices());
    return devices;
}

juce::Array<juce::MidiDeviceInfo> getMidiOutputDevices()
{
    juce::Array<juce::MidiDeviceInfo> devices;

    if (VirtualMidiLink::isOffered())
        devices.add (VirtualMidiLink::deviceInfo());

    devices.addArray (juce::MidiOutput::getAvailableDevices());
    return devices;
}

std::unique_ptr<MidiOutputPort> openMidiOutputDevice (const juce::MidiDeviceInfo& device)
{
    if (isVirtual (device))
        return VirtualMidiOutputPort::open();

    if (auto output = juce::MidiOutput::openDevice (device.identifier))
        return std::make_unique<DeviceMidiOutputPort> (std::move (output));

    return nullptr;
}

void addMidiInputCallback (juce::AudioDeviceManager& deviceManager, const juce::MidiDeviceInfo& device, juce::MidiInputCallback* callback)
{
    if (isVirtual (device))
    {
        VirtualMidiLink::getInstance().attachInput (callback);
        return;
    }

    if (! deviceManager.isMidiInputDeviceEnabled (device.identifier))
        deviceManager.setMidiInputDeviceEnabled (device.identifier, true);

    deviceManager.addMidiInputDeviceCallback (device.identifier, callback);
}

void removeMidiInputCallback (juce::AudioDeviceManager& deviceManager, const juce::MidiDeviceInfo& device, juce::MidiInputCallback* callback)
{
    if (isVirtual (device))
    {
        VirtualMidiLink::getInstance().detachInput (callback);
        return;
    }

    deviceManager.removeMidiInputDeviceCallback (device.identifier, callback);
}
