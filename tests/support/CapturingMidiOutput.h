#pragma once

#include "protocol/MidiOutputPort.h"
#include "protocol/SysExFrame.h"

#include <functional>
#include <memory>
#include <vector>

/** An output port for tests: records every message sent, and can hand each one on. */
class CapturingMidiOutput final : public MidiOutputPort
{
public:
    struct Log
    {
        std::vector<juce::MidiMessage> messages;

        // The bytes between F0 and F7 of every System Exclusive message, in order.
        std::vector<SysExBytes> sysEx() const;

        // The raw bytes of every message that is not System Exclusive, in order.
        std::vector<std::vector<juce::uint8>> channelMessages() const;

        void clear() { messages.clear(); }
    };

    explicit CapturingMidiOutput (std::shared_ptr<Log> logToUse, std::function<void (const juce::MidiMessage&)> onSend = {})
        : log (std::move (logToUse)), forward (std::move (onSend))
    {
    }

    void sendMessageNow (const juce::MidiMessage& message) override;

private:
    std::shared_ptr<Log> log;
    std::function<void (const juce::MidiMessage&)> forward;
};

std::vector<juce::uint8> rawBytes (const juce::MidiMessage& message);
