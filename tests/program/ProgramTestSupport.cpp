#include "ProgramTestSupport.h"

#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

ChannelMessages liveEdit (int level, int layer, int block, int instance, int param, int value)
{
    const auto cc = [] (int controller, int v)
    { return std::vector<juce::uint8> { 0xB0, static_cast<juce::uint8> (controller), static_cast<juce::uint8> (v) }; };

    ChannelMessages messages { cc (110, level), cc (111, layer), cc (112, block), cc (113, instance) };

    for (auto& m : liveEditParameter (param, value))
        messages.push_back (m);

    return messages;
}

ChannelMessages liveEditParameter (int param, int value)
{
    const auto sent = value + 8192;
    return { { 0xB0, 114, static_cast<juce::uint8> (param) },
             { 0xB0, 118, static_cast<juce::uint8> ((sent >> 7) & 0x7F) },
             { 0xB0, 119, static_cast<juce::uint8> (sent & 0x7F) } };
}

void deliverPostedMessages()
{
    struct Marker : juce::CallbackMessage
    {
        explicit Marker (std::shared_ptr<bool> flagToSet)
            : flag (std::move (flagToSet)) {}

        void messageCallback() override { *flag = true; }

        std::shared_ptr<bool> flag;
    };

    // Messages are delivered in the order they were posted, so everything before the
    // marker has been delivered when it arrives.
    auto delivered = std::make_shared<bool> (false);
    (new Marker (delivered))->post();
    dispatchUntil ([delivered]
                   { return *delivered; },
                   60000);
}

void ProgramTest::SetUp()
{
    ProtocolTest::SetUp();
    program = std::make_unique<Program>();
    program->broughtToFront();
    deliverPostedMessages();
    protocolReady = true;
}

void ProgramTest::startNewProgram()
{
    settle();
    program.reset();
    deliverPostedMessages();
    program = std::make_unique<Program>();
    program->broughtToFront();
    deliverPostedMessages();
}

void ProgramTest::TearDown()
{
    program.reset();
    deliverPostedMessages();
    ProtocolTest::TearDown();
}

int ProgramTest::receive (const std::vector<juce::uint8>& image)
{
    receiveMode = RequestMode::User;
    protocolReady = false;
    int pos = 0;
    program->parseMyObject (ImageView (image), pos);
    protocolReady = requestLineIdle;
    return pos;
}

void ProgramTest::receivePayload (int type, int number, const std::vector<juce::uint8>& payload)
{
    clearRequestQueue();
    queueRequest ({ type, number, RequestMode::Dependent, program.get() });
    deliver (receiver, Replies::load (type, payload));
}

void ProgramTest::refuseUntilDependent (int type, int number)
{
    deliverPostedMessages();

    while (const auto* awaited = awaitedRequest())
    {
        if (awaited->type == type && awaited->number == number && awaited->mode == RequestMode::Dependent)
            return;

        deliver (receiver, Replies::dnak());
    }
}

std::vector<juce::uint8> ProgramTest::emitted() const
{
    std::vector<juce::uint8> out;
    program->emitMyObject (out);
    return out;
}

void ProgramTest::settle()
{
    deliverPostedMessages();

    while (awaitedRequest() != nullptr)
        deliver (receiver, Replies::dnak());

    log->clear();
    resetLiveEditAddress();
    protocolReady = true;
}

std::vector<std::tuple<int, int, int>> ProgramTest::requestsMade()
{
    std::vector<std::tuple<int, int, int>> made;

    if (const auto* awaited = awaitedRequest())
        made.emplace_back (awaited->type, awaited->number, awaited->mode);

    for (const auto& r : requestQueue)
        made.emplace_back (r.type, r.number, r.mode);

    return made;
}
