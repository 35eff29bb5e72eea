#include "InstrumentModel.h"
#include "support/ProtocolFixture.h"

namespace
{
const HeaderCodes pc3Header { false, 0x00, 0x40 };
const HeaderCodes pc4Header { true, 0x46, 0x01 };
const HeaderCodes beforeIdentification { true, 0x00, 0x00 }; // the system's first InfoRequest

const InstrumentModel::Identity pc3 { 0x00, 0x40, "1.00" };
const InstrumentModel::Identity pc4 { 0x46, 0x01, "2.31" };

// The model's replies to one message, as hex text of the bytes between F0 and F7.
std::vector<juce::String> answersTo (InstrumentModel& model, const SysExBytes& body)
{
    std::vector<juce::String> answers;

    for (const auto& reply : model.receive (sysExMessage (body)))
        answers.push_back (hex (sysExBodyOf (reply)));

    return answers;
}

// The reply to one message, "" when there is none.
juce::String answerTo (InstrumentModel& model, const SysExBytes& body)
{
    const auto answers = answersTo (model, body);
    EXPECT_LE (answers.size(), 1u);
    return answers.empty() ? juce::String() : answers.front();
}

std::vector<juce::uint8> pattern (std::size_t n)
{
    std::vector<juce::uint8> bytes (n);

    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<juce::uint8> ((i * 131 + 7) ^ (i >> 8));

    return bytes;
}

SysExBytes loadOf (const HeaderCodes& header, int type, int number, const std::vector<juce::uint8>& image, std::size_t offset, std::size_t size)
{
    return makeLoad (header, type, number, static_cast<juce::uint32> (offset), image.data() + offset, size);
}
} // namespace

TEST (InstrumentModel, answersTheIdentityRequestWithItsIdentity)
{
    struct Case
    {
        InstrumentModel::Identity identity;
        const char* reply;
    };

    // Family 0 carries the model code in the member's high byte, any other family in its
    // low byte; a short version is filled up with 0.
    for (const auto& c : { Case { pc3, "7E 00 06 02 07 00 00 00 40 31 2E 30 30" },
                           Case { pc4, "7E 00 06 02 07 46 00 01 00 32 2E 33 31" },
                           Case { { 0x41, 0x05, "1" }, "7E 00 06 02 07 41 00 05 00 31 00 00 00" } })
    {
        InstrumentModel model (c.identity);
        EXPECT_EQ (answerTo (model, identityRequest()), c.reply);
        EXPECT_EQ (answerTo (model, bytesFromHex ("7E 00 06 01")), c.reply) << "addressed to device 0";
        EXPECT_EQ (model.getObjectMessageCount(), 0) << "identification is not an object step";
    }

    InstrumentModel model (pc3);
    EXPECT_EQ (answerTo (model, bytesFromHex ("7E 00 06 02 07 00 00 00 40 31 2E 30 30")), "") << "an identity reply is not a request";
    EXPECT_EQ (answerTo (model, bytesFromHex ("7E 7F 06")), "");
}

TEST (InstrumentModel, answersInfoAndDataRequestsFromTheObjectsItHolds)
{
    struct Case
    {
        InstrumentModel::Identity identity;
        HeaderCodes requestHeader;
        const char* infoReply;
        const char* dnak;
    };

    const auto image = pattern (300);

    // Its own headers follow its family; the system's are read with or without a family byte.
    for (const auto& c : { Case { pc3, beforeIdentification, "07 40 00 5A 05 00 0A 01 2C 02 2C 02 00 00 47 72 61 6E 64 00", "07 40 00 5A 03 00" },
                           Case { pc3, pc3Header, "07 40 00 5A 05 00 0A 01 2C 02 2C 02 00 00 47 72 61 6E 64 00", "07 40 00 5A 03 00" },
                           Case { pc4, pc4Header, "07 46 01 00 5A 05 00 0A 01 2C 02 2C 02 00 00 47 72 61 6E 64 00", "07 46 01 00 5A 03 00" },
                           Case { pc4, pc3Header, "07 46 01 00 5A 05 00 0A 01 2C 02 2C 02 00 00 47 72 61 6E 64 00", "07 46 01 00 5A 03 00" } })
    {
        InstrumentModel model (c.identity);
        model.storeObject (ObjectType::Program, 300, "Grand", image);
        const auto ownHeader = model.header();

        EXPECT_EQ (answerTo (model, makeInfoRequest (c.requestHeader, ObjectType::Program, 300)), c.infoReply);
        EXPECT_EQ (answerTo (model, makeDataRequest (c.requestHeader, ObjectType::Program, 300, 0, 300)),
                   hex (makeLoad (ownHeader, ObjectType::Program, 300, 0, image.data(), image.size())));

        for (const auto& [type, number] : { std::pair<int, int> { ObjectType::Program, 301 }, { ObjectType::Keymap, 300 } })
        {
            EXPECT_EQ (answerTo (model, makeInfoRequest (c.requestHeader, type, number)), c.dnak);
            EXPECT_EQ (answerTo (model, makeDataRequest (c.requestHeader, type, number, 0, 300)), c.dnak);
        }

        EXPECT_EQ (model.getObjectMessageCount(), 6);
    }

    // A request too short for its fields is refused, not read beyond its end.
    InstrumentModel model (pc3);
    model.storeObject (ObjectType::Program, 1, "One", { 1 });
    EXPECT_EQ (answerTo (model, bytesFromHex ("07 40 00 5A 20 00 0A 01 01")), "07 40 00 5A 03 00");
    EXPECT_EQ (answerTo (model, bytesFromHex ("07 40 00 5A 00 00 0A 01 01 00 00 00 00 01")), "07 40 00 5A 03 00");
}

TEST (InstrumentModel, storesATransmittedImageChunkByChunk)
{
    const auto image = pattern (5000);
    const auto dack = hex (makeObjectMessage (pc4Header, SysExCommand::Dack, {}));

    InstrumentModel model (pc4);
    EXPECT_EQ (answerTo (model, makeNew (pc4Header, ObjectType::IntonationMap, 300, 5000, "Grand Piano")), dack);
    EXPECT_TRUE (model.isTransmitRunning());

    // Chunks are placed by their offset, whatever the order they come in.
    for (const auto& [offset, size] : { std::pair<std::size_t, std::size_t> { 4096, 904 }, { 0, 2048 }, { 2048, 2048 } })
        EXPECT_EQ (answerTo (model, loadOf (pc4Header, ObjectType::IntonationMap, 300, image, offset, size)), dack) << offset;

    EXPECT_EQ (model.getStoreCount(), 0);
    EXPECT_EQ (answerTo (model, makeSave (pc4Header, ObjectType::IntonationMap, 300)), "");

    const auto stored = model.findObject (ObjectType::IntonationMap, 300);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (stored->name, "Grand Piano") << "the blanks New fills the name up with are not part of it";
    EXPECT_EQ (stored->image, image);
    EXPECT_EQ (model.getStoreCount(), 1);
    EXPECT_FALSE (model.isTransmitRunning());
    EXPECT_EQ (model.getRefusedLoadCount(), 0);
}

TEST (InstrumentModel, keepsChunksInsideTheAnnouncedSize)
{
    const auto bytes = pattern (8);
    InstrumentModel model (pc3);

    answerTo (model, makeNew (pc3Header, ObjectType::TuningMap, 2, 6, "Short"));
    answerTo (model, makeLoad (pc3Header, ObjectType::TuningMap, 2, 4, bytes.data(), bytes.size()));  // runs past the end
    answerTo (model, makeLoad (pc3Header, ObjectType::TuningMap, 2, 40, bytes.data(), bytes.size())); // starts past it
    answerTo (model, makeSave (pc3Header, ObjectType::TuningMap, 2));

    const auto stored = model.findObject (ObjectType::TuningMap, 2);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (hex (stored->image), "00 00 00 00 " + hex ({ bytes[0], bytes[1] }));
}

TEST (InstrumentModel, refusesLoadsThatAreNotARightPartOfTheTransmit)
{
    const auto image = pattern (20);
    const auto good = makeLoad (pc3Header, ObjectType::VelocityMap, 9, 0, image.data(), image.size());
    auto badChecksum = good;
    badChecksum.at (badChecksum.size() - 2) ^= 0x01;

    struct Case
    {
        const char* what;
        SysExBytes load;
        int badChecksums;
    };

    for (const auto& c : { Case { "a bad checksum", badChecksum, 1 },
                           Case { "another number", makeLoad (pc3Header, ObjectType::VelocityMap, 10, 0, image.data(), image.size()), 0 },
                           Case { "another type", makeLoad (pc3Header, ObjectType::PressureMap, 9, 0, image.data(), image.size()), 0 },
                           Case { "no checksum", SysExBytes (good.begin(), good.begin() + 16), 0 } })
    {
        InstrumentModel model (pc3);
        answerTo (model, makeNew (pc3Header, ObjectType::VelocityMap, 9, 20, "Vel"));

        EXPECT_EQ (answerTo (model, c.load), "07 40 00 5A 03 00") << c.what;
        EXPECT_EQ (model.getRefusedLoadCount(), 1) << c.what;
        EXPECT_EQ (model.getBadChecksumCount(), c.badChecksums) << c.what;

        // The transmit runs on, and the refused chunk left nothing behind.
        answerTo (model, makeSave (pc3Header, ObjectType::VelocityMap, 9));
        const auto stored = model.findObject (ObjectType::VelocityMap, 9);
        ASSERT_TRUE (stored.has_value()) << c.what;
        EXPECT_EQ (stored->image, std::vector<juce::uint8> (20, 0)) << c.what;
    }

    InstrumentModel model (pc3);
    EXPECT_EQ (answerTo (model, good), "07 40 00 5A 03 00") << "a Load with no New before it";
    answerTo (model, makeSave (pc3Header, ObjectType::VelocityMap, 9));
    EXPECT_FALSE (model.findObject (ObjectType::VelocityMap, 9).has_value()) << "a Save with no New before it";
}

TEST (InstrumentModel, decodesLiveEditsAndRecordsOtherChannelMessages)
{
    InstrumentModel model;

    for (const auto* bytes : { "B0 6E 01", "B0 6F 00", "B0 70 01", "B0 71 00", "B0 72 03", "B0 76 40", "B0 77 0C", // (1, 0, 1, 0, 3) 12
                               "B0 76 3F",
                               "B0 77 7B", // the same address, -5
                               "B0 55 7F", // a plain controller between edits
                               "B0 72 04",
                               "B0 76 7F",
                               "B0 77 7F", // another param, 8191
                               "B0 6F 1F",
                               "B0 71 02",
                               "B0 76 00",
                               "B0 77 00", // layer 31, instance 2, -8192
                               "B1 77 01", // not channel 1: no edit
                               "B0 20 02",
                               "C0 2C" })
    {
        const auto raw = bytesFromHex (bytes);
        EXPECT_TRUE (model.receive (juce::MidiMessage (raw.data(), static_cast<int> (raw.size()))).empty());
    }

    using Edit = InstrumentModel::LiveEdit;
    const std::vector<Edit> expected { Edit { 1, 0, 1, 0, 3, 12 },
                                       Edit { 1, 0, 1, 0, 3, -5 },
                                       Edit { 1, 0, 1, 0, 4, 8191 },
                                       Edit { 1, 31, 1, 2, 4, -8192 } };
    EXPECT_TRUE (model.getLiveEdits() == expected);

    std::vector<juce::String> others;

    for (const auto& m : model.getChannelMessages())
        others.push_back (rawBytesAsHex (m));

    EXPECT_EQ (others, (std::vector<juce::String> { "B0 55 7F", "B1 77 01", "B0 20 02", "C0 2C" }));
    EXPECT_EQ (model.getReceivedMessages().size(), 20u);
}

TEST (InstrumentModel, faultsHitTheirStepOnly)
{
    const auto image = bytesFromHex ("01 02 03");
    const juce::String info = "07 40 00 5A 05 00 0A 01 2C 02 03 00 00 00 50 69 00";
    const juce::String load = "07 40 00 5A 01 00 0A 01 2C 02 00 00 00 03 00 00 01 04 0C 00 11 00";

    struct Case
    {
        const char* what;
        InstrumentModel::Faults faults;
        juce::String infoAnswer, loadAnswer;
    };

    auto faults = [] (auto&& set)
    {
        InstrumentModel::Faults f;
        set (f);
        return f;
    };

    const Case cases[] {
        { "none", {}, info, load },
        { "reply dropped", faults ([] (auto& f)
                                   { f.dropReplyAt = 1; }),
          "",
          load },
        { "Dnak", faults ([] (auto& f)
                          { f.dnakAt = 2; }),
          info,
          "07 40 00 5A 03 00" },
        { "other type, info", faults ([] (auto& f)
                                      { f.otherTypeAt = 1; }),
          info.replace ("0A 01 2C", "69 00 2C"),
          load },
        { "other type, load", faults ([] (auto& f)
                                      { f.otherTypeAt = 2; f.otherType = 149; }),
          info,
          load.replace ("0A 01 2C", "15 01 2C") },
        { "cut after header", faults ([] (auto& f)
                                      { f.shortReplyAt = 1; }),
          "07 40 00 5A 05 00",
          load },
        { "cut in fields", faults ([] (auto& f)
                                   { f.shortReplyAt = 2; f.shortReplyFieldBytes = 3; }),
          info,
          "07 40 00 5A 01 00 0A 01 2C" },
        { "bad checksum", faults ([] (auto& f)
                                  { f.badLoadChecksum = true; }),
          info,
          load.replace ("11 00", "12 00") },
    };

    for (const auto& c : cases)
    {
        InstrumentModel model (pc3);
        model.setFaults (c.faults);
        model.storeObject (ObjectType::Program, 300, "Pi", image);

        answerTo (model, identityRequest()); // not a step
        EXPECT_EQ (answerTo (model, makeInfoRequest (pc3Header, ObjectType::Program, 300)), c.infoAnswer) << c.what;
        EXPECT_EQ (answerTo (model, makeDataRequest (pc3Header, ObjectType::Program, 300, 0, 3)), c.loadAnswer) << c.what;
        EXPECT_EQ (answerTo (model, makeInfoRequest (pc3Header, ObjectType::Program, 300)), info) << c.what << ": step 3";
    }
}

TEST (InstrumentModel, aRefusedTransmitStepChangesNothing)
{
    const auto image = pattern (10);
    const auto dnak = "07 40 00 5A 03 00";

    for (int refused : { 1, 2, 3 })
    {
        InstrumentModel model (pc3);
        InstrumentModel::Faults faults;
        faults.dnakAt = refused;
        model.setFaults (faults);

        EXPECT_EQ (answerTo (model, makeNew (pc3Header, ObjectType::Program, 4, 10, "Ten")) == dnak, refused == 1);
        EXPECT_EQ (answerTo (model, makeLoad (pc3Header, ObjectType::Program, 4, 0, image.data(), image.size())) == dnak, refused <= 2);
        EXPECT_EQ (answerTo (model, makeSave (pc3Header, ObjectType::Program, 4)), refused == 3 ? dnak : "");

        const auto stored = model.findObject (ObjectType::Program, 4);
        EXPECT_EQ (stored.has_value(), refused == 2) << "step " << refused;

        if (stored.has_value())
        {
            EXPECT_EQ (stored->image, std::vector<juce::uint8> (10, 0)) << "the refused Load placed nothing";
        }
    }
}

TEST (InstrumentModel, servesEveryKindOfObjectByNumberWithItsName)
{
    struct Case
    {
        int type, number;
        const char* name;
    };

    const auto image = pattern (40);

    for (const auto& c : { Case { ObjectType::Program, 1025, "Grand Piano" },
                           Case { ObjectType::Algorithm, 3, "Alg 3" },
                           Case { ObjectType::FxChain, 77, "Big Hall" },
                           Case { ObjectType::Keymap, 12, "Stereo Grand" },
                           Case { ObjectType::Song, 2, "Demo" } })
    {
        SCOPED_TRACE (c.name);
        InstrumentModel model (pc3);
        model.storeObject (c.type, c.number, c.name, image);
        model.storeObject (c.type, c.number + 1, "Other", { 1 });

        EXPECT_EQ (answerTo (model, makeInfoRequest (pc3Header, c.type, c.number)), hex (Replies::infoReply (c.type, c.number, 40, c.name)));
        EXPECT_EQ (answerTo (model, makeDataRequest (pc3Header, c.type, c.number, 0, 40)), hex (makeLoad (pc3Header, c.type, c.number, 0, image.data(), image.size())));
    }
}

TEST (InstrumentModel, refusesOrIgnoresChosenObjectsWhateverTheStep)
{
    const auto image = pattern (10);
    const auto dnak = "07 40 00 5A 03 00";

    InstrumentModel::Faults faults;
    faults.dnakObjects = { { ObjectType::Program, 5 } };
    faults.silentObjects = { { ObjectType::Keymap, 12 } };

    struct Case
    {
        int type, number;
        const char* answer; // to each request, New and Load; nullptr: answered as usual
        bool stored;
    };

    for (const auto& c : { Case { ObjectType::Program, 5, dnak, false },
                           Case { ObjectType::Keymap, 12, "", false },
                           Case { ObjectType::Program, 6, nullptr, true },
                           Case { ObjectType::Keymap, 5, nullptr, true } })
    {
        InstrumentModel model (pc3);
        model.setFaults (faults);
        model.storeObject (c.type, c.number, "Held", image);

        for (const auto& message : { makeInfoRequest (pc3Header, c.type, c.number),
                                     makeDataRequest (pc3Header, c.type, c.number, 0, 10),
                                     makeNew (pc3Header, c.type, c.number, 10, "Sent"),
                                     makeLoad (pc3Header, c.type, c.number, 0, image.data(), image.size()) })
        {
            const auto answer = answerTo (model, message);

            if (c.answer != nullptr)
                EXPECT_EQ (answer, c.answer) << c.type << ":" << c.number << " " << hex (message);
            else
                EXPECT_NE (answer, dnak) << c.type << ":" << c.number << " " << hex (message);
        }

        answerTo (model, makeSave (pc3Header, c.type, c.number));
        EXPECT_EQ (model.findObject (c.type, c.number)->name == "Sent", c.stored) << c.type << ":" << c.number;
    }
}

TEST (InstrumentModel, asksOnceToCloseTheConnectionOnTheChosenStep)
{
    InstrumentModel model (pc3);
    InstrumentModel::Faults faults;
    faults.closeAt = 2;
    model.setFaults (faults);
    model.storeObject (ObjectType::Program, 1, "One", { 1 });

    const auto info = makeInfoRequest (pc3Header, ObjectType::Program, 1);
    EXPECT_NE (answerTo (model, info), "");
    EXPECT_FALSE (model.takeCloseRequest());

    EXPECT_EQ (answerTo (model, makeNew (pc3Header, ObjectType::Program, 1, 1, "Closed")), "") << "no reply";
    EXPECT_FALSE (model.isTransmitRunning()) << "not acted on";
    EXPECT_TRUE (model.takeCloseRequest());
    EXPECT_FALSE (model.takeCloseRequest()) << "once";

    EXPECT_NE (answerTo (model, info), "");
    EXPECT_FALSE (model.takeCloseRequest());
}
