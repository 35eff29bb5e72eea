#include "support/ProtocolFixture.h"

#include "protocol/RequestQueue.h"

namespace
{
// The (type, number) of every InfoRequest sent, in order.
std::vector<std::pair<int, int>> infoRequests (const std::vector<SysExBytes>& sent)
{
    std::vector<std::pair<int, int>> result;

    for (const auto& m : sent)
    {
        int adjust = 0;
        const auto message = recogniseObjectMessage (m.data(), static_cast<int> (m.size()), adjust);

        if (message.has_value() && message->command == SysExCommand::InfoRequest)
            result.emplace_back (read14 (m.data(), message->fields), read14 (m.data(), message->fields + 2));
    }

    return result;
}
} // namespace

class RequestQueueTest : public ProtocolTest
{
};

TEST_F (RequestQueueTest, idleLineSendsAtOnceAndBusyLineQueuesInOrder)
{
    queueNameRequest (12, ObjectType::Keymap);
    EXPECT_FALSE (requestLineIdle);
    EXPECT_TRUE (requestQueue.empty());
    EXPECT_EQ (receiveMode, RequestMode::Name);
    EXPECT_EQ (requestedType, ObjectType::Keymap);
    ASSERT_NE (awaitedRequest(), nullptr);
    EXPECT_EQ (awaitedRequest()->number, 12);

    queueDependentRequest (5, ObjectType::Algorithm);
    queueNameRequest (7, ObjectType::FxChain);
    queueRequest ({ ObjectType::FxChain, 7, RequestMode::Dependent, {} });
    ASSERT_EQ (requestQueue.size(), 3u);
    EXPECT_EQ (infoRequests (sentSysEx()).size(), 1u);

    const std::vector<std::pair<int, int>> expected { { 133, 12 }, { 149, 5 }, { 156, 7 }, { 156, 7 } };
    const std::vector<int> modes { RequestMode::Dependent, RequestMode::Name, RequestMode::Dependent };

    for (std::size_t i = 0; i < modes.size(); ++i)
    {
        sendNextRequest();
        EXPECT_EQ (receiveMode, modes[i]);
        EXPECT_FALSE (requestLineIdle);
    }

    EXPECT_EQ (infoRequests (sentSysEx()), expected);

    protocolReady = false;
    sendNextRequest();
    EXPECT_TRUE (requestLineIdle);
    EXPECT_TRUE (protocolReady);
    EXPECT_EQ (awaitedRequest(), nullptr);
    EXPECT_EQ (infoRequests (sentSysEx()).size(), 4u);
}

TEST_F (RequestQueueTest, requestsCarryTheirRequester)
{
    TestObject program (ObjectType::Program);
    program.makeCurrent();
    queueNameRequest (3, ObjectType::Song);
    ASSERT_NE (awaitedRequest(), nullptr);
    EXPECT_EQ (awaitedRequest()->requester.get(), &program);

    // Without an output the request still takes the line and sets the mode.
    midiOutput.reset();
    sendNextRequest();
    queueDependentRequest (4, ObjectType::Algorithm);
    EXPECT_EQ (receiveMode, RequestMode::Dependent);
    EXPECT_FALSE (requestLineIdle);
}

TEST_F (RequestQueueTest, aNumberNoRequestCanCarryIsNeitherQueuedNorSent)
{
    struct Case
    {
        int number;
        const char* infoRequest; // empty: nothing is sent
    };

    const Case cases[] {
        { -9, "" },
        { -1, "" },
        { 0, "07 00 00 00 5A 20 00 70 00 00 00" },
        { 16383, "07 00 00 00 5A 20 00 70 00 7F 7F" },
        { 16384, "" },
        { 32767, "" },
    };

    const std::vector<std::function<bool (int)>> requestFunctions {
        [] (int number)
        { return queueRequest ({ ObjectType::Song, number, RequestMode::Name, {} }); },
        [] (int number)
        { return queueNameRequest (number, ObjectType::Song); },
        [] (int number)
        { return queueDependentRequest (number, ObjectType::Song); },
    };

    for (const auto& c : cases)
    {
        for (std::size_t f = 0; f < requestFunctions.size(); ++f)
        {
            SCOPED_TRACE (juce::String (c.number) + ", request function " + juce::String (static_cast<int> (f)));
            const bool accepted = juce::String (c.infoRequest).isNotEmpty();

            // On an idle line.
            clearRequestQueue();
            log->clear();
            receiveMode = RequestMode::User;
            requestedType = ObjectType::None;
            EXPECT_EQ (requestFunctions[f](c.number), accepted);
            EXPECT_EQ (requestLineIdle, ! accepted);
            EXPECT_EQ (awaitedRequest() != nullptr, accepted);
            EXPECT_EQ (requestedType, accepted ? ObjectType::Song : ObjectType::None);
            EXPECT_EQ (hex (sentSysEx().empty() ? SysExBytes() : sentSysEx().front()), c.infoRequest);
            EXPECT_LE (sentSysEx().size(), 1u);

            // On a busy line.
            queueNameRequest (12, ObjectType::Keymap);
            log->clear();
            const auto waiting = requestQueue.size();
            EXPECT_EQ (requestFunctions[f](c.number), accepted);
            EXPECT_EQ (requestQueue.size(), waiting + (accepted ? 1u : 0u));
            EXPECT_TRUE (sentSysEx().empty());
        }
    }
}
