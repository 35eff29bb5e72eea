#include "support/MainComponentStandIn.h"

#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

namespace
{
SysExBytes identityReply (juce::uint8 family, juce::uint8 memberLow, juce::uint8 memberHigh, const char* version = "1.00")
{
    SysExBytes reply { 0x7E, 0x00, 0x06, 0x02, 0x07, family, 0x00, memberLow, memberHigh };

    for (int i = 0; i < 4; ++i)
        reply.push_back (static_cast<juce::uint8> (version[i]));

    return reply;
}
} // namespace

class IdentificationTest : public ProtocolTest
{
protected:
    juce::String synthType() const { return receiver.tree[ObjectKeys::synthtype].toString(); }

    MainComponentStandIn receiver;
};

TEST_F (IdentificationTest, namesEveryModelAndSetsTheHeaderCodes)
{
    struct Case
    {
        juce::uint8 family, memberLow, memberHigh;
        const char* model;
        juce::uint8 modelCode;
        int headerAdjust;
    };

    for (const auto& c : { Case { 0x00, 0x00, 0x0A, "PC3LE", 0x0A, -1 },
                           Case { 0x00, 0x00, 0x0B, "SP4", 0x0B, -1 },
                           Case { 0x00, 0x00, 0x0F, "PC3K", 0x0F, -1 },
                           Case { 0x00, 0x00, 0x17, "Artis", 0x17, -1 },
                           Case { 0x00, 0x00, 0x18, "PC3A", 0x18, -1 },
                           Case { 0x00, 0x00, 0x40, "PC3", 0x40, -1 },
                           Case { 0x41, 0x05, 0x00, "Forte", 0x05, 0 },
                           Case { 0x42, 0x00, 0x00, "Forte SE", 0x00, 0 },
                           Case { 0x44, 0x11, 0x33, "SP6", 0x11, 0 },
                           Case { 0x46, 0x01, 0x00, "PC4", 0x01, 0 },
                           Case { 0x46, 0x02, 0x00, "K2700", 0x02, 0 } })
    {
        SCOPED_TRACE (c.model);
        receiver.tree.setProperty (ObjectKeys::synthtype, unidentifiedSynthType, nullptr);
        deliver (receiver, identityReply (c.family, c.memberLow, c.memberHigh));
        EXPECT_EQ (synthType(), c.model);
        EXPECT_EQ (familyCode, c.family);
        EXPECT_EQ (modelCode, c.modelCode);
        EXPECT_EQ (headerAdjust, c.headerAdjust);
        EXPECT_EQ (receiver.tree[ObjectKeys::swversion].toString(), "1.00");
        EXPECT_EQ (receiver.identifications.back(), true);
    }

    EXPECT_EQ (modelNameFor (0x46, 3), "");
    EXPECT_EQ (modelNameFor (0x43, 1), "");
}

TEST_F (IdentificationTest, unknownModelWarnsUntilOneWasRecognised)
{
    deliver (receiver, identityReply (0x00, 0x00, 0x0C, "2.00"));
    EXPECT_EQ (synthType(), unidentifiedSynthType);
    EXPECT_FALSE (receiver.tree.hasProperty (ObjectKeys::swversion));
    EXPECT_EQ (headerAdjust, -1);
    EXPECT_EQ (receiver.identifications, std::vector<bool> { false });

    deliver (receiver, identityReply (0x00, 0x00, 0x40, "1.00"));
    deliver (receiver, identityReply (0x00, 0x00, 0x0C, "2.10"));
    EXPECT_EQ (synthType(), "PC3");
    EXPECT_EQ (receiver.tree[ObjectKeys::swversion].toString(), "2.10");
    EXPECT_EQ (receiver.identifications, (std::vector<bool> { false, true, true }));

    auto shortVersion = identityReply (0x00, 0x00, 0x40, "3.00");
    shortVersion[10] = 0;
    deliver (receiver, shortVersion);
    EXPECT_EQ (receiver.tree[ObjectKeys::swversion].toString(), "3");
}

TEST_F (IdentificationTest, onlyAWholeKurzweilIdentityReplyIsRead)
{
    auto notIdentity = identityReply (0x46, 0x01, 0x00);
    notIdentity[3] = 0x01; // 06 01 is the request, not a reply
    auto otherMaker = identityReply (0x46, 0x01, 0x00);
    otherMaker[4] = 0x41;
    auto cutShort = identityReply (0x46, 0x01, 0x00);
    cutShort.resize (12);

    for (const auto& body : { notIdentity, otherMaker, cutShort, SysExBytes { 0x7E } })
    {
        deliver (receiver, body);
        EXPECT_EQ (synthType(), unidentifiedSynthType) << hex (body);
        EXPECT_EQ (familyCode, 0) << hex (body);
        EXPECT_TRUE (receiver.identifications.empty()) << hex (body);
    }
}

TEST_F (IdentificationTest, aReplyFreesTheWholeSystem)
{
    queueNameRequest (1, ObjectType::Keymap);
    queueNameRequest (2, ObjectType::Keymap);
    protocolReady = false;
    transmitState = TransmitState::Saving;

    protocolReady = true;
    sendParameterChange (2, 0, 1, 0, 3, 5);
    protocolReady = false;

    deliver (receiver, identityReply (0x00, 0x00, 0x40));

    EXPECT_TRUE (requestQueue.empty());
    EXPECT_TRUE (requestLineIdle);
    EXPECT_EQ (awaitedRequest(), nullptr);
    EXPECT_TRUE (protocolReady);
    EXPECT_EQ (transmitState, TransmitState::Idle);

    // The next request goes out at once, and the next edit carries its full address.
    log->clear();
    queueNameRequest (3, ObjectType::Keymap);
    EXPECT_EQ (sentSysEx().size(), 1u);
    sendParameterChange (2, 0, 1, 0, 3, 5);
    EXPECT_EQ (log->channelMessages().size(), 7u);
}

TEST_F (IdentificationTest, inquireSendsTheIdentityRequest)
{
    receiver.sendIdentityRequest();
    ASSERT_EQ (log->messages.size(), 1u);
    EXPECT_EQ (hex (rawBytes (log->messages[0])), "F0 7E 7F 06 01 F7");
}
