#include "ModelSocketServer.h"
#include "protocol/ObjectKeys.h"
#include "protocol/VirtualMidiLink.h"
#include "support/ProtocolFixture.h"

#include <cstdlib>
#include <unistd.h>

namespace
{
juce::String uniqueSocketPath()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory)
        .getChildFile ("orvel-model-" + juce::String (static_cast<int> (::getpid())) + "-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()) + ".sock")
        .getFullPathName();
}

std::vector<juce::uint8> pattern (std::size_t n)
{
    std::vector<juce::uint8> bytes (n);
    juce::Random random (42);

    for (auto& b : bytes)
        b = static_cast<juce::uint8> (random.nextInt (256));

    return bytes;
}

const InstrumentModel::Identity forte { 0x41, 0x01, "2.10" };
} // namespace

/** The system's own virtual port, connected to the model on a real socket. */
class VirtualPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetProtocolState();
        ASSERT_TRUE (server.start (socketPath)) << server.getLastError();
        setenv ("ORVEL_MIDI_SOCKET", socketPath.toRawUTF8(), 1);
        receiver.makeCurrent();
    }

    void TearDown() override
    {
        closePorts();
        server.stop();
        unsetenv ("ORVEL_MIDI_SOCKET");
        resetProtocolState();
    }

    void openPorts()
    {
        receiver.openMidiOutput (0);
        receiver.openMidiInput (0);
    }

    void closePorts()
    {
        receiver.openMidiInput (-1);
        midiOutput.reset();
    }

    std::vector<juce::String> receivedByModel()
    {
        return server.withModel ([] (InstrumentModel& model)
                                 {
                                     std::vector<juce::String> messages;

                                     for (const auto& m : model.getReceivedMessages())
                                         messages.push_back (rawBytesAsHex (m));

                                     return messages; });
    }

    const juce::String socketPath = uniqueSocketPath();
    ModelSocketServer server { InstrumentModel (forte) };
    TestObject receiver { ObjectType::IntonationMap };
};

TEST_F (VirtualPortTest, identifiesTheInstrumentAndReceivesAnObject)
{
    ASSERT_TRUE (VirtualMidiLink::isOffered());
    openPorts();
    ASSERT_NE (midiOutput, nullptr) << "the virtual output did not connect";

    receiver.sendIdentityRequest();
    ASSERT_TRUE (dispatchUntil ([&]
                                { return receiver.tree.hasProperty (ObjectKeys::synthtype); }))
        << "no identity reply";
    EXPECT_EQ (familyCode, 0x41);
    EXPECT_EQ (modelCode, 0x01);
    EXPECT_EQ (receiver.tree[ObjectKeys::synthtype].toString(), "Forte");
    EXPECT_EQ (receiver.tree[ObjectKeys::swversion].toString(), "2.10");

    // Closing both ports ends the connection; opening them again makes a new one, which
    // the model serves as well.
    closePorts();
    openPorts();
    ASSERT_NE (midiOutput, nullptr) << "the virtual output did not connect again";

    // Large enough to reach the system in several reads of the socket.
    const auto image = pattern (10000);
    server.withModel ([&] (InstrumentModel& model)
                      { model.storeObject (ObjectType::IntonationMap, 300, "Just Fifths", image); });

    receiver.tree.setProperty (ObjectKeys::number, 300, nullptr);
    receiver.requestObject();
    ASSERT_TRUE (dispatchUntil ([&]
                                { return ! receiver.parsedImages.empty(); }))
        << "no object arrived";

    ASSERT_EQ (receiver.parsedImages.size(), 1u);
    EXPECT_TRUE (receiver.parsedImages[0] == image) << "the parsed image differs from the model's";
    EXPECT_EQ (receiver.tree[ObjectKeys::name].toString(), "Just Fifths");
    EXPECT_EQ (server.getConnectionCount(), 2);

    // The requests crossed whole, with the family byte the identity reply asked for.
    EXPECT_EQ (receivedByModel(), (std::vector<juce::String> { "F0 7E 7F 06 01 F7", "F0 07 41 01 00 5A 20 00 67 00 2C 02 F7", "F0 07 41 01 00 5A 00 00 67 00 2C 02 00 00 00 10 4E 00 F7" }));
}

TEST_F (VirtualPortTest, aLinkClosedByTheInstrumentIsReportedOnceAndConnectsAgain)
{
    auto& link = VirtualMidiLink::getInstance();
    const auto stored = pattern (5000);

    struct Case
    {
        const char* what;
        bool interruptTransmit; // else a receive
        std::function<void (TestObject&)> connectAgain;
    };

    const Case cases[] {
        { "receive, then Inquire", false, [] (TestObject& r)
          { r.sendIdentityRequest(); } },
        { "transmit, then Inquire", true, [] (TestObject& r)
          { r.sendIdentityRequest(); } },
        { "receive, then the output opened again", false, [] (TestObject& r)
          { r.openMidiOutput (0); } },
        { "transmit, then the input opened again", true, [] (TestObject& r)
          { r.openMidiInput (0); } },
    };

    auto identify = [&]
    {
        receiver.tree.removeProperty (ObjectKeys::synthtype, nullptr);
        receiver.sendIdentityRequest();
        return dispatchUntil ([&]
                              { return receiver.tree.hasProperty (ObjectKeys::synthtype); });
    };

    auto receive = [&]
    {
        receiver.parsedImages.clear();
        receiver.tree.setProperty (ObjectKeys::number, 300, nullptr);
        receiver.requestObject();
    };

    auto transmit = [&]
    {
        receiver.tree.setProperty (ObjectKeys::number, 301, nullptr);
        receiver.tree.setProperty (ObjectKeys::name, "Sent", nullptr);
        receiver.imageToEmit = stored;
        testing::internal::CaptureStdout();
        receiver.emitObject();
    };

    auto stored301 = [&]
    {
        return server.withModel ([] (InstrumentModel& model)
                                 { return model.findObject (ObjectType::IntonationMap, 301); });
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        server.withModel ([&] (InstrumentModel& model)
                          {
                              model = InstrumentModel (forte);
                              model.storeObject (ObjectType::IntonationMap, 300, "Just Fifths", stored);
                              InstrumentModel::Faults faults;
                              faults.closeAt = 2; // the DataRequest, or the first Load
                              model.setFaults (faults); });
        openPorts();
        ASSERT_TRUE (identify());

        testing::internal::CaptureStderr();

        if (c.interruptTransmit)
            transmit();
        else
            receive();

        ASSERT_TRUE (dispatchUntil ([&]
                                    { return ! link.isConnected(); }))
            << "the closed link went unnoticed";

        if (c.interruptTransmit)
            testing::internal::GetCapturedStdout();

        // While the instrument is away nothing connects, and the loss is not reported again.
        server.stop();
        receiver.sendIdentityRequest();
        dispatchFor (20);
        EXPECT_FALSE (link.isConnected());

        server.withModel ([] (InstrumentModel& model)
                          {
                              model.setFaults ({});
                              model.clearRecords(); });
        ASSERT_TRUE (server.start (socketPath)) << server.getLastError();
        c.connectAgain (receiver);
        ASSERT_TRUE (identify()) << "no identity reply after connecting again";
        EXPECT_TRUE (link.isConnected());

        // Other lines may come from the platform's MIDI layer as the device lists are read.
        const auto reported = juce::String (testing::internal::GetCapturedStderr());
        juce::StringArray lines;

        for (const auto& line : juce::StringArray::fromLines (reported))
            if (line.startsWith (VirtualMidiLink::portName))
                lines.add (line);

        EXPECT_EQ (lines, juce::StringArray ("Orvel Virtual MIDI: the connection to " + socketPath + " was closed")) << reported;

        receive();
        ASSERT_TRUE (dispatchUntil ([&]
                                    { return ! receiver.parsedImages.empty(); }))
            << "no object arrived";
        EXPECT_TRUE (receiver.parsedImages[0] == stored);

        transmit();
        const bool storedAgain = dispatchUntil ([&]
                                                { return stored301().has_value(); });
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE (storedAgain) << "the transmit was not stored";
        EXPECT_TRUE (stored301()->image == stored);
        EXPECT_EQ (stored301()->name, "Sent");

        closePorts();
    }
}
