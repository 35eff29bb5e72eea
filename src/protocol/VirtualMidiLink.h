#pragma once

#include "MidiOutputPort.h"
#include "MidiStreamSplitter.h"

#include <atomic>

/** The virtual MIDI port: one input and one output named "Orvel Virtual MIDI", offered
    when the environment variable ORVEL_MIDI_SOCKET names a Unix-domain socket.

    Both ports share one connection to that socket, made when the first of them opens and
    closed when both are closed. The output writes each message's raw bytes; the input's
    reader thread splits the incoming byte stream into whole messages and hands them to
    the registered callback, as a device's input thread does.

    When the other side closes the connection (the reader finds its end, or a write
    fails), the loss is reported once on standard error, and the next opening of either
    port or the next write connects again, so a restarted instrument model is reached by
    "Inquire" or by opening the ports anew.
*/
class VirtualMidiLink : private juce::Thread
{
public:
    static constexpr const char* portName = "Orvel Virtual MIDI";
    static constexpr const char* portIdentifier = "orvel-virtual-midi";

    static VirtualMidiLink& getInstance();

    // The socket's path from the environment, or empty when the port is not offered.
    static juce::String socketPath();
    static bool isOffered() { return socketPath().isNotEmpty(); }
    static juce::MidiDeviceInfo deviceInfo() { return { portName, portIdentifier }; }

    // A port opens by acquiring the connection and closes by releasing it.
    bool acquire();
    void release();

    bool write (const juce::uint8* bytes, std::size_t numBytes);

    // Whether a port is open and its connection has not been found closed.
    bool isConnected() const;

    /** The input port: registering its callback opens it (false when the connection
        cannot be made); removing it closes it, and once that returns the callback is not
        called again. Removing a callback that is not registered does nothing.
    */
    bool attachInput (juce::MidiInputCallback* callback);
    void detachInput (juce::MidiInputCallback* callback);

    ~VirtualMidiLink() override;

private:
    VirtualMidiLink();

    bool connect();
    void disconnect();
    void reconnectIfLost();
    void connectionLost();
    void run() override;
    void deliver (const juce::MidiMessage& message);

    juce::CriticalSection connectionLock, callbackLock;
    int users = 0;
    int socketFd = -1;
    std::atomic<bool> lost { false };
    juce::MidiInputCallback* inputCallback = nullptr;
    MidiStreamSplitter splitter;
};

/** The output half of the virtual port. */
class VirtualMidiOutputPort final : public MidiOutputPort
{
public:
    static std::unique_ptr<VirtualMidiOutputPort> open();
    ~VirtualMidiOutputPort() override;
    void sendMessageNow (const juce::MidiMessage& message) override;

private:
    VirtualMidiOutputPort() = default;
};
