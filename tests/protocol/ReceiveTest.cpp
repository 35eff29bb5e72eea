#include "support/ProtocolFixture.h"

#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
std::vector<juce::uint8> image (std::size_t n)
{
    std::vector<juce::uint8> bytes (n);

    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<juce::uint8> (i * 7 + 3);

    return bytes;
}

int commandOf (const SysExBytes& m)
{
    int adjust = 0;
    const auto message = recogniseObjectMessage (m.data(), static_cast<int> (m.size()), adjust);
    return message.has_value() ? static_cast<int> (message->command) : -1;
}
} // namespace

class ReceiveTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        program.makeCurrent();
        protocolReady = true;
    }

    int dnakOnReceiver() const { return receiver.tree[ObjectKeys::dnak]; }
    SysExBytes lastSent() const { return sentSysEx().empty() ? SysExBytes() : sentSysEx().back(); }

    TestObject receiver { ObjectType::None };
    TestObject program { ObjectType::Program };
    TestObject pressureMap { ObjectType::PressureMap };
};

TEST_F (ReceiveTest, userRequestSendsInfoRequestAndClearsTheName)
{
    familyCode = 0x46;
    modelCode = 0x02;
    headerAdjust = 0;
    program.tree.setProperty (ObjectKeys::number, 7, nullptr);
    program.tree.setProperty (ObjectKeys::name, "Old", nullptr);
    receiveMode = RequestMode::Dependent;

    receiver.requestObject();

    EXPECT_EQ (hex (lastSent()), "07 46 02 00 5A 20 00 0A 01 07 00");
    EXPECT_EQ (program.tree[ObjectKeys::name].toString(), "");
    EXPECT_EQ (receiveMode, RequestMode::User);
}

TEST_F (ReceiveTest, infoReplyByMode)
{
    struct Case
    {
        const char* what;
        int mode;
        int replyType;
        bool storesNumberAndName;
        bool sendsDataRequest;
        bool setsDnak;
        int modeAfter;
    };

    for (const auto& c : { Case { "current type, user", RequestMode::User, ObjectType::Program, true, true, false, RequestMode::User },
                           Case { "algorithm, user", RequestMode::User, ObjectType::Algorithm, false, true, false, RequestMode::Dependent },
                           Case { "fx chain, dependent", RequestMode::Dependent, ObjectType::FxChain, false, true, false, RequestMode::Dependent },
                           Case { "another type, user", RequestMode::User, ObjectType::PressureMap, false, false, true, RequestMode::User } })
    {
        SCOPED_TRACE (c.what);
        log->clear();
        program.tree = juce::ValueTree ("model");
        receiver.tree.setProperty (ObjectKeys::dnak, 0, nullptr);
        receiveMode = c.mode;

        deliver (receiver, Replies::infoReply (c.replyType, 300, 2048, "Grand Piano"));

        EXPECT_EQ (program.tree.hasProperty (ObjectKeys::number), c.storesNumberAndName);

        if (c.storesNumberAndName)
        {
            EXPECT_EQ (int (program.tree[ObjectKeys::number]), 300);
            EXPECT_EQ (program.tree[ObjectKeys::name].toString(), "Grand Piano");
        }

        ASSERT_EQ (sentSysEx().size(), c.sendsDataRequest ? 1u : 0u);

        if (c.sendsDataRequest)
        {
            SysExBytes fields;
            appendType (fields, c.replyType);
            appendNumber (fields, 300);
            append21 (fields, 0);
            append21 (fields, 2048);
            EXPECT_EQ (sentSysEx()[0], makeObjectMessage (objectHeader(), SysExCommand::DataRequest, fields));
        }

        EXPECT_EQ (dnakOnReceiver(), c.setsDnak ? 1 : 0);
        EXPECT_EQ (receiveMode, c.modeAfter);
    }
}

TEST_F (ReceiveTest, loadOfTheCurrentTypeIsUnpackedAndParsedAsAWholeImage)
{
    const auto bytes = image (160);
    auto reply = Replies::load (ObjectType::Program, bytes, 4096);
    reply[reply.size() - 1] ^= 0x11; // a wrong checksum is not looked at

    deliver (receiver, reply);

    ASSERT_EQ (program.parsedImages.size(), 1u);
    EXPECT_EQ (program.parsedImages[0], bytes);
    EXPECT_EQ (totalBytes, 160u);
    EXPECT_EQ (dnakOnReceiver(), 0);
}

TEST_F (ReceiveTest, loadShorterThanItsSizeReadsNothingBeyondTheMessage)
{
    const auto bytes = image (40);
    auto reply = Replies::load (ObjectType::Program, bytes);

    // Keep the fields and 10 packed bytes, then a checksum's two bytes.
    const int fields = 6;
    reply.resize (fields + 10 + 10);
    reply.insert (reply.end(), { 0x00, 0x00 });

    deliver (receiver, reply);

    ASSERT_EQ (program.parsedImages.size(), 1u);
    const auto& parsed = program.parsedImages[0];
    ASSERT_EQ (parsed.size(), 40u);
    EXPECT_TRUE (std::equal (bytes.begin(), bytes.begin() + 7, parsed.begin()));
    EXPECT_TRUE (std::all_of (parsed.begin() + 9, parsed.end(), [] (auto b)
                              { return b == 0; }));
}

TEST_F (ReceiveTest, shortMessagesAreIgnored)
{
    for (const char* body : { "07 40 00 5A 01 00 0A 01 01 00 00 00 00", // a Load without its size
                              "07 40 00 5A 05 00 0A 01 01",             // an InfoReply without its size
                              "07 40 00 5A 03",                         // a Dnak without its header's end
                              "07" })
    {
        deliver (receiver, bytesFromHex (body));
        EXPECT_TRUE (program.parsedImages.empty()) << body;
        EXPECT_TRUE (sentSysEx().empty()) << body;
        EXPECT_EQ (dnakOnReceiver(), 0) << body;
    }
}

TEST_F (ReceiveTest, loadOfAnotherTypeInUserModeIsRefused)
{
    pressureMap.makeCurrent();
    protocolReady = false;
    deliver (receiver, Replies::load (ObjectType::Program, image (8)));

    EXPECT_TRUE (pressureMap.parsedImages.empty());
    EXPECT_EQ (dnakOnReceiver(), 1);
    EXPECT_TRUE (protocolReady);
}

TEST_F (ReceiveTest, programLoadLeavesProtocolReadyToTheQueue)
{
    deliver (receiver, Replies::load (ObjectType::Program, image (8)));
    EXPECT_TRUE (protocolReady);

    program.onParse = []
    {
        queueNameRequest (12, ObjectType::Keymap);
        queueDependentRequest (3, ObjectType::Algorithm);
    };
    deliver (receiver, Replies::load (ObjectType::Program, image (8)));
    EXPECT_FALSE (protocolReady);

    program.onParse = nullptr;
    deliver (receiver, Replies::infoReply (ObjectType::Keymap, 12, 100, "Stereo Grand"));
    EXPECT_FALSE (protocolReady);
    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Stereo Grand" });

    deliver (receiver, Replies::infoReply (ObjectType::Algorithm, 3, 8, "Alg 3"));
    EXPECT_EQ (receiveMode, RequestMode::Dependent);
    deliver (receiver, Replies::load (ObjectType::Algorithm, image (8)));
    EXPECT_TRUE (protocolReady);
    EXPECT_TRUE (requestLineIdle);
    EXPECT_EQ (receiveMode, RequestMode::User);
    EXPECT_EQ (program.parsedImages.size(), 3u);
}

TEST_F (ReceiveTest, dnakByMode)
{
    struct Case
    {
        const char* what;
        int mode;
        bool setsDnak;
        bool namesNotFound;
    };

    for (const auto& c : { Case { "name", RequestMode::Name, false, true },
                           Case { "dependent", RequestMode::Dependent, false, false },
                           Case { "user", RequestMode::User, true, false } })
    {
        SCOPED_TRACE (c.what);
        program.depNames.clear();
        receiver.tree.setProperty (ObjectKeys::dnak, 0, nullptr);
        receiveMode = c.mode;

        testing::internal::CaptureStdout();
        deliver (receiver, Replies::dnak());
        const auto printed = testing::internal::GetCapturedStdout();

        EXPECT_EQ (dnakOnReceiver(), c.setsDnak ? 1 : 0);
        EXPECT_EQ (program.depNames.size(), c.namesNotFound ? 1u : 0u);

        if (c.namesNotFound)
        {
            EXPECT_EQ (program.depNames[0], "Not found");
        }

        EXPECT_EQ (printed, c.setsDnak ? "KObject::parseObjectIoDom, real DNAK message 0\n" : "");
        EXPECT_EQ (receiveMode, c.mode == RequestMode::Name ? RequestMode::Name : RequestMode::User);
    }
}

TEST_F (ReceiveTest, repliesToQueuedRequestsReachTheirRequesterAfterAnotherEditorCameToFront)
{
    program.onParse = []
    {
        queueNameRequest (12, ObjectType::Keymap);
        queueDependentRequest (3, ObjectType::Algorithm);
        queueDependentRequest (4, ObjectType::Algorithm);
        queueNameRequest (13, ObjectType::Keymap);
    };
    deliver (receiver, Replies::load (ObjectType::Program, image (8)));
    program.onParse = nullptr;
    ASSERT_EQ (program.parsedImages.size(), 1u);

    pressureMap.makeCurrent();

    deliver (receiver, Replies::infoReply (ObjectType::Keymap, 12, 100, "Stereo Grand"));
    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Stereo Grand" });
    EXPECT_TRUE (pressureMap.depNames.empty());

    deliver (receiver, Replies::infoReply (ObjectType::Algorithm, 3, 8, "Alg 3"));
    deliver (receiver, Replies::load (ObjectType::Algorithm, image (8)));
    EXPECT_EQ (program.parsedImages.size(), 2u);
    EXPECT_TRUE (pressureMap.parsedImages.empty());

    // The next dependent request runs on in User mode; the instrument refuses it, which is
    // not a failed user request.
    EXPECT_EQ (receiveMode, RequestMode::User);
    deliver (receiver, Replies::dnak());
    EXPECT_EQ (dnakOnReceiver(), 0);

    deliver (receiver, Replies::dnak());
    EXPECT_EQ (program.depNames.back(), "Not found");
    EXPECT_TRUE (pressureMap.depNames.empty());
    EXPECT_EQ (dnakOnReceiver(), 0);
    EXPECT_TRUE (requestLineIdle);
    EXPECT_TRUE (protocolReady);
}

TEST_F (ReceiveTest, refusedInfoReplyOfAQueuedRequestIsNotAUserFailure)
{
    queueDependentRequest (3, ObjectType::FxChain);
    deliver (receiver, Replies::infoReply (ObjectType::PressureMap, 3, 8, "Odd"));
    EXPECT_EQ (dnakOnReceiver(), 0);
    EXPECT_TRUE (requestLineIdle);
}

TEST_F (ReceiveTest, nameRepliesForAnObjectThatIsGoneAreDropped)
{
    {
        TestObject shortLived (ObjectType::Program);
        shortLived.makeCurrent();
        queueNameRequest (12, ObjectType::Keymap);
        program.makeCurrent();
    }

    midiOutput = std::make_unique<CapturingMidiOutput> (log); // the object closed it
    deliver (receiver, Replies::infoReply (ObjectType::Keymap, 12, 100, "Stereo Grand"));
    EXPECT_TRUE (program.depNames.empty());
    EXPECT_TRUE (requestLineIdle);
}

TEST_F (ReceiveTest, dackAndUnknownCommandsSendNothingWhileIdle)
{
    deliver (receiver, Replies::dack());
    deliver (receiver, makeObjectMessage (Replies::pc3, SysExCommand::InfoRequest, bytesFromHex ("0A 01 01 00")));
    deliver (receiver, makeObjectMessage (Replies::pc3, static_cast<SysExCommand> (0x44), {}));
    EXPECT_TRUE (sentSysEx().empty());
    EXPECT_EQ (commandOf (Replies::dack()), 0x02);
}

// The requester learns which dependent request was refused, so the part that waits for its
// data can stop waiting; a refused name arrives as "Not found" instead.
TEST_F (ReceiveTest, refusedDependentRequestsAreReportedToTheirRequester)
{
    struct Requester : TestObject
    {
        Requester()
            : TestObject (ObjectType::Program) {}

        void requestRefused (const ObjectRequest& request) override { refused.push_back ({ request.type, request.number }); }

        std::vector<std::pair<int, int>> refused;
    };

    Requester requester;
    requester.makeCurrent();
    queueDependentRequest (0, ObjectType::FxChain);
    queueDependentRequest (7, ObjectType::FxChain);
    queueNameRequest (5, ObjectType::Keymap);
    queueDependentRequest (28, ObjectType::Algorithm);
    program.makeCurrent();

    deliver (receiver, Replies::dnak());
    deliver (receiver, Replies::infoReply (ObjectType::PressureMap, 7, 8, "Odd"));
    deliver (receiver, Replies::dnak());
    deliver (receiver, Replies::infoReply (ObjectType::Algorithm, 28, 8, "Alg 28"));
    deliver (receiver, Replies::dnak());

    const std::vector<std::pair<int, int>> expected { { ObjectType::FxChain, 0 }, { ObjectType::FxChain, 7 }, { ObjectType::Algorithm, 28 } };
    EXPECT_EQ (requester.refused, expected);
    EXPECT_EQ (requester.depNames, std::vector<juce::String> { "Not found" });
    EXPECT_EQ (dnakOnReceiver(), 0);
    EXPECT_TRUE (requestLineIdle);
}
