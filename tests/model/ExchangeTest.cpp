#include "InstrumentModel.h"
#include "support/MainComponentStandIn.h"
#include "support/ModelExchange.h"

#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

namespace
{
std::vector<juce::uint8> image (std::size_t n, int seed)
{
    std::vector<juce::uint8> bytes (n);

    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<juce::uint8> (i * 11 + static_cast<std::size_t> (seed));

    return bytes;
}
} // namespace

/** The system against the model of the instrument: whatever the system sends goes to the
    model, and the model's replies come back to the receiver in order, as from a cable. */
class ExchangeTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        cable.connect();
    }

    void exchange() { cable.exchange(); }

    void inquire (const InstrumentModel::Identity& identity = {})
    {
        model.setIdentity (identity);
        receiver.sendIdentityRequest();
        exchange();
    }

    void receive (TestObject& editor, int number)
    {
        editor.makeCurrent();
        editor.tree.setProperty (ObjectKeys::number, number, nullptr);
        receiver.requestObject();
        exchange();
    }

    int dnak() const { return receiver.tree[ObjectKeys::dnak]; }
    void setFaults (const InstrumentModel::Faults& faults) { model.setFaults (faults); }

    InstrumentModel model;
    MainComponentStandIn receiver;
    ModelExchange cable { model, receiver, log };
    TestObject pressureMap { ObjectType::PressureMap };
    TestObject program { ObjectType::Program };
};

TEST_F (ExchangeTest, inquireThenReceiveAnObject)
{
    struct Case
    {
        InstrumentModel::Identity identity;
        const char* model;
    };

    for (const auto& c : { Case { { 0x00, 0x40, "1.00" }, "PC3" }, Case { { 0x46, 0x01, "2.01" }, "PC4" } })
    {
        SCOPED_TRACE (c.model);
        inquire (c.identity);
        EXPECT_EQ (receiver.tree[ObjectKeys::synthtype].toString(), c.model);
        EXPECT_EQ (receiver.tree[ObjectKeys::swversion].toString(), c.identity.version);

        const auto stored = image (8, 1);
        model.storeObject (ObjectType::PressureMap, 7, "Soft Touch", stored);
        pressureMap.parsedImages.clear();
        receive (pressureMap, 7);

        ASSERT_EQ (pressureMap.parsedImages.size(), 1u);
        EXPECT_EQ (pressureMap.parsedImages[0], stored);
        EXPECT_EQ (pressureMap.tree[ObjectKeys::name].toString(), "Soft Touch");
        EXPECT_EQ (int (pressureMap.tree[ObjectKeys::number]), 7);
        EXPECT_EQ (dnak(), 0);
        EXPECT_TRUE (protocolReady);
    }
}

TEST_F (ExchangeTest, queuedNameAndDependentRequestsOfAProgram)
{
    inquire();
    model.storeObject (ObjectType::Program, 5, "Grand", image (300, 2));
    model.storeObject (ObjectType::Keymap, 12, "Stereo Grand", image (40, 3));
    model.storeObject (ObjectType::Algorithm, 3, "Alg 3", image (16, 4));

    program.onParse = [this]
    {
        if (program.parsedImages.size() == 1)
        {
            queueNameRequest (12, ObjectType::Keymap);
            queueDependentRequest (3, ObjectType::Algorithm);
        }
    };
    receive (program, 5);

    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Stereo Grand" });
    ASSERT_EQ (program.parsedImages.size(), 2u);
    EXPECT_EQ (program.parsedImages[1], image (16, 4));
    EXPECT_TRUE (protocolReady);
    EXPECT_TRUE (requestLineIdle);
    EXPECT_EQ (dnak(), 0);
}

TEST_F (ExchangeTest, transmitIsStoredUnderItsNumber)
{
    inquire ({ 0x41, 0x02, "1.30" });
    pressureMap.makeCurrent();
    pressureMap.tree.setProperty (ObjectKeys::number, 9, nullptr);
    pressureMap.tree.setProperty (ObjectKeys::name, "Heavy", nullptr);
    pressureMap.imageToEmit = image (5000, 5);

    receiver.emitObject();
    exchange();

    const auto stored = model.findObject (ObjectType::PressureMap, 9);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (stored->name, "Heavy");
    EXPECT_EQ (stored->image, pressureMap.imageToEmit);
    EXPECT_EQ (model.getBadChecksumCount(), 0);
    EXPECT_EQ (transmitState, TransmitState::Idle);

    // After Save, bank select and program change name the stored number.
    const auto& channel = model.getChannelMessages();
    ASSERT_EQ (channel.size(), 2u);
    EXPECT_EQ (rawBytesAsHex (channel[0]), "B0 20 00");
    EXPECT_EQ (rawBytesAsHex (channel[1]), "C0 09");
}

TEST_F (ExchangeTest, liveEditsArriveAsTheirAddressAndValue)
{
    protocolReady = true;
    sendParameterChange (2, 3, 9, 1, 4, -300);
    sendParameterChange (2, 3, 9, 1, 5, 8191);
    sendParameterChange (1, 0, 5, 2, 1, 77);

    const std::vector<InstrumentModel::LiveEdit> expected { { 2, 3, 9, 1, 4, -300 }, { 2, 3, 9, 1, 5, 8191 }, { 1, 0, 5, 2, 1, 77 } };
    EXPECT_EQ (model.getLiveEdits(), expected);
}

TEST_F (ExchangeTest, refusedAndWrongRepliesToAUserRequest)
{
    struct Case
    {
        const char* what;
        InstrumentModel::Faults faults;
        bool parsed;
        int dnak;
    };

    InstrumentModel::Faults dnakInfo;
    dnakInfo.dnakAt = 1;
    InstrumentModel::Faults otherTypeInfo;
    otherTypeInfo.otherTypeAt = 1;
    otherTypeInfo.otherType = ObjectType::VelocityMap;
    InstrumentModel::Faults otherTypeLoad;
    otherTypeLoad.otherTypeAt = 2;
    otherTypeLoad.otherType = ObjectType::VelocityMap;
    InstrumentModel::Faults shortLoad;
    shortLoad.shortReplyAt = 2;
    shortLoad.shortReplyFieldBytes = 6;
    InstrumentModel::Faults badChecksum;
    badChecksum.badLoadChecksum = true;
    InstrumentModel::Faults droppedInfo;
    droppedInfo.dropReplyAt = 1;

    for (const auto& c : { Case { "Dnak to the InfoRequest", dnakInfo, false, 1 },
                           Case { "InfoReply of another type", otherTypeInfo, false, 1 },
                           Case { "Load of another type", otherTypeLoad, false, 1 },
                           Case { "Load cut short", shortLoad, false, 0 },
                           Case { "Load with a bad checksum", badChecksum, true, 0 },
                           Case { "InfoReply dropped", droppedInfo, false, 0 } })
    {
        SCOPED_TRACE (c.what);
        model = InstrumentModel();
        model.storeObject (ObjectType::PressureMap, 4, "Map", image (8, 6));
        setFaults (c.faults);
        pressureMap.parsedImages.clear();
        receiver.tree.setProperty (ObjectKeys::dnak, 0, nullptr);

        testing::internal::CaptureStdout();
        receive (pressureMap, 4);
        testing::internal::GetCapturedStdout();

        EXPECT_EQ (pressureMap.parsedImages.size(), c.parsed ? 1u : 0u);
        EXPECT_EQ (dnak(), c.dnak);

        // Whatever happened, the next request goes through.
        setFaults ({});
        pressureMap.parsedImages.clear();
        receive (pressureMap, 4);
        EXPECT_EQ (pressureMap.parsedImages.size(), 1u);
    }
}

TEST_F (ExchangeTest, lostQueuedReplyHoldsTheLineUntilTheNextInquire)
{
    inquire();
    model.storeObject (ObjectType::Program, 5, "Grand", image (30, 2));
    model.storeObject (ObjectType::Keymap, 12, "Stereo Grand", image (4, 3));

    InstrumentModel::Faults faults;
    faults.dropReplyAt = 3; // the keymap's InfoRequest, after the Program's two steps
    setFaults (faults);
    program.onParse = []
    { queueNameRequest (12, ObjectType::Keymap); };
    receive (program, 5);

    EXPECT_FALSE (protocolReady);
    EXPECT_FALSE (requestLineIdle);
    EXPECT_TRUE (program.depNames.empty());

    inquire();
    EXPECT_TRUE (protocolReady);
    EXPECT_TRUE (requestLineIdle);

    program.onParse = nullptr;
    queueNameRequest (12, ObjectType::Keymap);
    exchange();
    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Stereo Grand" });
}

TEST_F (ExchangeTest, refusedTransmitStepEndsTheTransmit)
{
    inquire();
    pressureMap.makeCurrent();
    pressureMap.tree.setProperty (ObjectKeys::number, 9, nullptr);
    pressureMap.imageToEmit = image (3000, 7);

    InstrumentModel::Faults faults;
    faults.dnakAt = 3; // the second Load
    setFaults (faults);

    testing::internal::CaptureStdout();
    receiver.emitObject();
    exchange();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ (transmitState, TransmitState::Idle);
    EXPECT_EQ (dnak(), 1);
    EXPECT_FALSE (model.findObject (ObjectType::PressureMap, 9).has_value());

    setFaults ({});
    receiver.emitObject();
    exchange();
    ASSERT_TRUE (model.findObject (ObjectType::PressureMap, 9).has_value());
    EXPECT_EQ (model.findObject (ObjectType::PressureMap, 9)->image, pressureMap.imageToEmit);
}

TEST_F (ExchangeTest, refusedQueuedRequestsAreNotUserFailures)
{
    inquire();
    model.storeObject (ObjectType::Program, 5, "Grand", image (30, 2));

    // Neither the keymap nor the algorithm exists: both are refused.
    program.onParse = [this]
    {
        if (program.parsedImages.size() == 1)
        {
            queueDependentRequest (3, ObjectType::Algorithm);
            queueDependentRequest (4, ObjectType::Algorithm);
            queueNameRequest (12, ObjectType::Keymap);
        }
    };

    testing::internal::CaptureStdout();
    receive (program, 5);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ (dnak(), 0);
    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Not found" });
    EXPECT_TRUE (protocolReady);
    EXPECT_TRUE (requestLineIdle);
}

TEST_F (ExchangeTest, aRefusedTransmitStepEndsTheTransmitWhateverTheQueueLastDid)
{
    struct Case
    {
        const char* what;
        std::function<void()> queue;
        int otherTypeAt; // a step of the Program's receive answered with a Pressure map's type
        std::vector<juce::String> depNames;
    };

    const Case cases[] {
        { "answered name", []
          { queueNameRequest (12, ObjectType::Keymap); },
          0,
          { "Stereo Grand" } },
        { "refused name", []
          { queueNameRequest (13, ObjectType::Keymap); },
          0,
          { "Not found" } },
        { "dependent answered", []
          { queueDependentRequest (3, ObjectType::Algorithm); },
          0,
          {} },
        // Sent after the name's reply, the dependent request runs in Dependent mode.
        { "dependent refused by type", []
          {
              queueNameRequest (12, ObjectType::Keymap);
              queueDependentRequest (3, ObjectType::Algorithm);
          },
          4, // the Algorithm's InfoRequest, after the Program's two steps and the keymap's
          { "Stereo Grand" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        model = InstrumentModel();
        model.storeObject (ObjectType::Program, 5, "Grand", image (30, 2));
        model.storeObject (ObjectType::Keymap, 12, "Stereo Grand", image (4, 3));
        model.storeObject (ObjectType::Algorithm, 3, "Alg 3", image (16, 4));
        InstrumentModel::Faults receiveFaults;
        receiveFaults.otherTypeAt = c.otherTypeAt;
        setFaults (receiveFaults);
        inquire();

        program.depNames.clear();
        program.parsedImages.clear();
        program.onParse = [&]
        {
            if (program.parsedImages.size() == 1)
                c.queue();
        };
        receive (program, 5);
        program.onParse = nullptr;
        EXPECT_TRUE (requestLineIdle);
        EXPECT_EQ (program.depNames, c.depNames);
        EXPECT_EQ (dnak(), 0);

        // The first Load of the map's transmit is refused.
        pressureMap.makeCurrent();
        pressureMap.depNames.clear();
        pressureMap.tree.setProperty (ObjectKeys::number, 9, nullptr);
        pressureMap.imageToEmit = image (3000, 7);
        InstrumentModel::Faults transmitFaults;
        transmitFaults.dnakAt = model.getObjectMessageCount() + 2;
        setFaults (transmitFaults);

        testing::internal::CaptureStdout();
        receiver.emitObject();
        exchange();
        const auto printed = testing::internal::GetCapturedStdout();

        EXPECT_EQ (transmitState, TransmitState::Idle);
        EXPECT_EQ (dnak(), 1);
        EXPECT_NE (printed.find ("KObject::parseObjectIoDom, real DNAK message 0\n"), std::string::npos) << printed;
        EXPECT_TRUE (pressureMap.depNames.empty()) << "the refusal is no name";
        EXPECT_EQ (program.depNames, c.depNames);
        EXPECT_FALSE (model.findObject (ObjectType::PressureMap, 9).has_value());

        // The next transmit goes through.
        receiver.tree.setProperty (ObjectKeys::dnak, 0, nullptr);
        setFaults ({});
        testing::internal::CaptureStdout();
        receiver.emitObject();
        exchange();
        testing::internal::GetCapturedStdout();
        const auto stored = model.findObject (ObjectType::PressureMap, 9);
        EXPECT_TRUE (stored.has_value() && stored->image == pressureMap.imageToEmit) << "the next transmit is not stored";
        EXPECT_EQ (dnak(), 0);
    }
}
