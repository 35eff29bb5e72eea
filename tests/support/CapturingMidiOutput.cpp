#include "CapturingMidiOutput.h"

std::vector<juce::uint8> rawBytes (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    return std::vector<juce::uint8> (data, data + message.getRawDataSize());
}

std::vector<SysExBytes> CapturingMidiOutput::Log::sysEx() const
{
    std::vector<SysExBytes> result;

    for (const auto& m : messages)
        if (m.isSysEx())
            result.push_back (sysExBodyOf (m));

    return result;
}

std::vector<std::vector<juce::uint8>> CapturingMidiOutput::Log::channelMessages() const
{
    std::vector<std::vector<juce::uint8>> result;

    for (const auto& m : messages)
        if (! m.isSysEx())
            result.push_back (rawBytes (m));

    return result;
}

void CapturingMidiOutput::sendMessageNow (const juce::MidiMessage& message)
{
    log->messages.push_back (message);

    if (forward)
        forward (message);
}
