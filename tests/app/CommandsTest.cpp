#include "AppTestSupport.h"
#include "support/ModelExchange.h"

#include "maps/MapEditor.h"
#include "protocol/ObjectKeys.h"

namespace
{
const juce::var absent;

struct ReceiveCase
{
    const char* name;
    int command;
    juce::var number; // before the command
    int expected;     // the number requested
    bool front;
};

const ReceiveCase receiveCases[] {
    { "current", KMenu::receiveCurrentObject, 57, 57, true },
    { "current at 0", KMenu::receiveCurrentObject, 0, 1, true },
    { "current with no number", KMenu::receiveCurrentObject, absent, 1, true },
    { "next", KMenu::receiveNextObject, 41, 42, false },
    { "next at 0", KMenu::receiveNextObject, 0, 1, false },
    { "next with no number", KMenu::receiveNextObject, absent, 1, false },
    { "next at 8191", KMenu::receiveNextObject, 8191, 8191, false },
    { "previous", KMenu::receivePreviousObject, 42, 41, true },
    { "previous at 1", KMenu::receivePreviousObject, 1, 1, true },
    { "previous at 0", KMenu::receivePreviousObject, 0, 1, true },
    { "asked for", KMenu::receiveObjectNr, 9, 300, true },
};

/** An editor in its window, current, with a recording output. */
class CommandsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        startApp();
        app().showEditorWindow (KurzweilOrvel::pressureMapSlot);
        editor = &makeCurrent (KurzweilOrvel::pressureMapSlot);
        captureOutput();

        app().runNumberDialog = [this] (juce::AlertWindow& dialog)
        {
            ++dialogRuns;
            dialog.getTextEditor ("numEntered")->setText (typed);
            return typedResult;
        };
    }

    juce::ValueTree& tree() { return editor->getObjectTree(); }
    void invoke (int commandId) { app().getMenu().getCommandManager().invokeDirectly (commandId, false); }

    SysExBytes infoRequestFor (int number) const { return makeInfoRequest (infoRequestHeader(), ObjectType::PressureMap, number); }

    void setNumber (const juce::var& number)
    {
        if (number.isVoid())
            tree().removeProperty (ObjectKeys::number, nullptr);
        else
            tree().setProperty (ObjectKeys::number, number, nullptr);
    }

    KObject* editor = nullptr;
    juce::String typed { "300" };
    int typedResult = 1;
    int dialogRuns = 0;
};
} // namespace

TEST_F (CommandsTest, ReceiveCommandsRequestTheirNumberAndKeepThePreviousOne)
{
    for (const auto& c : receiveCases)
    {
        SCOPED_TRACE (c.name);
        log->clear();
        setNumber (c.number);
        BroughtToFrontCounter fronts (*editor);

        invoke (c.command);

        EXPECT_EQ (int (tree()[ObjectKeys::number]), c.expected);
        EXPECT_EQ (int (tree()[ObjectKeys::prevnumber]), int (c.number));
        EXPECT_EQ (log->sysEx(), std::vector<SysExBytes> { infoRequestFor (c.expected) });
        EXPECT_EQ (fronts.count > 0, c.front);
    }
}

TEST_F (CommandsTest, CancellingReceiveObjectNrSetsTheNumberToZeroAndRequestsNothing)
{
    setNumber (25);
    typedResult = 2;

    invoke (KMenu::receiveObjectNr);

    EXPECT_EQ (dialogRuns, 1);
    EXPECT_EQ (int (tree()[ObjectKeys::number]), 0);
    EXPECT_EQ (int (tree()[ObjectKeys::prevnumber]), 25);
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (CommandsTest, TransmitCommandsSendNewUnderTheirNumberAndLeavePrevnumber)
{
    struct TransmitCase
    {
        const char* name;
        int command;
        int typedResult;
        int expected; // the number sent; 0 for nothing sent
    };

    const TransmitCase cases[] {
        { "current", KMenu::transmitCurrentObject, 1, 25 },
        { "asked for", KMenu::transmitObjectNr, 1, 300 },
        { "asked for, cancelled", KMenu::transmitObjectNr, 2, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        resetProtocolState();
        log->clear();
        captureOutput();
        makeCurrent (KurzweilOrvel::pressureMapSlot);
        setNumber (25);
        tree().setProperty (ObjectKeys::prevnumber, 4, nullptr);
        tree().setProperty (ObjectKeys::name, "Soft", nullptr);
        typedResult = c.typedResult;
        BroughtToFrontCounter fronts (*editor);

        invoke (c.command);

        EXPECT_GT (fronts.count, 0);
        EXPECT_EQ (int (tree()[ObjectKeys::number]), c.expected);
        EXPECT_EQ (int (tree()[ObjectKeys::prevnumber]), 4);

        if (c.expected > 0)
            EXPECT_EQ (log->sysEx(), std::vector<SysExBytes> { makeNew (objectHeader(), ObjectType::PressureMap, c.expected, 8, "Soft") });
        else
            EXPECT_TRUE (log->messages.empty());
    }
}

TEST_F (CommandsTest, NothingHappensWhileTheMainComponentIsCurrent)
{
    currentObject = &app();
    currentObjectType = ObjectType::None;
    setNumber (25);

    for (int command : { KMenu::receiveObjectNr, KMenu::receiveCurrentObject, KMenu::receiveNextObject, KMenu::receivePreviousObject, KMenu::transmitObjectNr, KMenu::transmitCurrentObject })
        invoke (command);

    EXPECT_EQ (dialogRuns, 0);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (int (tree()[ObjectKeys::number]), 25);
    EXPECT_FALSE (app().getObjectTree().hasProperty (ObjectKeys::prevnumber));
}

TEST_F (CommandsTest, ReceivingWaitsForProtocolReadyButTransmittingDoesNot)
{
    protocolReady = false;
    setNumber (25);
    BroughtToFrontCounter fronts (*editor);

    for (int command : { KMenu::receiveObjectNr, KMenu::receiveCurrentObject, KMenu::receiveNextObject, KMenu::receivePreviousObject })
        invoke (command);

    EXPECT_EQ (dialogRuns, 0);
    EXPECT_EQ (fronts.count, 0);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (int (tree()[ObjectKeys::number]), 25);
    EXPECT_FALSE (tree().hasProperty (ObjectKeys::prevnumber));

    invoke (KMenu::transmitCurrentObject);
    EXPECT_EQ (log->sysEx().size(), 1u);
}

TEST_F (CommandsTest, AReceivedMapReachesTheCurrentEditor)
{
    setNumber (2);
    invoke (KMenu::receiveNextObject);

    deliver (app(), Replies::infoReply (ObjectType::PressureMap, 3, 8, "Soft"));
    EXPECT_EQ (log->sysEx().back(), makeDataRequest (objectHeader(), ObjectType::PressureMap, 3, 0, 8));

    deliver (app(), Replies::load (ObjectType::PressureMap, { 1, 16, 32, 48, 64, 80, 96, 112 }));
    EXPECT_EQ (tree()[ObjectKeys::name].toString(), "Soft");
    EXPECT_EQ (int (tree()["pressuremap0"]), 1);
    EXPECT_EQ (int (tree()["pressuremap7"]), 112);
}

TEST_F (CommandsTest, ARefusedReceiveLeavesTheMapAsShownAndTransmitsItSo)
{
    const auto hard = bytesFromHex ("10 20 30 40 50 60 70 7F");
    auto& map = dynamic_cast<MapEditor&> (*editor);

    auto faultAt = [] (int step, bool otherType)
    {
        InstrumentModel::Faults faults;
        (otherType ? faults.otherTypeAt : faults.dnakAt) = step;
        faults.otherType = ObjectType::VelocityMap;
        return faults;
    };

    struct Case
    {
        const char* what;
        InstrumentModel::Faults faults; // steps 3 and 4 are map 2's InfoRequest and DataRequest
    };

    const Case cases[] {
        { "Dnak to the DataRequest", faultAt (4, false) },
        { "Dnak to the InfoRequest", faultAt (3, false) },
        { "InfoReply of another type", faultAt (3, true) },
        { "Load of another type", faultAt (4, true) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        InstrumentModel model;
        model.storeObject (ObjectType::PressureMap, 5, "Hard1", hard);
        model.storeObject (ObjectType::PressureMap, 2, "Light1", bytesFromHex ("01 02 03 04 05 06 07 08"));
        ModelExchange cable { model, app(), log };
        cable.connect();
        testing::internal::CaptureStdout();

        typed = "5";
        invoke (KMenu::receiveObjectNr);
        cable.exchange();

        model.setFaults (c.faults);
        typed = "2";
        invoke (KMenu::receiveObjectNr);
        cable.exchange();

        EXPECT_EQ (int (tree()[ObjectKeys::number]), 5);
        EXPECT_EQ (tree()[ObjectKeys::name].toString(), "Hard1");
        EXPECT_EQ (map.getNumberLabel().getText(), "5");
        EXPECT_EQ (map.getNameLabel().getText(), "Hard1");

        invoke (KMenu::transmitCurrentObject);
        cable.exchange();
        testing::internal::GetCapturedStdout();

        const auto stored = model.findObject (ObjectType::PressureMap, 5);
        ASSERT_TRUE (stored.has_value());
        EXPECT_EQ (stored->name, "Hard1");
        EXPECT_EQ (hex (stored->image), hex (hard));
        EXPECT_EQ (model.findObject (ObjectType::PressureMap, 2)->name, "Light1");
    }
}
