#include "support/ProtocolFixture.h"

#include "protocol/MidiStreamSplitter.h"
#include "protocol/ObjectKeys.h"
#include "protocol/SysExFrame.h"

class IncomingMidiTest : public ProtocolTest
{
};

TEST_F (IncomingMidiTest, systemExclusiveIsPostedToTheMessageThreadAndNothingElse)
{
    TestObject receiver (ObjectType::None);
    TestObject map (ObjectType::PressureMap);
    map.makeCurrent();

    const std::vector<juce::uint8> image { 1, 2, 3, 4, 5, 6, 7, 8 };
    const juce::uint8 nothing[1] {};
    juce::Thread::launch ([&]
                          {
        receiver.handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, 60, 0.5f));
        receiver.handleIncomingMidiMessage (nullptr, juce::MidiMessage::createSysExMessage (nothing, 0));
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

TEST (MidiStreamSplitter, dropsASystemExclusiveMessageLongerThanAnyTheProtocolCarries)
{
    std::vector<juce::String> seen;
    std::vector<std::size_t> sizes;
    MidiStreamSplitter splitter ([&] (const juce::MidiMessage& m)
                                 {
        sizes.push_back (static_cast<std::size_t> (m.getRawDataSize()));
        seen.push_back (sizes.back() <= 8 ? hex (rawBytes (m)) : juce::String ("long")); });

    auto sysExOf = [] (std::size_t size)
    {
        std::vector<juce::uint8> bytes (size, 0x01);
        bytes.front() = 0xF0;
        bytes.back() = 0xF7;
        return bytes;
    };

    const auto longest = sysExOf (maxObjectMessageSize);
    const auto tooLong = sysExOf (maxObjectMessageSize + 1);
    const auto after = bytesFromHex ("F0 7E 7F 06 01 F7 90 3C 40");

    splitter.push (longest.data(), longest.size());
    splitter.push (tooLong.data(), tooLong.size());
    splitter.push (after.data(), after.size());

    EXPECT_EQ (seen, (std::vector<juce::String> { "long", "F0 7E 7F 06 01 F7", "90 3C 40" }));
    EXPECT_EQ (sizes.front(), maxObjectMessageSize);
}
