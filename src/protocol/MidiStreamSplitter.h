#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <functional>
#include <vector>

/** Cuts a raw MIDI byte stream into whole messages: a System Exclusive message from F0 to
    F7 in one piece, channel messages by their length (running status included), real-time
    bytes on their own, wherever they fall.

    A System Exclusive message that grows beyond the longest one the object protocol
    carries is dropped, its buffer released, and the rest of it up to its F7 ignored.
*/
class MidiStreamSplitter
{
public:
    using MessageHandler = std::function<void (const juce::MidiMessage&)>;

    explicit MidiStreamSplitter (MessageHandler handlerToUse)
        : handler (std::move (handlerToUse)) {}

    void push (const juce::uint8* bytes, std::size_t numBytes);

    // Forgets a message begun and the running status, as at the start of a new stream.
    void reset();

private:
    void pushByte (juce::uint8 byte);
    void deliver (const juce::uint8* bytes, int numBytes);
    void dropSysEx();

    MessageHandler handler;
    std::vector<juce::uint8> pending;
    bool inSysEx = false;
    juce::uint8 runningStatus = 0;
    int bytesExpected = 0;
};
