#pragma once

/** Counts the user's own event handlers of a control while one runs: a control writes its
    tree only for changes that happen inside one. */
struct ScopedUserEvent
{
    explicit ScopedUserEvent (int& depthToCount)
        : depth (depthToCount) { ++depth; }
    ~ScopedUserEvent() { --depth; }

    ScopedUserEvent (const ScopedUserEvent&) = delete;
    ScopedUserEvent& operator= (const ScopedUserEvent&) = delete;

    int& depth;
};
