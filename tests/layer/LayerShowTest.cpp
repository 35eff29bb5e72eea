#include "LayerTestSupport.h"

#include "effects/FxKeys.h"
#include "layer/LayerKeys.h"

#include <map>

namespace
{
using namespace LayerKeys;
using Snapshot = std::map<juce::String, std::vector<std::pair<juce::Identifier, juce::var>>>;

// Every tree a layer writes, by name.
Snapshot treesOf (Layer& layer, const juce::ValueTree& program)
{
    Snapshot trees;
    trees["layer"] = propertiesOf (layer.getTree());
    trees["program"] = propertiesOf (program);
    trees["cseg"] = propertiesOf (layer.getCseg().getTree());
    trees["envc"] = propertiesOf (layer.getEnvelopeControl().getTree());

    for (int i = 0; i < 5; ++i)
        trees["segment" + juce::String (i)] = propertiesOf (layer.getSegment (i).getTree());

    for (int i = 0; i < 3; ++i)
    {
        trees["env" + juce::String (i)] = propertiesOf (layer.getEnvelope (i).getTree());
        trees["fx" + juce::String (i + 3)] = propertiesOf (layer.getFxSlot (i + 3).getTree());
    }

    for (int i = 0; i < 4; ++i)
        trees["fun" + juce::String (i)] = propertiesOf (layer.getFun (i).getTree());

    for (int i = 0; i < 2; ++i)
    {
        trees["asr" + juce::String (i)] = propertiesOf (layer.getAsr (i).getTree());
        trees["lfo" + juce::String (i)] = propertiesOf (layer.getLfo (i).getTree());
    }

    return trees;
}

// A layer of many fields away from their defaults.
LayerImage busyLayer()
{
    LayerImage image;
    image.enableLowByte = 0x10;
    image.lowkey = 36;
    image.highkey = 96;
    image.velocity = 0x2B;
    image.blockFlags = 0x35;
    image.moreFlags = 0xBE;
    image.layerFlags = 0x08;
    image.pantable = 4;
    image.asrs[1] = { 1, 2, 1, 30, 40, 50 };
    image.funs[2] = { 2, 3, 4, 5 };
    image.lfos[0] = { 3, 4, 5, 6, 7, 8 };
    image.envelopeControl.attack = { 0x00, 0xD5, 0x2B, 1, 0x80 };
    image.envelopes[0].levels = { 100, 90, 80, 70, 150, 20, 0 };
    image.envelopes[0].times = { 200, 10, 20, 30, 40, 50, 60 };
    image.envelopes[1].looptype = 3;
    image.envelopes[1].loops = 5;
    image.cseg.keymap1 = 12;
    image.cseg.keymap2 = 14;
    image.cseg.algorithm = 5;
    image.cseg.timbreshift = 0xF4;
    image.cseg.csegsflags = 0x20;

    for (int segment = 0; segment < 5; ++segment)
        image.segments[(size_t) segment] = HsegBlock::everyFieldSet (segment == 0 ? 1 : 15 + segment);

    image.fx.flags = 0x07;
    image.fx.aux1 = 0x85;
    image.fx.chain = 33;
    image.name = LayerImage::nameField ("Warm Pad", 12, 0x20);
    return image;
}

class LayerShowTest : public LayerTest
{
};
} // namespace

/* A received layer is only shown: nothing goes to the instrument but the requests the image
   itself makes, and showing leaves every key as the parse stored it. */
TEST_F (LayerShowTest, ShowingAReceivedLayerSendsNothingAndChangesNoKey)
{
    auto layer = makeLayer (1);
    holdRequests();
    const auto bytes = busyLayer().bytes();

    protocolReady = false;
    int pos = 0;
    layer->parseMyObject (ImageView (bytes), pos);
    const auto parsed = treesOf (*layer, program);

    protocolReady = true;
    pumpMessages();

    EXPECT_TRUE (log->messages.empty());
    ASSERT_EQ (requestQueue.size(), 2u);
    EXPECT_EQ (requestQueue[0].type, ObjectType::Keymap);
    EXPECT_EQ (requestQueue[0].number, 12);
    EXPECT_EQ (requestQueue[0].mode, RequestMode::Name);
    EXPECT_EQ (requestQueue[1].type, ObjectType::Algorithm);
    EXPECT_EQ (requestQueue[1].number, 5);
    EXPECT_EQ (requestQueue[1].mode, RequestMode::Dependent);
    EXPECT_TRUE (layer->awaitsKeymapName (1));
    EXPECT_FALSE (layer->awaitsKeymapName (2));
    EXPECT_TRUE (layer->getTree()[algorithmRequested].equalsWithSameType (1));

    const auto shown = treesOf (*layer, program);

    for (const auto& [name, properties] : parsed)
        EXPECT_TRUE (sameValuesAndTypes (properties, shown.at (name))) << name;

    // The controls show what was read.
    EXPECT_EQ (layer->getControls().dial (lowkey)->getDial().getValue(), 36.0);
    EXPECT_EQ (layer->getControls().combo (lowvelocity)->getCombo().getText(), "f");
    EXPECT_EQ (layer->getControls().combo (highvelocity)->getCombo().getText(), "mf");
    EXPECT_TRUE (layer->getControls().toggle (ksr)->getToggleState());
    EXPECT_FALSE (layer->getControls().toggle (sotenuto)->getToggleState());
    EXPECT_EQ (layer->getControls().combo (pantable)->getCombo().getSelectedId(), 5);
    EXPECT_EQ (layer->getControls().dial (keymap1)->getDial().getValue(), 12.0);
    EXPECT_EQ (layer->getControls().dial (fine)->getDial().getValue(), -25.0);
    EXPECT_EQ (layer->getFxSlot (4).getOwnerControls().combo (FxKeys::fxbtypeaux1)->getCombo().getSelectedId(), 2);
    EXPECT_EQ (layer->getControls().dial (keymap1)->getCaption().getText(), "Keymap 1");
    EXPECT_EQ (hex (emitted (*layer)), hex (bytes));
}

TEST_F (LayerShowTest, AFreshLayerHasWrittenOnlyItsStartingValues)
{
    auto layer = makeLayer();
    EXPECT_TRUE (layer->ready);
    EXPECT_FALSE (layer->awaitsKeymapName (1));
    EXPECT_FALSE (layer->awaitsKeymapName (2));
    EXPECT_TRUE (layer->getTree()[stereo].equalsWithSameType (0));
    EXPECT_TRUE (layer->getTree()[algorithmRequested].equalsWithSameType (0));
    EXPECT_EQ (layer->getKeymapNameLabel (1).getText(), "None");
    EXPECT_EQ (layer->getKeymapNameLabel (2).getText(), "None");
    EXPECT_EQ (layer->getCseg().getEditAlgorithmButton().getButtonText(), "Edit Algorithm");
    EXPECT_FALSE (layer->getCseg().getEditAlgorithmButton().isEnabled());
    EXPECT_EQ (layer->getCseg().getAltInputDial()->getDial().getRange(), juce::Range<double> (0.0, 1.0));
    EXPECT_TRUE (program.getNumProperties() == 1) << "the Program's tree holds only what the test put there";
    EXPECT_TRUE (log->messages.empty());
}
