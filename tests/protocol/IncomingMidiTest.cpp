#include "support/ProtocolFixture.h"

#include "protocol/MidiStreamSplitter.h"
#include "protocol/ObjectKeys.h"

class IncomingMidiTest : public ProtocolTest
{
};

TEST_F (IncomingMidiTest, systemExclusiveIsPostedToTheMessageThreadAndNothingElse)
{
    TestObject receiver (ObjectType::None);
    TestObject map (ObjectType::PressureMap);
    map.makeCurrent();

    const std::vector<juce::uint8> image { 1, 2, 3, 4, 5, 6, 7, 8 };
    juce::Thread::launch ([&]
                          {
        receiver.handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, 60, 0.5f));
        receiver.handleIncomingMidiMessage (nullptr, juce::MidiMessage::createSysExMessage (nullptr, 0));
        receiver.handleIncomingMidiMessage (nullptr, sysExMessage (Replies::load (ObjectType::PressureMap, image))); });

    for (int i = 0; i < 100 && map.parsedImages.empty(); ++i)
        dispatchFor (20);

    ASSERT_EQ (map.parsedImages.size(), 1u);
    EXPECT_EQ (map.parsedImages[0], image);
}

TEST_F (IncomingMidiTest, aMessageForAReceiverThatIsGoneIsDropped)
{
    TestObject map (ObjectType::PressureMap);
    map.makeCurrent();

    {
        TestObject receiver (ObjectType::None);
        receiver.handleIncomingMidiMessage (nullptr, sysExMessage (Replies::load (ObjectType::PressureMap, { 1, 2 })));
    }

    dispatchFor (20);
    EXPECT_TRUE (map.parsedImages.empty());
}

TEST (MidiStreamSplitter, cutsAStreamIntoWholeMessages)
{
    std::vector<juce::String> seen;
    MidiStreamSplitter splitter ([&] (const juce::MidiMessage& m)
                                 { seen.push_back (hex (rawBytes (m))); });

    // A System Exclusive message split across writes with a clock byte inside it, running
    // status, a truncated message dropped at the next status byte.
    const auto first = bytesFromHex ("F0 7E 7F 06");
    const auto second = bytesFromHex ("F8 01 F7 B0 6E 01 6F 02 C0 05 F0 07 00 90 3C 40");

    for (std::size_t i = 0; i < first.size(); ++i)
        splitter.push (first.data() + i, 1);

    splitter.push (second.data(), second.size());

    const std::vector<juce::String> expected { "F8", "F0 7E 7F 06 01 F7", "B0 6E 01", "B0 6F 02", "C0 05", "90 3C 40" };
    EXPECT_EQ (seen, expected);
}
