#include "ProgramTestSupport.h"

#include "AlgorithmPayloadBuilder.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3Layer.h"
#include "layer/Cseg.h"
#include "layer/LayerKeys.h"
#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

#include <array>
#include <map>

namespace
{
namespace K = ProgramKeys;

// A payload whose wiring shows where it went: the first block's input A is 3.
std::vector<juce::uint8> algorithmPayload()
{
    AlgorithmPayload payload;
    payload.inputA[0] = 3;
    return payload.build().get();
}

bool wiredByPayload (Layer& layer)
{
    return layer.getTree()[LayerKeys::blockinputa[1]] == juce::var (3);
}

std::vector<juce::uint8> chainPayload (juce::int64 parameterId, const juce::String& parameterName)
{
    FxChain chain;
    chain.parameters.push_back ({ parameterId, 0, parameterName });
    return chain.bytes();
}

bool hasChainData (FXB& slot)
{
    return slot.getTree().hasProperty (FxChainKeys::numparams);
}

bool waitsForChain (FXB& slot)
{
    return slot.getTree()[FxKeys::requested] == juce::var (1);
}

/* A Program whose every reference is a number that no request can carry: negative where
   the field is signed, beyond 16383 where it is not. */
WholeProgram programNamingNothingAskable (bool organ)
{
    WholeProgram image;
    image.versionMinor = 6;
    image.organ = organ;
    image.layers.resize (organ ? 1 : 2);
    image.layers[0].cseg.keymap1 = -9;
    image.layers[0].cseg.keymap2 = -1;
    image.layers[0].cseg.algorithm = -9;

    if (! organ)
    {
        image.layers[1].cseg.keymap1 = 40000;
        image.layers[1].cseg.algorithm = 16384;
    }

    image.fx[0].chain = -9;
    image.fx[1].chain = 16384;
    image.common.values["songid"] = -9;
    image.common2["intonationmap"] = -1;
    image.common2["tuningmap"] = 32767;
    return image;
}

// A Program that names something of every kind, each askable.
WholeProgram programNamingAskables()
{
    WholeProgram image;
    image.versionMinor = 6;
    image.layers.resize (2);
    image.layers[0].cseg.keymap1 = 12;
    image.layers[0].cseg.keymap2 = 13;
    image.layers[0].cseg.algorithm = 28;
    image.layers[1].cseg.keymap1 = 14;
    image.layers[1].cseg.algorithm = 101;
    image.fx[0].chain = 3;
    image.fx[1].chain = 7;
    image.common.values["songid"] = 40;
    image.common2["intonationmap"] = 2;
    image.common2["tuningmap"] = 4;
    return image;
}

// Whether a message carries a byte of 0x80 or more that is not its status or F0 and F7.
bool hasHighDataByte (const juce::MidiMessage& message)
{
    auto bytes = rawBytes (message);

    if (message.isSysEx())
        bytes.pop_back();

    return std::any_of (bytes.begin() + 1, bytes.end(), [] (auto b)
                        { return b >= 0x80; });
}

// A Program whose rows name FX parameters: one row per prefix ("INS:", "AUX1:", "LFX:").
WholeProgram programWithFxRows()
{
    WholeProgram image;
    image.layers.resize (3);
    image.parameters.vpsItems = { { 4, 17 }, { 2, 17 }, { 5, 17 } };
    return image;
}
} // namespace

class ProgramRoutingTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        program->getObjectTree().setProperty (K::numlayers, 3, nullptr);
        settle();
    }

    // A name reply for a request of the type, as the protocol hands it over; the Program's own
    // labels go by the type alone.
    void nameArrives (int type, const juce::String& name)
    {
        requestedType = type;
        program->setDepName (name);
    }

    /* A name reply to the name request for the number, as the protocol hands it over: while
       that request is the one on its way. The requests queued before are dropped; only where
       the name goes is under test. */
    void nameArrives (int type, int number, const juce::String& name)
    {
        clearRequestQueue();
        queueRequest ({ type, number, RequestMode::Name, program.get() });
        program->setDepName (name);
        clearRequestQueue();
    }

    static void setChain (FXB& slot, int chain)
    {
        slot.getTree().setProperty (FxKeys::fxbchainid, chain, nullptr);
    }

    // As the layer's Algorithm dial sets it: the layer asks for that Algorithm.
    static void setAlgorithm (Layer& owner, int number)
    {
        owner.getCseg().getTree().setProperty (CsegKeys::algorithm, number, nullptr);
    }

    FXB& programSlot (int slot) { return program->getCommon().getFxSlot (slot); }

    static FXB& layerSlot (Layer& owner)
    {
        owner.getTree().setProperty (FxKeys::lyrfxmode, 1, nullptr);
        return owner.getFxSlot (3);
    }

    juce::String rowName (int row) { return program->getParameters().getRowLabel (row).getText(); }

    void receiveAndSettle (const WholeProgram& image)
    {
        receive (image);
        settle();
    }
};

TEST_F (ProgramRoutingTest, AnAlgorithmGoesToTheFirstLayerInUseThatWaits)
{
    for (int i : { 1, 2, 5 })
        setAlgorithm (layer (i), 5);

    receivePayload (ObjectType::Algorithm, 5, algorithmPayload());
    EXPECT_TRUE (wiredByPayload (layer (1)));
    EXPECT_FALSE (wiredByPayload (layer (2)));
    EXPECT_EQ (layer (1).getTree()[LayerKeys::algorithmRequested], juce::var (0));

    receivePayload (ObjectType::Algorithm, 5, algorithmPayload());
    EXPECT_TRUE (wiredByPayload (layer (2)));

    // Layer 5 is not in use: nothing reaches it.
    receivePayload (ObjectType::Algorithm, 5, algorithmPayload());
    EXPECT_FALSE (wiredByPayload (layer (5)));
    EXPECT_EQ (layer (5).getTree()[LayerKeys::algorithmRequested], juce::var (1));
}

TEST_F (ProgramRoutingTest, AChainGoesToTheProgramSlotsBeforeTheLayers)
{
    auto& aux1 = programSlot (1);
    auto& layer2 = layerSlot (layer (2));
    setChain (layer2, 7);
    setChain (layer2, 9);
    setChain (aux1, 7);
    nameArrives (ObjectType::FxChain, 9, "Delay");
    nameArrives (ObjectType::FxChain, 7, "Chorus");
    EXPECT_EQ (aux1.getChainNameLabel().getText(), "Chorus");
    EXPECT_EQ (layer2.getChainNameLabel().getText(), "Delay");

    // Both wait for chain 7's data, the layer's slot since it held 7 before it turned to 9.
    receivePayload (ObjectType::FxChain, 7, chainPayload (3, "Rate"));
    EXPECT_TRUE (hasChainData (aux1));
    EXPECT_FALSE (hasChainData (layer2));
    EXPECT_FALSE (waitsForChain (aux1));

    testing::internal::CaptureStdout();
    receivePayload (ObjectType::FxChain, 9, chainPayload (4, "Mix"));
    const auto trace = testing::internal::GetCapturedStdout();
    EXPECT_TRUE (hasChainData (layer2));
    EXPECT_NE (trace.find ("Program::parseMyObject Delay\n"), std::string::npos);
}

TEST_F (ProgramRoutingTest, AChainForASlotWithoutOneIsDroppedAndTheSlotStopsWaiting)
{
    auto& insert = programSlot (0);
    setChain (insert, 0);
    ASSERT_TRUE (waitsForChain (insert));
    nameArrives (ObjectType::FxChain, 0, "Not found");
    ASSERT_EQ (insert.getChainNameLabel().getText(), "None");

    receivePayload (ObjectType::FxChain, 0, chainPayload (3, "Rate"));
    EXPECT_FALSE (hasChainData (insert));
    EXPECT_FALSE (waitsForChain (insert));
}

TEST_F (ProgramRoutingTest, NamesGoWhereTheyAreShown)
{
    auto& page = program->getPage();
    auto& tree = program->getObjectTree();

    nameArrives (ObjectType::Song, "Groove");
    EXPECT_EQ (page.getNameLabel (K::songid).getText(), "None");

    tree.setProperty (K::songid, 12, nullptr);
    tree.setProperty (K::tuningmap, 0x10005, nullptr); // number 5 in its low 16 bits
    nameArrives (ObjectType::Song, "Groove");
    nameArrives (ObjectType::TuningMap, "Stretch");
    nameArrives (ObjectType::IntonationMap, "Just");
    EXPECT_EQ (page.getNameLabel (K::songid).getText(), "Groove");
    EXPECT_EQ (page.getNameLabel (K::tuningmap).getText(), "Stretch");
    EXPECT_EQ (page.getNameLabel (K::intonationmap).getText(), "None");

    // A chain name goes to the slot that asked for its number, wherever that slot stands.
    auto& aux2 = programSlot (2);
    auto& layer0 = layerSlot (layer (0));
    setChain (layer0, 4);
    setChain (aux2, 8);

    testing::internal::CaptureStdout();
    nameArrives (ObjectType::FxChain, 4, "Hall");
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Program::setDepName set fx name Hall\n");
    EXPECT_EQ (layer0.getChainNameLabel().getText(), "Hall");
    EXPECT_EQ (aux2.getChainNameLabel().getText(), "None");
    EXPECT_TRUE (aux2.awaitsChainName());

    nameArrives (ObjectType::FxChain, 8, "Room");
    EXPECT_EQ (aux2.getChainNameLabel().getText(), "Room");
    EXPECT_EQ (layer0.getChainNameLabel().getText(), "Hall");
}

TEST_F (ProgramRoutingTest, AKeymapNameReachesTheKeymapsThatAskedForItsNumber)
{
    layer (2).getTree().setProperty (LayerKeys::keymap2, 40, nullptr);
    layer (0).getTree().setProperty (LayerKeys::keymap1, 30, nullptr);
    layer (1).getTree().setProperty (LayerKeys::keymap1, 30, nullptr);

    nameArrives (ObjectType::Keymap, 30, "Grand");
    EXPECT_EQ (layer (0).getKeymapNameLabel (1).getText(), "Grand");
    EXPECT_EQ (layer (1).getKeymapNameLabel (1).getText(), "Grand");
    EXPECT_EQ (layer (2).getKeymapNameLabel (2).getText(), "None");
    EXPECT_TRUE (layer (2).awaitsKeymapName (2));

    nameArrives (ObjectType::Keymap, 40, "Strings");
    EXPECT_EQ (layer (2).getKeymapNameLabel (2).getText(), "Strings");
    EXPECT_FALSE (layer (2).awaitsKeymapName (2));
}

TEST_F (ProgramRoutingTest, InAnOrganProgramTheOrganLayerStandsInForTheLayers)
{
    auto image = programWithFxRows();
    image.organ = true;
    image.layers.resize (1);
    receiveAndSettle (image);
    auto& organ = program->getKb3().getOrganLayer();

    setAlgorithm (layer (0), 5);
    setAlgorithm (organ, 5);
    receivePayload (ObjectType::Algorithm, 5, algorithmPayload());
    EXPECT_TRUE (wiredByPayload (organ));
    EXPECT_FALSE (wiredByPayload (layer (0)));

    // The layers stand aside: one holding the number the organ asked for shows nothing.
    layer (0).getTree().setProperty (LayerKeys::keymap1, 21, nullptr);
    organ.getTree().setProperty (LayerKeys::keymap1, 21, nullptr);
    nameArrives (ObjectType::Keymap, 21, "Tonewheel");
    EXPECT_EQ (organ.getKeymapNameLabel (1).getText(), "Tonewheel");
    EXPECT_FALSE (organ.awaitsKeymapName (1));
    EXPECT_EQ (layer (0).getKeymapNameLabel (1).getText(), "None");

    // Its FX slot reports as layer 1 and names the layer-FX rows.
    auto& organSlot = layerSlot (organ);
    setChain (organSlot, 6);
    nameArrives (ObjectType::FxChain, 6, "Rotary");
    ASSERT_EQ (rowName (2), "LFX:");
    receivePayload (ObjectType::FxChain, 6, chainPayload (17, "Speed"));
    EXPECT_TRUE (hasChainData (organSlot));
    EXPECT_EQ (program->getObjectTree()[K::received], juce::var (1));
    EXPECT_EQ (rowName (2), "LFX:Speed");
}

TEST_F (ProgramRoutingTest, ReceivedNamesTheSlotWhoseChainArrived)
{
    receiveAndSettle (programWithFxRows());
    EXPECT_EQ (rowName (1), "AUX1:");

    auto& aux1 = programSlot (1);
    setChain (aux1, 7);
    nameArrives (ObjectType::FxChain, 7, "Chorus");
    receivePayload (ObjectType::FxChain, 7, chainPayload (17, "Depth"));
    EXPECT_EQ (program->getObjectTree()[K::received], juce::var (34));
    EXPECT_EQ (rowName (1), "AUX1:Depth");
    EXPECT_EQ (rowName (0), "INS:");

    // A value past the program slots names none.
    testing::internal::CaptureStdout();
    program->getObjectTree().setProperty (K::received, 40, nullptr);
    EXPECT_EQ (testing::internal::GetCapturedStdout(), "Program::valueTreePropertyChanged 40\n");
    EXPECT_EQ (rowName (0), "INS:");
}

TEST_F (ProgramRoutingTest, AChainTooShortForItsHeaderTakesTheEarlierChainsNamesAway)
{
    receiveAndSettle (programWithFxRows());
    auto& aux1 = programSlot (1);

    for (const std::size_t size : { 0u, 1u })
    {
        SCOPED_TRACE (size);
        setChain (aux1, 7);
        nameArrives (ObjectType::FxChain, "Chorus");
        receivePayload (ObjectType::FxChain, 7, chainPayload (17, "Depth"));
        ASSERT_EQ (rowName (1), "AUX1:Depth");

        setChain (aux1, 8);
        receivePayload (ObjectType::FxChain, 8, std::vector<juce::uint8> (size, 1));
        EXPECT_EQ (aux1.getTree()[FxChainKeys::numparams], juce::var (0));
        EXPECT_EQ (rowName (1), "AUX1:");
        setChain (aux1, 0);
        settle();
    }
}

TEST_F (ProgramRoutingTest, AProgramReceivedAgainKeepsTheNamesOfItsChains)
{
    auto image = programWithFxRows();
    image.fx[0].chain = 5;
    receive (image);
    nameArrives (ObjectType::FxChain, 5, "Flanger");
    receivePayload (ObjectType::FxChain, 5, chainPayload (17, "Feedback"));
    settle();
    ASSERT_EQ (rowName (0), "INS:Feedback");

    // The chain did not change, so nothing asks for it again.
    receive (image);

    for (const auto& request : requestsMade())
        EXPECT_NE (std::get<0> (request), ObjectType::FxChain);

    EXPECT_EQ (rowName (0), "INS:Feedback");
}

TEST_F (ProgramRoutingTest, ARefusedChainLeavesTheNextPayloadToItsSlot)
{
    auto& insert = programSlot (0);
    auto& aux1 = programSlot (1);
    setChain (insert, 0);
    setChain (aux1, 7);

    deliver (receiver, Replies::dnak());                                            // the insert's name
    deliver (receiver, Replies::dnak());                                            // its data
    deliver (receiver, Replies::infoReply (ObjectType::FxChain, 7, 300, "Chorus")); // aux 1's name
    deliver (receiver, Replies::infoReply (ObjectType::FxChain, 7, 300, "Chorus")); // its data
    deliver (receiver, Replies::load (ObjectType::FxChain, chainPayload (3, "Rate")));

    EXPECT_FALSE (waitsForChain (insert));
    EXPECT_FALSE (hasChainData (insert));
    EXPECT_TRUE (hasChainData (aux1));
    EXPECT_EQ (aux1.getChainNameLabel().getText(), "Chorus");
    EXPECT_NE (receiver.tree[ObjectKeys::dnak], juce::var (1));
    EXPECT_TRUE (requestLineIdle);
}

TEST_F (ProgramRoutingTest, AKeymapNameFindsItsLayerWhileAMapEditorIsCurrent)
{
    typeInto (layer (0).getControls().dial (LayerKeys::keymap1)->getDial(), "30");
    program->getIntonationMap().broughtToFront();

    deliver (receiver, Replies::infoReply (ObjectType::Keymap, 30, 100, "Stereo Grand"));

    EXPECT_EQ (layer (0).getKeymapNameLabel (1).getText(), "Stereo Grand");
    EXPECT_EQ (currentObject, &program->getIntonationMap());
}

/* The instrument answers in the order the names were asked for. However the keymaps were
   turned before the first reply, no label ever shows a name that is not its own number's, and
   each ends with the name of the number it holds. The requests go out as they were made. */
TEST_F (ProgramRoutingTest, EachKeymapLabelShowsTheNameOfItsOwnNumber)
{
    struct Turn
    {
        int layer;
        int keymap;
        int number;
    };

    struct Case
    {
        const char* name;
        std::vector<Turn> turns;
        std::array<const char*, 3> shown; // layer 0's Keymap 1 and Keymap 2, layer 1's Keymap 1
    };

    const std::map<int, juce::String> names { { 10, "Grand" }, { 11, "Strings" }, { 13, "Choir" } };
    const auto nameOf = [&names] (int number)
    { return number == 0 ? juce::String ("None") : names.count (number) != 0 ? names.at (number)
                                                                             : juce::String ("Not found"); };

    const Case cases[] {
        { "Keymap 1 twice, then Keymap 2", { { 0, 1, 11 }, { 0, 1, 13 }, { 0, 2, 10 } }, { "Choir", "Grand", "None" } },
        { "Keymap 1, Keymap 2, Keymap 1 again", { { 0, 1, 11 }, { 0, 2, 10 }, { 0, 1, 13 } }, { "Choir", "Grand", "None" } },
        { "Keymap 1 there and back", { { 0, 1, 11 }, { 0, 1, 13 }, { 0, 1, 11 } }, { "Strings", "None", "None" } },
        { "both keymaps on one number", { { 0, 2, 13 }, { 0, 1, 13 } }, { "Choir", "Choir", "None" } },
        { "a number the instrument lacks, then one it has", { { 0, 1, 99 }, { 0, 1, 11 } }, { "Strings", "None", "None" } },
        { "a number it has, then one it lacks", { { 0, 1, 11 }, { 0, 1, 99 } }, { "Not found", "None", "None" } },
        { "a number, then keymap 0", { { 0, 1, 11 }, { 0, 1, 0 } }, { "None", "None", "None" } },
        { "two layers, the later one first", { { 1, 1, 13 }, { 0, 1, 11 } }, { "Strings", "None", "Choir" } },
    };

    const std::array<std::pair<int, int>, 3> labels { { { 0, 1 }, { 0, 2 }, { 1, 1 } } };
    const auto keymapKey = [] (int keymap)
    { return keymap == 2 ? LayerKeys::keymap2 : LayerKeys::keymap1; };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        for (const auto& [index, keymap] : labels)
            layer (index).getTree().setProperty (keymapKey (keymap), 0, nullptr);

        settle();
        std::vector<std::tuple<int, int, int>> expectedRequests;

        for (const auto& turn : c.turns)
        {
            typeInto (layer (turn.layer).getControls().dial (keymapKey (turn.keymap))->getDial(), juce::String (turn.number));
            expectedRequests.emplace_back (ObjectType::Keymap, turn.number, RequestMode::Name);
        }

        ASSERT_EQ (requestsMade(), expectedRequests);

        while (const auto* awaited = awaitedRequest())
        {
            const auto number = awaited->number;
            deliver (receiver, names.count (number) != 0 ? Replies::infoReply (ObjectType::Keymap, number, 100, names.at (number)) : Replies::dnak());

            for (const auto& [index, keymap] : labels)
            {
                const auto shown = layer (index).getKeymapNameLabel (keymap).getText();
                const auto held = storedInt (layer (index).getTree()[keymapKey (keymap)]);
                EXPECT_TRUE (shown == "None" || shown == nameOf (held)) << "after the reply for " << number << ", layer " << index << " keymap " << keymap << " shows " << shown;
            }
        }

        for (std::size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ (layer (labels[i].first).getKeymapNameLabel (labels[i].second).getText(), c.shown[i]) << "label " << i;

        EXPECT_FALSE (layer (0).awaitsKeymapName (1) || layer (0).awaitsKeymapName (2) || layer (1).awaitsKeymapName (1));
    }
}

// A slot turned on to another chain before its first name comes waits for the new chain's.
TEST_F (ProgramRoutingTest, AChainLabelShowsTheNameOfTheChainItHolds)
{
    auto& aux1 = programSlot (1);
    setChain (aux1, 7);
    setChain (aux1, 8);

    deliver (receiver, Replies::infoReply (ObjectType::FxChain, 7, 300, "Chorus")); // 7's name
    EXPECT_EQ (aux1.getChainNameLabel().getText(), "None");
    deliver (receiver, Replies::dnak());                                          // 7's data
    deliver (receiver, Replies::infoReply (ObjectType::FxChain, 8, 300, "Hall")); // 8's name
    EXPECT_EQ (aux1.getChainNameLabel().getText(), "Hall");
    EXPECT_FALSE (aux1.awaitsChainName());
}

TEST_F (ProgramRoutingTest, TheMapButtonsOpenTheMapTheProgramNames)
{
    auto& page = program->getPage();
    auto& editIntonation = page.getButton ("Edit Intonation Map");
    auto& editTuning = page.getButton ("Edit Tuning Map");
    const auto clickOn = [] (juce::Button& button)
    {
        button.triggerClick();
        deliverPostedMessages();
    };

    clickOn (editIntonation);
    EXPECT_EQ (program->getIntonationWindow(), nullptr);

    program->getObjectTree().setProperty (K::intonationmap, 200, nullptr);
    settle();
    ASSERT_EQ (page.getNameLabel (K::intonationmap).getText(), "Not found");
    clickOn (editIntonation);
    EXPECT_EQ (program->getIntonationWindow(), nullptr);

    nameArrives (ObjectType::IntonationMap, "Werckmeister");
    EXPECT_EQ (page.getControls().dial (K::intonationmap)->getDial().getValue(), 127.0);

    // Not while a queued request waits for its reply, nor while a receive runs.
    queueNameRequest (3, ObjectType::Song);
    clickOn (editIntonation);
    EXPECT_EQ (program->getIntonationWindow(), nullptr);
    settle();

    protocolReady = false;
    clickOn (editIntonation);
    EXPECT_EQ (program->getIntonationWindow(), nullptr);
    protocolReady = true;

    for (int click = 0; click < 2; ++click)
    {
        SCOPED_TRACE (click);
        log->clear();
        clickOn (editIntonation);

        auto* window = program->getIntonationWindow();
        ASSERT_NE (window, nullptr);
        EXPECT_TRUE (window->isVisible());
        EXPECT_EQ (window->getName(), "Intonation Map");
        EXPECT_EQ (window->getContentComponent()->getWidth(), juce::jmin (screenWidth, 920));
        EXPECT_EQ (currentObject, &program->getIntonationMap());
        EXPECT_EQ (currentObjectType, ObjectType::IntonationMap);
        EXPECT_EQ (program->getIntonationMap().getObjectTree()[ObjectKeys::number], juce::var (200));
        ASSERT_EQ (sentSysEx().size(), 1u);
        EXPECT_EQ (hex (sentSysEx()[0]), hex (makeInfoRequest (infoRequestHeader(), ObjectType::IntonationMap, 200)));
    }

    program->getObjectTree().setProperty (K::tuningmap, 5, nullptr);
    settle();
    clickOn (editTuning);
    EXPECT_EQ (program->getTuningWindow(), nullptr);
    EXPECT_TRUE (sentSysEx().empty());

    nameArrives (ObjectType::TuningMap, "Stretch");
    clickOn (editTuning);
    ASSERT_NE (program->getTuningWindow(), nullptr);
    EXPECT_EQ (program->getTuningWindow()->getContentComponent()->getHeight(), juce::jmin (screenHeight, 200));
    EXPECT_EQ (currentObjectType, ObjectType::TuningMap);
}

TEST_F (ProgramRoutingTest, ANumberNoRequestCanCarryIsNotAskedForAndShowsNoName)
{
    auto& page = program->getPage();
    auto& organ = program->getKb3().getOrganLayer();

    for (const bool organProgram : { false, true })
    {
        SCOPED_TRACE (organProgram ? "organ" : "layers");

        // The names of an earlier Program are still on their way when this one arrives.
        receive (programNamingAskables());
        const auto outstanding = requestsMade();
        ASSERT_FALSE (outstanding.empty());

        const auto image = programNamingNothingAskable (organProgram);
        receive (image);
        EXPECT_EQ (requestsMade(), outstanding);

        while (const auto* awaited = awaitedRequest())
        {
            if (awaited->mode == RequestMode::Name)
                deliver (receiver, Replies::infoReply (awaited->type, awaited->number, 100, "Name " + juce::String (awaited->number)));
            else
                deliver (receiver, Replies::dnak());
        }

        deliverPostedMessages();
        EXPECT_TRUE (protocolReady);
        EXPECT_TRUE (std::none_of (log->messages.begin(), log->messages.end(), hasHighDataByte));

        // Nothing waits, and no label shows a name: a number that names nothing askable is
        // shown as the Program shows the number that names nothing.
        for (const auto* key : { &K::songid, &K::intonationmap, &K::tuningmap })
            EXPECT_EQ (page.getNameLabel (*key).getText(), "None") << key->toString();

        for (int slot : { 0, 1 })
        {
            EXPECT_EQ (programSlot (slot).getChainNameLabel().getText(), "None") << slot;
            EXPECT_FALSE (waitsForChain (programSlot (slot)));
            EXPECT_FALSE (programSlot (slot).awaitsChainName());
        }

        std::vector<Layer*> layers { &organ };

        if (! organProgram)
            layers = { &layer (0), &layer (1) };

        for (auto* l : layers)
        {
            EXPECT_EQ (l->getKeymapNameLabel (1).getText(), "None") << l->getLayerIndex();
            EXPECT_FALSE (l->awaitsKeymapName (1) || l->awaitsKeymapName (2));
            EXPECT_NE (l->getTree()[LayerKeys::algorithmRequested], juce::var (1));
        }

        if (! organProgram)
        {
            EXPECT_EQ (layer (0).getKeymapNameLabel (2).getText(), "None");
        }

        EXPECT_EQ (hex (emitted()), hex (image.bytes()));
        settle();
    }
}
