#pragma once

#include "InstrumentModel.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

/** Runs an InstrumentModel on a Unix-domain stream socket, the instrument's end of the
    system's virtual MIDI port.

    It listens on a path and serves one connection at a time, one after another: the
    incoming bytes are cut into whole MIDI messages, each is handed to the model, and the
    model's replies go back as raw MIDI bytes on the same connection. A partial message
    left when a connection ends is dropped. When the model asks for it (its closeAt
    fault), the server closes the connection and waits for the next one.

    The model is only touched under the server's lock, so a test may read or change it
    through withModel() while the server runs.
*/
class ModelSocketServer
{
public:
    // Called under the lock after the model has handled each received message.
    using MessageListener = std::function<void (const juce::MidiMessage& received, const InstrumentModel& model)>;

    explicit ModelSocketServer (InstrumentModel initialModel = {});
    ~ModelSocketServer();

    void setMessageListener (MessageListener listener); // before start()

    /** Removes whatever is at the path, listens there and starts serving on a thread of
        its own. False (with the reason in getLastError()) when it cannot listen. */
    bool start (const juce::String& socketPath);

    // Closes the connection and the socket and removes the path; waits for the thread.
    void stop();

    bool isRunning() const { return thread.joinable(); }
    juce::String getLastError() const { return lastError; }

    int getConnectionCount() const { return connections.load(); } // accepted so far
    bool isClientConnected() const { return clientConnected.load(); }

    template <typename Function>
    auto withModel (Function&& function)
    {
        const std::scoped_lock lock (modelLock);
        return function (model);
    }

private:
    void serve();
    bool waitUntilReadable (int fd); // false when stop() asks the thread to end
    void serveConnection (int clientFd);
    std::vector<juce::MidiMessage> handle (const juce::MidiMessage& message, bool& closeConnection);

    std::mutex modelLock;
    InstrumentModel model;
    MessageListener messageListener;

    juce::String path, lastError;
    int listenFd = -1;
    int wakeFds[2] { -1, -1 }; // a pipe: a byte in it wakes the thread to stop
    std::thread thread;
    std::atomic<int> connections { 0 };
    std::atomic<bool> clientConnected { false };

    JUCE_DECLARE_NON_COPYABLE (ModelSocketServer)
};
