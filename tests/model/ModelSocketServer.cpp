#include "ModelSocketServer.h"

#include "protocol/MidiStreamSplitter.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
juce::String systemError (const juce::String& what)
{
    const int error = errno;
    return what + ": " + juce::String (std::strerror (error));
}

void closeFd (int& fd)
{
    if (fd >= 0)
        ::close (fd);

    fd = -1;
}

bool writeAll (int fd, const juce::uint8* bytes, std::size_t numBytes)
{
    while (numBytes > 0)
    {
        const auto written = ::send (fd, bytes, numBytes, MSG_NOSIGNAL);

        if (written < 0 && errno == EINTR)
            continue;

        if (written <= 0)
            return false;

        bytes += written;
        numBytes -= static_cast<std::size_t> (written);
    }

    return true;
}
} // namespace

ModelSocketServer::ModelSocketServer (InstrumentModel initialModel)
    : model (std::move (initialModel)) {}

ModelSocketServer::~ModelSocketServer()
{
    stop();
}

void ModelSocketServer::setMessageListener (MessageListener listener)
{
    jassert (! isRunning());
    messageListener = std::move (listener);
}

bool ModelSocketServer::start (const juce::String& socketPath)
{
    stop();

    sockaddr_un address {};

    if (socketPath.isEmpty() || static_cast<std::size_t> (socketPath.getNumBytesAsUTF8()) >= sizeof (address.sun_path))
    {
        lastError = "the socket path is empty or too long: " + socketPath;
        return false;
    }

    address.sun_family = AF_UNIX;
    socketPath.copyToUTF8 (address.sun_path, sizeof (address.sun_path));

    // A path left by a model that did not end cleanly would make bind fail.
    ::unlink (address.sun_path);

    listenFd = ::socket (AF_UNIX, SOCK_STREAM, 0);

    if (listenFd < 0 || ::bind (listenFd, reinterpret_cast<sockaddr*> (&address), sizeof (address)) != 0 || ::listen (listenFd, 4) != 0)
    {
        lastError = systemError ("cannot listen on " + socketPath);
        closeFd (listenFd);
        return false;
    }

    if (::pipe (wakeFds) != 0)
    {
        lastError = systemError ("pipe");
        closeFd (listenFd);
        ::unlink (address.sun_path);
        return false;
    }

    path = socketPath;
    lastError = {};
    thread = std::thread ([this]
                          { serve(); });
    return true;
}

void ModelSocketServer::stop()
{
    if (! thread.joinable())
        return;

    const juce::uint8 wake = 1;
    juce::ignoreUnused (::write (wakeFds[1], &wake, 1));
    thread.join();

    closeFd (listenFd);
    closeFd (wakeFds[0]);
    closeFd (wakeFds[1]);
    ::unlink (path.toRawUTF8());
    path = {};
}

bool ModelSocketServer::waitUntilReadable (int fd)
{
    for (;;)
    {
        pollfd fds[] { { fd, POLLIN, 0 }, { wakeFds[0], POLLIN, 0 } };

        if (::poll (fds, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;

            return false;
        }

        if (fds[1].revents != 0)
            return false;

        if (fds[0].revents != 0)
            return true;
    }
}

void ModelSocketServer::serve()
{
    while (waitUntilReadable (listenFd))
    {
        int clientFd = ::accept (listenFd, nullptr, nullptr);

        if (clientFd < 0)
            continue;

        ++connections;
        clientConnected = true;
        serveConnection (clientFd);
        clientConnected = false;
        closeFd (clientFd);
    }
}

void ModelSocketServer::serveConnection (int clientFd)
{
    bool connected = true;

    auto sendReplies = [&] (const juce::MidiMessage& message)
    {
        if (! connected)
            return; // what followed in the same read is not heard

        bool closing = false;

        for (const auto& reply : handle (message, closing))
            if (connected)
                connected = writeAll (clientFd, reply.getRawData(), static_cast<std::size_t> (reply.getRawDataSize()));

        if (closing)
            connected = false;
    };

    MidiStreamSplitter splitter (sendReplies);

    juce::uint8 buffer[4096];

    while (connected && waitUntilReadable (clientFd))
    {
        const auto received = ::recv (clientFd, buffer, sizeof (buffer), 0);

        if (received < 0 && errno == EINTR)
            continue;

        if (received <= 0)
            return; // the system closed its end

        splitter.push (buffer, static_cast<std::size_t> (received));
    }
}

std::vector<juce::MidiMessage> ModelSocketServer::handle (const juce::MidiMessage& message, bool& closeConnection)
{
    const std::scoped_lock lock (modelLock);
    auto replies = model.receive (message);
    closeConnection = model.takeCloseRequest();

    if (messageListener)
        messageListener (message, model);

    return replies;
}
