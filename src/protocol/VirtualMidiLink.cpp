#include "VirtualMidiLink.h"

#include <iostream>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
    #include <cerrno>
    #include <poll.h>
    #include <sys/socket.h>
    #include <sys/un.h>
    #include <unistd.h>
    #define ORVEL_HAS_UNIX_SOCKETS 1
#else
    #define ORVEL_HAS_UNIX_SOCKETS 0
#endif

VirtualMidiLink& VirtualMidiLink::getInstance()
{
    static VirtualMidiLink link;
    return link;
}

juce::String VirtualMidiLink::socketPath()
{
#if ORVEL_HAS_UNIX_SOCKETS
    return juce::SystemStats::getEnvironmentVariable ("ORVEL_MIDI_SOCKET", {});
#else
    return {};
#endif
}

VirtualMidiLink::VirtualMidiLink()
    : juce::Thread ("Orvel Virtual MIDI input"), splitter ([this] (const juce::MidiMessage& m)
                                                           { deliver (m); })
{
}

VirtualMidiLink::~VirtualMidiLink()
{
    const juce::ScopedLock sl (connectionLock);
    disconnect();
}

bool VirtualMidiLink::acquire()
{
    const juce::ScopedLock sl (connectionLock);

    if (users == 0)
    {
        if (! connect())
            return false;
    }
    else
    {
        // The ports are reopened one at a time, so the count never reaches 0 on the way.
        reconnectIfLost();
    }

    ++users;
    return true;
}

void VirtualMidiLink::release()
{
    const juce::ScopedLock sl (connectionLock);

    if (users > 0 && --users == 0)
        disconnect();
}

bool VirtualMidiLink::connect()
{
#if ORVEL_HAS_UNIX_SOCKETS
    const auto path = socketPath();
    sockaddr_un address {};

    if (path.isEmpty() || static_cast<size_t> (path.getNumBytesAsUTF8()) >= sizeof (address.sun_path))
        return false;

    const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);

    if (fd < 0)
        return false;

    address.sun_family = AF_UNIX;
    path.copyToUTF8 (address.sun_path, sizeof (address.sun_path));

    if (::connect (fd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0)
    {
        ::close (fd);
        return false;
    }

    socketFd = fd;
    lost = false;
    splitter.reset();
    startThread();
    return true;
#else
    return false;
#endif
}

void VirtualMidiLink::disconnect()
{
#if ORVEL_HAS_UNIX_SOCKETS
    if (socketFd < 0)
        return;

    signalThreadShouldExit();
    ::shutdown (socketFd, SHUT_RDWR);
    stopThread (2000);
    ::close (socketFd);
    socketFd = -1;
#endif
}

void VirtualMidiLink::reconnectIfLost()
{
    if (socketFd >= 0 && ! lost)
        return;

    disconnect();
    connect();
}

// On either thread; only the first notice of a loss is reported.
void VirtualMidiLink::connectionLost()
{
    if (! lost.exchange (true))
        std::cerr << portName << ": the connection to " << socketPath() << " was closed" << std::endl;
}

bool VirtualMidiLink::isConnected() const
{
    const juce::ScopedLock sl (connectionLock);
    return users > 0 && socketFd >= 0 && ! lost;
}

bool VirtualMidiLink::write (const juce::uint8* bytes, std::size_t numBytes)
{
#if ORVEL_HAS_UNIX_SOCKETS
    const juce::ScopedLock sl (connectionLock);

    if (users == 0)
        return false;

    reconnectIfLost();

    if (socketFd < 0)
        return false;

    while (numBytes > 0)
    {
        const auto written = ::send (socketFd, bytes, numBytes, MSG_NOSIGNAL);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
        {
            connectionLost();
            return false;
        }

        bytes += written;
        numBytes -= static_cast<std::size_t> (written);
    }

    return true;
#else
    juce::ignoreUnused (bytes, numBytes);
    return false;
#endif
}

bool VirtualMidiLink::attachInput (juce::MidiInputCallback* callback)
{
    if (callback != nullptr && callback == inputCallback)
        return true;

    detachInput (inputCallback);

    if (callback == nullptr || ! acquire())
        return false;

    const juce::ScopedLock sl (callbackLock);
    inputCallback = callback;
    return true;
}

void VirtualMidiLink::detachInput (juce::MidiInputCallback* callback)
{
    {
        const juce::ScopedLock sl (callbackLock);

        if (callback == nullptr || inputCallback != callback)
            return;

        inputCallback = nullptr;
    }

    release();
}

void VirtualMidiLink::run()
{
#if ORVEL_HAS_UNIX_SOCKETS
    juce::uint8 buffer[4096];

    while (! threadShouldExit())
    {
        pollfd request { socketFd, POLLIN, 0 };

        if (::poll (&request, 1, 100) <= 0)
            continue;

        const auto received = ::recv (socketFd, buffer, sizeof (buffer), 0);

        if (received < 0 && errno == EINTR)
            continue;

        if (received <= 0)
        {
            // disconnect() shuts the socket down after asking the thread to end.
            if (! threadShouldExit())
                connectionLost();

            return;
        }

        splitter.push (buffer, static_cast<std::size_t> (received));
    }
#endif
}

void VirtualMidiLink::deliver (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (callbackLock);

    if (inputCallback != nullptr)
        inputCallback->handleIncomingMidiMessage (nullptr, message);
}

std::unique_ptr<VirtualMidiOutputPort> VirtualMidiOutputPort::open()
{
    if (! VirtualMidiLink::getInstance().acquire())
        return nullptr;

    return std::unique_ptr<VirtualMidiOutputPort> (new VirtualMidiOutputPort());
}

VirtualMidiOutputPort::~VirtualMidiOutputPort()
{
    VirtualMidiLink::getInstance().release();
}

void VirtualMidiOutputPort::sendMessageNow (const juce::MidiMessage& message)
{
    VirtualMidiLink::getInstance().write (message.getRawData(), static_cast<std::size_t> (message.getRawDataSize()));
}
