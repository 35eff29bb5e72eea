#include "support/ProtocolFixture.h"

#include "protocol/LiveEdit.h"

class LiveEditTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        protocolReady = true;
    }

    // The (controller, value) pairs sent since the last call.
    std::vector<std::pair<int, int>> takeSent()
    {
        std::vector<std::pair<int, int>> pairs;

        for (const auto& m : log->messages)
        {
            EXPECT_TRUE (m.isController());
            EXPECT_EQ (m.getChannel(), 1);
            pairs.emplace_back (m.getControllerNumber(), m.getControllerValue());
        }

        log->clear();
        return pairs;
    }
};

TEST_F (LiveEditTest, sendsOnlyTheChangedTailOfTheAddress)
{
    using Pairs = std::vector<std::pair<int, int>>;

    sendParameterChange (1, 0, 1, 0, 3, 12);
    EXPECT_EQ (takeSent(), (Pairs { { 110, 1 }, { 111, 0 }, { 112, 1 }, { 113, 0 }, { 114, 3 }, { 118, 0x40 }, { 119, 0x0C } }));

    sendParameterChange (1, 0, 1, 0, 3, -5);
    EXPECT_EQ (takeSent(), (Pairs { { 118, 0x3F }, { 119, 0x7B } }));

    sendParameterChange (1, 0, 1, 0, 9, 0);
    EXPECT_EQ (takeSent(), (Pairs { { 114, 9 }, { 118, 0x40 }, { 119, 0 } }));

    sendParameterChange (1, 0, 1, 2, 9, 0);
    EXPECT_EQ (takeSent(), (Pairs { { 113, 2 }, { 114, 9 }, { 118, 0x40 }, { 119, 0 } }));

    sendParameterChange (2, 130, 1, 2, 9, 0);
    EXPECT_EQ (takeSent(), (Pairs { { 110, 2 }, { 111, 2 }, { 112, 1 }, { 113, 2 }, { 114, 9 }, { 118, 0x40 }, { 119, 0 } }));

    // Cached as 130, not as the 2 that was sent.
    sendParameterChange (2, 2, 1, 2, 9, 0);
    EXPECT_EQ (takeSent().size(), 7u);
}

TEST_F (LiveEditTest, valuesAreOffsetFourteenBitNumbersAndClamped)
{
    struct Case
    {
        int value, high, low;
    };

    for (const auto& c : { Case { 0, 0x40, 0x00 },
                           Case { -1, 0x3F, 0x7F },
                           Case { 128, 0x41, 0x00 },
                           Case { -128, 0x3F, 0x00 },
                           Case { 8191, 0x7F, 0x7F },
                           Case { -8192, 0x00, 0x00 },
                           Case { 8192, 0x7F, 0x7F },
                           Case { 40000, 0x7F, 0x7F },
                           Case { -8193, 0x00, 0x00 } })
    {
        sendParameterChange (1, 0, 1, 0, 3, c.value);
        const auto sent = takeSent();
        ASSERT_GE (sent.size(), 2u);
        EXPECT_EQ (sent[sent.size() - 2], std::make_pair (118, c.high)) << c.value;
        EXPECT_EQ (sent.back(), std::make_pair (119, c.low)) << c.value;
    }
}

TEST_F (LiveEditTest, nothingIsSentOrCachedWhileNotReadyOrWithoutOutput)
{
    sendParameterChange (1, 0, 1, 0, 3, 12);
    takeSent();

    protocolReady = false;
    sendParameterChange (2, 4, 9, 1, 7, 1);
    EXPECT_TRUE (takeSent().empty());

    protocolReady = true;
    auto output = std::move (midiOutput);
    sendParameterChange (2, 4, 9, 1, 7, 1);
    midiOutput = std::move (output);
    EXPECT_TRUE (takeSent().empty());

    sendParameterChange (1, 0, 1, 0, 3, 12);
    EXPECT_EQ (takeSent().size(), 2u);
}

TEST_F (LiveEditTest, anewOutputGetsTheFullAddress)
{
    TestObject object (ObjectType::None);
    sendParameterChange (1, 0, 1, 0, 3, 12);

    object.openMidiOutput (-1); // closes the output and opens none
    EXPECT_EQ (midiOutput, nullptr);
    midiOutput = std::make_unique<CapturingMidiOutput> (log);
    takeSent();

    sendParameterChange (1, 0, 1, 0, 3, 12);
    EXPECT_EQ (takeSent().size(), 7u);
}

TEST_F (LiveEditTest, plainControlChangeIgnoresReadiness)
{
    protocolReady = false;
    sendControlChange (85, 127);
    EXPECT_EQ (hex (rawBytes (log->messages.at (0))), "B0 55 7F");
}
