#include "MapTestSupport.h"
#include "support/MainComponentStandIn.h"
#include "support/ModelExchange.h"

/** A real map editor against the model of the instrument, as in use: received, edited on a
    dial by the user, transmitted back. */
class MapExchange : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        connect();
        receiver.sendIdentityRequest();
        exchange();
    }

    void connect() { cable.connect(); }

    void exchange()
    {
        testing::internal::CaptureStdout();
        cable.exchange();
        testing::internal::GetCapturedStdout();
    }

    InstrumentModel model;
    MainComponentStandIn receiver;
    ModelExchange cable { model, receiver, log };
};

TEST_F (MapExchange, AReceivedMapGoesBackWithExactlyTheUsersEdit)
{
    struct Case
    {
        const MapKind& kind;
        int number;
        const char* name;
        std::vector<juce::uint8> stored;
        int dial;
        const char* typed;
        const char* changedTo;
    };

    // The pressure, velocity and intonation maps are a K2600R's own; "Carlos A" holds
    // offsets beyond the dials' range that must survive the edit of another note.
    const Case cases[] {
        { MapKinds::pressure, 6, "Harder", bytesFromHex ("33 3b 49 58 66 76 7e 7f"), 2, "64", "40" },
        { MapKinds::velocity, 8, "PianoTouch", bytesFromHex ("0f 1f 2e 3d 4c 5c 6c 7e"), 7, "127", "7F" },
        { MapKinds::intonation, 15, "Carlos A", bytesFromHex ("00 00 ff f4 ff d4 ff be ff a8 ff 92 ff 7c ff 5c ff 50 ff 3a ff 24 ff 0e"), 1, "12", "00 0C" },
        { MapKinds::tuning, 300, "Stretched", imageWith (276, { { 0, "80 00 00 2A" }, { 4, "00 01 FF FE" }, { 18, "12 34" }, { 20 + 2 * 10, "01 90" }, { 20 + 2 * 64, "FF 9C" }, { 20 + 2 * 127, "00 32" } }), 64, "-75", "FF B5" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind.name);
        model.storeObject (c.kind.type, c.number, c.name, c.stored);

        auto editor = c.kind.make();
        connect(); // every editor that is destroyed closes the output
        editor->broughtToFront();
        editor->getObjectTree().setProperty (ObjectKeys::number, c.number, nullptr);
        receiver.requestObject();
        exchange();
        pumpMessages();

        EXPECT_TRUE (protocolReady);
        EXPECT_EQ (editor->getNameLabel().getText(), c.name);
        ASSERT_EQ (hex (emitted (*editor)), hex (c.stored));

        typeInto (editor->getDial (c.dial).getDial(), c.typed);
        pumpMessages();

        receiver.emitObject();
        exchange();

        auto expected = c.stored;
        const auto changed = bytesFromHex (c.changedTo);
        std::copy (changed.begin(), changed.end(), expected.begin() + c.kind.dialOffset (c.dial));

        const auto transmitted = model.findObject (c.kind.type, c.number);
        ASSERT_TRUE (transmitted.has_value());
        EXPECT_EQ (hex (transmitted->image), hex (expected));
        EXPECT_EQ (transmitted->name, c.name);
        EXPECT_TRUE (model.getLiveEdits().empty());
    }
}
