#include "DesktopOpener.h"

#if JUCE_LINUX || JUCE_BSD

    #include <juce_events/juce_events.h>

    #include <cerrno>
    #include <spawn.h>
    #include <sys/syscall.h>
    #include <sys/wait.h>
    #include <thread>
    #include <unistd.h>

namespace
{
void waitUntilEnded (pid_t pid)
{
    int status = 0;

    while (waitpid (pid, &status, 0) < 0 && errno == EINTR)
    {
    }
}

// The kernel makes a process descriptor readable when the process ends, and the message
// loop watches it: the opener is reaped then, with no thread or timer of ours.
bool reapFromMessageLoop (pid_t pid)
{
    #ifdef SYS_pidfd_open
    const auto descriptor = static_cast<int> (syscall (SYS_pidfd_open, pid, 0));

    if (descriptor < 0)
        return false;

    auto reap = [pid] (int ready)
    {
        juce::LinuxEventLoop::unregisterFdCallback (ready);
        close (ready);
        waitUntilEnded (pid);
    };
    juce::LinuxEventLoop::registerFdCallback (descriptor, std::move (reap));
    return true;
    #else
    juce::ignoreUnused (pid);
    return false;
    #endif
}
} // namespace

bool openOnDesktop (const juce::URL& page)
{
    auto url = page.toString (true).toStdString();
    char opener[] = "xdg-open";
    char* const arguments[] { opener, url.data(), nullptr };

    // In a session of its own, as the platform's call starts it: the browser it starts
    // outlives a signal to the program's process group.
    posix_spawnattr_t attributes;
    posix_spawnattr_init (&attributes);
    #ifdef POSIX_SPAWN_SETSID
    posix_spawnattr_setflags (&attributes, POSIX_SPAWN_SETSID);
    #endif

    pid_t pid = 0;
    const auto started = posix_spawnp (&pid, opener, nullptr, &attributes, arguments, environ) == 0;
    posix_spawnattr_destroy (&attributes);

    if (! started)
        return false;

    // A kernel without process descriptors: a thread waits for it instead.
    if (! reapFromMessageLoop (pid))
        std::thread (waitUntilEnded, pid).detach();

    return true;
}

#else

bool openOnDesktop (const juce::URL& page)
{
    return page.launchInDefaultBrowser();
}

#endif
