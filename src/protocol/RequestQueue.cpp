#include "RequestQueue.h"

#include "KObjectProtocol.h"

std::deque<ObjectRequest> requestQueue;
bool requestLineIdle = true;

static std::optional<ObjectRequest> awaited;

bool queueRequest (const ObjectRequest& request)
{
    if (! fitsNumberField (request.number))
        return false;

    auto queued = request;

    if (queued.requester == nullptr)
        queued.requester = currentObject;

    if (requestLineIdle)
    {
        requestLineIdle = false;
        sendRequestSysEx (queued);
    }
    else
    {
        requestQueue.push_back (queued);
    }

    return true;
}

bool queueNameRequest (int number, int type)
{
    return queueRequest ({ type, number, RequestMode::Name, {} });
}

bool queueDependentRequest (int number, int type)
{
    return queueRequest ({ type, number, RequestMode::Dependent, {} });
}

void sendRequestSysEx (const ObjectRequest& request)
{
    receiveMode = request.mode;
    requestedType = request.type;
    awaited = request;
    sendSysEx (makeInfoRequest (infoRequestHeader(), request.type, request.number));
}

void sendNextRequest()
{
    awaited.reset();

    if (! requestQueue.empty())
    {
        const auto next = requestQueue.front();
        requestQueue.pop_front();
        requestLineIdle = false;
        sendRequestSysEx (next);
    }
    else
    {
        requestLineIdle = true;
        protocolReady = true;
    }
}

void clearRequestQueue()
{
    requestQueue.clear();
    requestLineIdle = true;
    awaited.reset();
}

const ObjectRequest* awaitedRequest()
{
    return awaited.has_value() && ! requestLineIdle ? &*awaited : nullptr;
}

juce::String nameShownFor (int number, const juce::String& name)
{
    return number != 0 && fitsNumberField (number) ? name : juce::String ("None");
}
