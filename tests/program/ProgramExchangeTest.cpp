#include "ProgramTestSupport.h"

#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"
#include "protocol/ObjectKeys.h"
#include "support/ModelExchange.h"

class ProgramExchange : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();

        for (const auto& object : ExchangeProgram::objects())
            model.storeObject (object.type, object.number, object.name, object.image);

        cable.connect();
        receiver.sendIdentityRequest();
        cable.exchange();
        program->broughtToFront();
        model.clearRecords();
    }

    void receiveProgram()
    {
        auto& tree = program->getObjectTree();
        tree.setProperty (ObjectKeys::prevnumber, tree[ObjectKeys::number], nullptr);
        tree.setProperty (ObjectKeys::number, ExchangeProgram::number, nullptr);
        program->requestObject();
        cable.exchange();
        deliverPostedMessages();
    }

    // What the model was asked, in order: InfoRequests as (type, number), other messages by
    // their raw bytes.
    std::vector<juce::String> modelLog() const
    {
        std::vector<juce::String> lines;

        for (const auto& message : model.getReceivedMessages())
        {
            if (! message.isSysEx())
            {
                lines.push_back (rawBytesAsHex (message));
                continue;
            }

            const auto* d = message.getSysExData();
            const auto n = message.getSysExDataSize();
            int adjust = 0;
            const auto recognised = recogniseObjectMessage (d, n, adjust);

            if (recognised.has_value() && recognised->command == SysExCommand::InfoRequest)
                lines.push_back ("info " + juce::String (d[recognised->fields] + 128 * d[recognised->fields + 1]) + " " + juce::String (d[recognised->fields + 2] + 128 * d[recognised->fields + 3]));
            else if (recognised.has_value() && recognised->command == SysExCommand::DataRequest)
                lines.push_back ("data");
        }

        return lines;
    }

    InstrumentModel model;
    ModelExchange cable { model, receiver, log };
};

TEST_F (ProgramExchange, AProgramArrivesWithWhatItNamesAndGoesBackWithTheUsersEdit)
{
    receiveProgram();

    // The Program is selected, then what it names is asked for in image order: the song, the
    // program FX (name, then data), each layer's keymaps and Algorithm, the maps.
    const std::vector<juce::String> expected {
        "info 138 300",
        "data",
        "B0 20 02",
        "C0 2C",
        "info 112 40",
        "info 156 0",
        "info 156 0",
        "info 156 7",
        "info 156 7",
        "data",
        "info 156 0",
        "info 156 0",
        "info 133 0",
        "info 133 10",
        "info 149 1",
        "info 133 0",
        "info 133 11",
        "info 149 28",
        "data",
        "info 133 0",
        "info 133 13",
        "info 149 1",
        "info 103 2",
        "info 173 0"
    };
    EXPECT_EQ (modelLog(), expected);

    // Layer 1 has its wiring, though the Algorithm of layer 0 before it was refused.
    EXPECT_EQ (layer (1).getTree()[LayerKeys::blockinputa[1]], juce::var (3));
    EXPECT_NE (layer (0).getTree()[LayerKeys::blockinputa[1]], juce::var (3));
    EXPECT_EQ (layer (1).getKeymapNameLabel (1).getText(), "Strings");
    EXPECT_EQ (program->getPage().getNameLabel (ProgramKeys::songid).getText(), "Groove");
    EXPECT_EQ (program->getPage().getNameLabel (ProgramKeys::intonationmap).getText(), "Just");

    // The refused chain 0 leaves Aux 1 its chain, and is no failure.
    EXPECT_EQ (program->getCommon().getFxSlot (0).getChainNameLabel().getText(), "None");
    EXPECT_EQ (program->getCommon().getFxSlot (1).getChainNameLabel().getText(), "Chorus");
    EXPECT_EQ (program->getParameters().getRowLabel (0).getText(), "AUX1:Depth");
    EXPECT_NE (receiver.tree[ObjectKeys::dnak], juce::var (1));
    EXPECT_TRUE (protocolReady);

    typeInto (program->getPage().getControls().dial (ProgramKeys::outputgain)->getDial(), "-6");
    ASSERT_FALSE (model.getLiveEdits().empty());
    EXPECT_EQ (model.getLiveEdits().back(), (InstrumentModel::LiveEdit { 1, 0, 1, 0, 0x14, -6 }));

    receiver.emitObject();
    cable.exchange();

    const auto built = ExchangeProgram::image().build();
    auto expectedImage = built.get();
    const auto gain = static_cast<std::size_t> (built.offsetOf ("common.prog.outputgain"));
    expectedImage[gain] = 0xFF;
    expectedImage[gain + 1] = 0xFA;

    const auto stored = model.findObject (ObjectType::Program, ExchangeProgram::number);
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (stored->name, "Big Layers");
    EXPECT_EQ (hex (stored->image), hex (expectedImage));
}

/* A layer read from an image waits for its Algorithm; a refusal ends the wait as an answer
   would, so the function the user then chooses goes out and sets up its segment. */
TEST_F (ProgramExchange, AFunctionChosenAfterARefusedAlgorithmIsSentAndSetsUpItsSegment)
{
    receiveProgram();
    auto faults = model.getFaults();
    faults.dnakObjects.insert ({ ObjectType::Algorithm, ExchangeProgram::algorithm });
    model.setFaults (faults);
    model.clearRecords();
    receiveProgram();

    const auto asked = modelLog();
    const auto refused = std::find (asked.begin(), asked.end(), "info 149 28");
    ASSERT_NE (refused, asked.end());
    ASSERT_NE (refused + 1, asked.end());
    EXPECT_NE (*(refused + 1), "data") << "the Algorithm was refused, not loaded";
    EXPECT_TRUE (protocolReady);

    // Layer 1's first segment keeps the one-block functions of the Algorithm it had; its
    // third is function 16 (the item of id 17), which goes out as (2, 1, 11, 1, 0) = 16.
    model.clearRecords();
    layer (1).getDspSelector (1).getCombo().chooseItem (16 + 1);

    const std::vector<juce::String> sent { "B0 6E 02", "B0 6F 01", "B0 70 0B", "B0 71 01", "B0 72 00", "B0 76 40", "B0 77 10" };
    EXPECT_EQ (modelLog(), sent);
    EXPECT_EQ (layer (1).getTree()[LayerKeys::dspfid[1]], juce::var (16));
    EXPECT_EQ (layer (1).getSegment (1).getDial (HsegKeys::coarse).getCaption().getText(), "HP Frequency");
}

/* The user steps Aux 1's chain on twice before the instrument answers: each chain's name and
   data are asked for in turn, and the slot ends with the last chain's name and data, which
   name the Program's row. */
TEST_F (ProgramExchange, AChainDialSteppedOnTwiceEndsWithTheLastChainsData)
{
    receiveProgram();
    ASSERT_EQ (program->getParameters().getRowLabel (0).getText(), "AUX1:Depth");

    for (const auto& [number, name, parameter] : { std::tuple (8, "Hall", "Size"), std::tuple (9, "Plate", "Decay") })
    {
        FxChain chain;
        chain.parameters.push_back ({ ExchangeProgram::chainParameter, 0, parameter });
        model.storeObject (ObjectType::FxChain, number, name, chain.bytes());
    }

    model.clearRecords();
    auto& aux1 = program->getCommon().getFxSlot (1);
    auto& dial = aux1.getControls().dial (FxKeys::fxbchainid)->getDial();

    for (int step = 0; step < 2; ++step)
        dial.keyPressed (juce::KeyPress (juce::KeyPress::upKey));

    cable.exchange();
    deliverPostedMessages();

    // The object requests, apart from the live edits between them.
    std::vector<juce::String> requests;

    for (const auto& line : modelLog())
        if (line.startsWith ("info") || line == "data")
            requests.push_back (line);

    const std::vector<juce::String> asked { "info 156 8", "info 156 8", "data", "info 156 9", "info 156 9", "data" };
    EXPECT_EQ (requests, asked);

    EXPECT_EQ (aux1.getChainNameLabel().getText(), "Plate");
    EXPECT_EQ (program->getParameters().getRowLabel (0).getText(), "AUX1:Decay");
    EXPECT_EQ (aux1.getTree()[FxKeys::requested], juce::var (0));
    EXPECT_TRUE (protocolReady);
}
