#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** The one place the system's MIDI goes out: a device of the platform, or the virtual
    port that connects to a model of the instrument.
*/
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

/** A device of the platform's MIDI layer. */
class DeviceMidiOutputPort final : public MidiOutputPort
{
public:
    explicit DeviceMidiOutputPort (std::unique_ptr<juce::MidiOutput> deviceToUse)
        : device (std::move (deviceToUse)) {}
    void sendMessageNow (const juce::MidiMessage& message) override { device->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> device;
};
