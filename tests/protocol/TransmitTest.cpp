#include "support/ProtocolFixture.h"

#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
struct LoadSeen
{
    int type, number;
    juce::uint32 offset, size;
    std::vector<juce::uint8> data;
};

std::optional<LoadSeen> asLoad (const SysExBytes& m)
{
    int adjust = 0;
    const auto message = recogniseObjectMessage (m.data(), static_cast<int> (m.size()), adjust);

    if (! message.has_value() || message->command != SysExCommand::Load)
        return std::nullopt;

    const auto* d = m.data();
    const int f = message->fields;
    LoadSeen load { read14 (d, f), read14 (d, f + 2), read21 (d, f + 4), read21 (d, f + 7), {} };
    load.data.resize (load.size);
    unpackBytes (d + f + 10, m.size() - static_cast<std::size_t> (f) - 12, load.data.data(), load.size);
    return load;
}
} // namespace

class TransmitTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        program.makeCurrent();
        program.tree.setProperty (ObjectKeys::number, 300, nullptr);
        program.tree.setProperty (ObjectKeys::name, "Grand Piano", nullptr);
    }

    void setImage (std::size_t n)
    {
        program.imageToEmit.resize (n);

        for (std::size_t i = 0; i < n; ++i)
            program.imageToEmit[i] = static_cast<juce::uint8> (i * 13 + 1);
    }

    TestObject receiver { ObjectType::None };
    TestObject program { ObjectType::Program };
};

TEST_F (TransmitTest, chunksImagesIntoAcknowledgedLoadsThenSaves)
{
    struct Case
    {
        std::size_t size;
        std::vector<std::pair<juce::uint32, juce::uint32>> loads; // offset, size
    };

    for (const auto& c : { Case { 1, { { 0, 1 } } },
                           Case { 2048, { { 0, 2048 } } },
                           Case { 4096, { { 0, 2048 }, { 2048, 2048 } } },
                           Case { 5000, { { 0, 2048 }, { 2048, 2048 }, { 4096, 904 } } } })
    {
        SCOPED_TRACE (c.size);
        log->clear();
        setImage (c.size);

        receiver.emitObject();
        ASSERT_EQ (transmitState, TransmitState::Loading);
        ASSERT_EQ (sentSysEx().size(), 1u);
        EXPECT_EQ (sentSysEx()[0], makeNew (objectHeader(), 138, 300, static_cast<juce::uint32> (c.size), "Grand Piano"));

        std::vector<juce::uint8> reassembled;

        for (std::size_t i = 0; i < c.loads.size(); ++i)
        {
            deliver (receiver, Replies::dack());
            const auto load = asLoad (sentSysEx().back());
            ASSERT_TRUE (load.has_value());
            EXPECT_EQ (load->type, 138);
            EXPECT_EQ (load->number, 300);
            EXPECT_EQ (load->offset, c.loads[i].first);
            EXPECT_EQ (load->size, c.loads[i].second);
            EXPECT_EQ (transmitState, i + 1 == c.loads.size() ? TransmitState::Saving : TransmitState::Loading);
            reassembled.insert (reassembled.end(), load->data.begin(), load->data.end());
        }

        EXPECT_EQ (reassembled, program.imageToEmit);
        EXPECT_TRUE (log->channelMessages().empty());

        deliver (receiver, Replies::dack());
        EXPECT_EQ (transmitState, TransmitState::Idle);
        EXPECT_EQ (sentSysEx().back(), makeSave (objectHeader(), 138, 300));
        EXPECT_EQ (hex (sentSysEx().back()), "07 00 00 5A 21 00 0A 01 2C 02");
        const std::vector<std::vector<juce::uint8>> bankAndProgram { { 0xB0, 0x20, 0x02 }, { 0xC0, 0x2C } };
        EXPECT_EQ (log->channelMessages(), bankAndProgram);
        EXPECT_EQ (sentSysEx().size(), c.loads.size() + 2);

        deliver (receiver, Replies::dack());
        EXPECT_EQ (sentSysEx().size(), c.loads.size() + 2);
    }
}

TEST_F (TransmitTest, writesItsDiagnostics)
{
    setImage (5000);
    testing::internal::CaptureStdout();
    receiver.emitObject();
    receiver.emitObject();

    for (int i = 0; i < 5; ++i)
        deliver (receiver, Replies::dack());

    EXPECT_EQ (testing::internal::GetCapturedStdout(),
               "KObject::emitObject\nKObject::doEmitNew\nKObject::emitObject\n"
               "KObject::doEmitOnDack\nKObject::doEmitLoad offs 0 loadsize 2048\n"
               "KObject::doEmitOnDack\nKObject::doEmitLoad offs 2048 loadsize 2048\n"
               "KObject::doEmitOnDack\nKObject::doEmitLoad offs 4096 loadsize 904\n"
               "KObject::doEmitOnDack\nKObject::doEmitSave\n"
               "KObject::doEmitOnDack\n");
}

TEST_F (TransmitTest, emptyAndOversizedImagesAreNotTransmitted)
{
    for (std::size_t size : { std::size_t (0), maxObjectImageSize })
    {
        setImage (size);
        receiver.emitObject();
        EXPECT_EQ (transmitState, TransmitState::Idle) << size;
        EXPECT_TRUE (sentSysEx().empty()) << size;
    }

    setImage (maxObjectImageSize - 1);
    receiver.emitObject();
    EXPECT_EQ (transmitState, TransmitState::Loading);
}

TEST_F (TransmitTest, objectAndNumberAreFixedWhenNewIsSent)
{
    setImage (3000);
    receiver.emitObject();

    TestObject map (ObjectType::PressureMap);
    map.makeCurrent();
    map.tree.setProperty (ObjectKeys::number, 5, nullptr);
    program.tree.setProperty (ObjectKeys::number, 77, nullptr);
    totalBytes = 8; // a receive in between has its own count

    deliver (receiver, Replies::dack());
    deliver (receiver, Replies::dack());
    deliver (receiver, Replies::dack());

    const auto sent = sentSysEx();
    ASSERT_EQ (sent.size(), 4u);

    for (std::size_t i : { std::size_t (1), std::size_t (2) })
    {
        const auto load = asLoad (sent[i]);
        ASSERT_TRUE (load.has_value());
        EXPECT_EQ (load->type, 138);
        EXPECT_EQ (load->number, 300);
    }

    EXPECT_EQ (asLoad (sent[2])->size, 952u);
    EXPECT_EQ (sent[3], makeSave (objectHeader(), 138, 300));
}

TEST_F (TransmitTest, dnakEndsTheTransmitAndWarns)
{
    setImage (5000);
    receiver.emitObject();
    deliver (receiver, Replies::dack());

    testing::internal::CaptureStdout();
    deliver (receiver, Replies::dnak());
    testing::internal::GetCapturedStdout();

    EXPECT_EQ (transmitState, TransmitState::Idle);
    EXPECT_EQ (int (receiver.tree[ObjectKeys::dnak]), 1);

    log->clear();
    receiver.emitObject();
    EXPECT_EQ (transmitState, TransmitState::Loading);
    EXPECT_EQ (sentSysEx().size(), 1u);
}

TEST_F (TransmitTest, aDnakWhileAQueuedRequestIsAwaitedIsThatRequestsRefusal)
{
    setImage (5000);
    receiver.emitObject();
    queueNameRequest (12, ObjectType::Keymap);

    testing::internal::CaptureStdout();
    deliver (receiver, Replies::dnak());
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "");

    EXPECT_EQ (program.depNames, std::vector<juce::String> { "Not found" });
    EXPECT_EQ (transmitState, TransmitState::Loading);
    EXPECT_EQ (int (receiver.tree[ObjectKeys::dnak]), 0);
}

TEST_F (TransmitTest, withoutAnOutputTheTransmitStillWaitsForItsDack)
{
    midiOutput.reset();
    setImage (10);
    receiver.emitObject();
    EXPECT_EQ (transmitState, TransmitState::Loading);
}
