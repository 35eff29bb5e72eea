#include "RequestQueue.h"

#include "KObjectProtocol.h"

static std::optional<ObjectRequest> awaited;

void queueRequest (const ObjectRequest& request)
{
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
}

void queueNameRequest (int number, int type)
{
    queueRequest ({ type, number, RequestMode::Name, {} });
}

void queueDependentRequest (int number, int type)
{
    queueRequest ({ type, number, RequestMode::Dependent, {} });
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
