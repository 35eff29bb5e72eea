#pragma once

#include "ProtocolTypes.h"

#include <juce_core/juce_core.h>

class KObjectProtocol;

/** One queued request: what is asked for, what the reply is for, and who asked. */
struct ObjectRequest
{
    int type = 0;
    int number = 0;
    int mode = RequestMode::Name;

    // The object that the reply goes to. Set to the current object when left empty,
    // so that a reply still reaches it after another editor came to the front.
    juce::WeakReference<KObjectProtocol> requester {};
};
