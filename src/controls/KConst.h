#pragma once

/** The first base of nearly every class of the system.

    It holds nothing itself; its first construction in the process builds the shared label
    lists and records the usable size of the main display, which bounds every editor window.
*/
class KConst
{
public:
    KConst();
    virtual ~KConst() = default;
};

extern bool kconstListsBuilt;
extern int screenWidth;
extern int screenHeight;

// What is recorded when the platform reports no main display (no desktop at all).
constexpr int fallbackScreenWidth = 1920;
constexpr int fallbackScreenHeight = 1080;
