#pragma once

#include "ProtocolState.h"

#include <deque>

/* The queue of name and dependent requests: exactly one queued request is on its way at a
   time, so every reply can be matched to the request it answers. */

// The requests waiting for the line, and whether the line is free (no request on its way).
extern std::deque<ObjectRequest> requestQueue;
extern bool requestLineIdle;

/** Sends the request at once on an idle line, else queues it. A number that a request
    cannot carry (outside 0 to maxObjectNumber) is neither queued nor sent, since no reply
    would come for it: false then, and the caller awaits nothing. */
bool queueRequest (const ObjectRequest& request);
bool queueNameRequest (int number, int type);
bool queueDependentRequest (int number, int type);

// Sends the request's InfoRequest; it becomes the request whose reply is awaited.
void sendRequestSysEx (const ObjectRequest& request);

// After a reply that ends a queued request: the next one, or an idle line.
void sendNextRequest();

// Empties the queue and frees the line, forgetting the request that was awaited: the
// queue as it starts.
void clearRequestQueue();

/** The queued request whose reply is awaited, or null while the line is idle. */
const ObjectRequest* awaitedRequest();

/** What a label beside an object number shows for the name that came for it: "None" for 0
    and for a number that no request can carry (whose name is never asked for), else the
    name. */
juce::String nameShownFor (int number, const juce::String& name);
