#pragma once

#include "ProtocolState.h"

/* The queue of name and dependent requests: exactly one queued request is on its way at a
   time, so every reply can be matched to the request it answers. */

void queueRequest (const ObjectRequest& request);
void queueNameRequest (int number, int type);
void queueDependentRequest (int number, int type);

// Sends the request's InfoRequest; it becomes the request whose reply is awaited.
void sendRequestSysEx (const ObjectRequest& request);

// After a reply that ends a queued request: the next one, or an idle line.
void sendNextRequest();

// Empties the queue and frees the line, forgetting the request that was awaited.
void clearRequestQueue();

/** The queued request whose reply is awaited, or null while the line is idle. */
const ObjectRequest* awaitedRequest();
