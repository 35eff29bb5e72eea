#include "ProgramTestSupport.h"

#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "layer/LayerKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
namespace K = ProgramKeys;

void click (KToggleButton& button)
{
    const auto e = mouseEventAt (button, { 5.0f, 5.0f });
    button.mouseDown (e);
    button.mouseUp (e);
}

void choose (KLabeledComboBox& combo, int value)
{
    combo.getCombo().chooseItem (value + 1);
}

ChannelMessages concat (std::initializer_list<ChannelMessages> parts)
{
    ChannelMessages all;

    for (const auto& part : parts)
        all.insert (all.end(), part.begin(), part.end());

    return all;
}

// Only the value, at an address the instrument already has.
ChannelMessages valueOnly (int value)
{
    auto messages = liveEditParameter (0, value);
    messages.erase (messages.begin());
    return messages;
}
} // namespace

class ProgramEditTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        settle();
    }

public:
    ProgramPage& page() { return program->getPage(); }
    KToggleButton& toggle (const juce::Identifier& key) { return *page().getControls().toggle (key); }
    KDial& dial (const juce::Identifier& key) { return page().getControls().dial (key)->getDial(); }
    KLabeledComboBox& combo (const juce::Identifier& key) { return *page().getControls().combo (key); }
    ChannelMessages sent() const { return log->channelMessages(); }

    // A value as a received Program brings it: shown, not sent.
    void receiveValue (juce::ValueTree& tree, const juce::Identifier& key, const juce::var& value)
    {
        protocolReady = false;
        tree.setProperty (key, value, nullptr);
        settle();
    }

    void receiveValue (const juce::Identifier& key, const juce::var& value) { receiveValue (program->getObjectTree(), key, value); }
};

TEST_F (ProgramEditTest, EditsOfTheProgPartGoOutAtOnce)
{
    click (toggle (K::monoflag));
    EXPECT_EQ (sent(), liveEdit (1, 0, 1, 0, 0x18, 1));

    // Legato and attack portamento are sent as "off" switches.
    log->clear();
    click (toggle (K::legatoflag));
    EXPECT_EQ (sent(), liveEditParameter (0x1B, 0));

    click (toggle (K::portaflag));
    log->clear();
    click (toggle (K::attportaflag));
    EXPECT_EQ (sent(), liveEditParameter (0x1A, 0));
    click (toggle (K::attportaflag));
    EXPECT_EQ (sent(), concat ({ liveEditParameter (0x1A, 0), valueOnly (1) }));

    log->clear();
    typeInto (dial (K::bendrangedown), "-12");
    EXPECT_EQ (sent(), liveEditParameter (0x13, 12));
}

TEST_F (ProgramEditTest, EachProgramWideEditHasItsAddressAndValue)
{
    struct Case
    {
        const char* what;
        std::function<void (ProgramEditTest&)> edit;
        ChannelMessages expected;
    };

    receiveValue (K::subcategory, 2);

    const Case cases[] {
        { "Pads Control Switches", [] (ProgramEditTest& t)
          { choose (t.combo (K::pad16control), 3); },
          liveEdit (1, 0, 7, 0, 0x20, -1) },
        { "Leakage at its top", [] (ProgramEditTest& t)
          { typeInto (t.dial (K::toneleak), "-20.0"); },
          liveEdit (1, 1, 9, 18, 1, 127) },
        { "Subcategory 0", [] (ProgramEditTest& t)
          { choose (t.combo (K::subcategory), 0); },
          liveEdit (1, 0, 0, 0, 1, 1) },
        { "Output Gain", [] (ProgramEditTest& t)
          { typeInto (t.dial (K::outputgain), "-6"); },
          liveEdit (1, 0, 1, 0, 0x14, -6) },
        { "Pads Channel Current", [] (ProgramEditTest& t)
          { t.receiveValue (K::pad16channel, 3); typeInto (t.dial (K::pad16channel), "Current"); },
          liveEdit (1, 0, 7, 0, 0x22, -1) },
        { "Volume Adjust", [] (ProgramEditTest& t)
          { typeInto (t.dial (K::volume), "-20"); },
          liveEdit (3, 0, 0, 0, 0x17, -20) },
        { "Intonation Key", [] (ProgramEditTest& t)
          { choose (t.combo (K::intonationkey), 4); },
          liveEdit (1, 0, 0x0A, 0, 1, 4) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        settle();
        c.edit (*this);
        EXPECT_EQ (sent(), c.expected);
    }

    // The same address again carries the value alone.
    settle();
    typeInto (dial (K::toneleak), "-30.0");
    log->clear();
    typeInto (dial (K::toneleak), "-92.5");
    EXPECT_EQ (sent(), valueOnly (6));
}

TEST_F (ProgramEditTest, KeysWithoutAnAddressSendNothing)
{
    choose (combo (K::category), 3);
    typeInto (dial (K::tuningmap), "12");
    choose (combo (K::KB3FootExpression), 2);

    EXPECT_TRUE (sent().empty());
    EXPECT_EQ (program->getObjectTree()[K::category], juce::var (3));
    EXPECT_EQ (requestsMade(), (std::vector<std::tuple<int, int, int>> { { ObjectType::TuningMap, 12, RequestMode::Name } }));
}

TEST_F (ProgramEditTest, ALayersPitchGoesOutWithItsShiftAndTransposition)
{
    auto& layerTree = layer (4).getTree();
    receiveValue (layerTree, LayerKeys::timbreshift, 3);
    receiveValue (layerTree, LayerKeys::transpose, 5);

    typeInto (layer (4).getCseg().getPitchDial()->getDial(), "-2");

    EXPECT_EQ (sent(), concat ({ liveEdit (2, 4, 10, 0, 15, -2), liveEditParameter (13, 3), liveEditParameter (1, 5) }));
}

TEST_F (ProgramEditTest, ASecondKeymapOf0IsSentAndItsNameAskedFor)
{
    receiveValue (layer (0).getTree(), LayerKeys::keymap2, 5);

    typeInto (layer (0).getControls().dial (LayerKeys::keymap2)->getDial(), "0");

    EXPECT_EQ (sent(), liveEdit (2, 0, 10, 0, 7, 0));
    EXPECT_EQ (requestsMade(), (std::vector<std::tuple<int, int, int>> { { ObjectType::Keymap, 0, RequestMode::Name } }));
    EXPECT_TRUE (layer (0).awaitsKeymapName (2));
}

// Values a received image may hold beyond what the controls offer.
TEST_F (ProgramEditTest, ReceivedValuesBeyondTheTablesAreSentAndShownSafely)
{
    program->getObjectTree().setProperty (K::toneleak, 200, nullptr);
    EXPECT_EQ (sent(), liveEdit (1, 1, 9, 18, 1, 127));

    receiveValue (K::subcategory, 5);
    receiveValue (K::category, 20);
    EXPECT_EQ (combo (K::subcategory).getCombo().getNumItems(), 0);

    receiveValue (K::category, 3);
    auto& subcategory = combo (K::subcategory).getCombo();
    ASSERT_EQ (subcategory.getNumItems(), static_cast<int> (programSubcategoryNames[3].size()));
    EXPECT_EQ (subcategory.getItemText (0), programSubcategoryNames[3][0]);
    EXPECT_EQ (subcategory.getSelectedId(), 5 + 1);
}

TEST_F (ProgramEditTest, TheGlobalFlagReachesTheLayersOnceAndIsSentOnEveryChange)
{
    receiveValue (K::globalflag, 1);
    EXPECT_EQ (layer (31).getTree()[LayerKeys::globalflaglayer], juce::var (1));
    layer (31).getTree().setProperty (LayerKeys::globalflaglayer, 7, nullptr);

    // The same flag as a bool is a change for the tree, not for the layers.
    program->getObjectTree().setProperty (K::globalflag, true, nullptr);
    EXPECT_EQ (sent(), liveEdit (1, 0, 1, 0, 2, 1));
    EXPECT_EQ (layer (31).getTree()[LayerKeys::globalflaglayer], juce::var (7));

    log->clear();
    click (toggle (K::globalflag));
    EXPECT_EQ (sent(), valueOnly (0));
    EXPECT_EQ (layer (31).getTree()[LayerKeys::globalflaglayer], juce::var (0));
}

TEST_F (ProgramEditTest, AProgramLevelBlockEditedInAnyLayerGoesOutWithTheProgram)
{
    WholeProgram image;
    image.layers.resize (4);
    receive (image);
    receiveValue (K::globalflag, 1);

    auto& lfo = layer (3).getProgramLfo();
    const auto before = emitted();
    auto* rate = lfo.getControls().dial ("minrate");
    ASSERT_NE (rate, nullptr);
    typeInto (rate->getDial(), "5");

    EXPECT_NE (hex (emitted()), hex (before));

    std::vector<juce::uint8> fromLayer3;
    layer (3).emitProgramBlocks (fromLayer3);
    std::vector<juce::uint8> fromLayer0;
    layer (0).emitProgramBlocks (fromLayer0);
    EXPECT_EQ (hex (fromLayer0), hex (fromLayer3));
}

/* A layer that names no Algorithm, or a number no request can carry, asks for none: it has
   nothing to wait for, so the function the user then chooses on the segments its last
   Algorithm set up goes out. */
TEST_F (ProgramEditTest, AFunctionChosenOnALayerWhoseAlgorithmIsNotAskedForIsSent)
{
    WholeProgram image;
    image.layers.resize (2);
    receive (image);
    receivePayload (ObjectType::Algorithm, 1, ExchangeProgram::algorithmPayload());
    receivePayload (ObjectType::Algorithm, 1, ExchangeProgram::algorithmPayload());
    settle();

    image.layers[0].cseg.algorithm = 0;
    image.layers[1].cseg.algorithm = -9;
    receive (image);
    settle();

    for (int index : { 0, 1 })
    {
        log->clear();
        layer (index).getDspSelector (1).getCombo().chooseItem (16 + 1);

        EXPECT_EQ (sent(), liveEdit (2, index, 11, 1, 0, 16)) << index;
        EXPECT_EQ (layer (index).getTree()[LayerKeys::dspfid[1]], juce::var (16)) << index;
    }
}
