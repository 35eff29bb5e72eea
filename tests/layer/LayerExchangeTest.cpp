#include "AlgorithmPayloadBuilder.h"
#include "LayerTestSupport.h"
#include "support/MainComponentStandIn.h"
#include "support/ModelExchange.h"

#include "constants/LabelLists.h"
#include "layer/LayerKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
// The Program's part: a keymap name goes to every layer, which shows it where it asked for
// that number, an Algorithm to the first layer that asked for its number.
class ProgramStandIn : public TestObject
{
public:
    ProgramStandIn()
        : TestObject (ObjectType::Program) {}

    void setDepName (juce::String name) override
    {
        if (const auto* answered = awaitedRequest())
            for (auto* layer : layers)
                layer->setBlockDepName (*answered, name);
    }

    void parseMyObject (const ImageView& image, int& pos) override
    {
        if (const auto* answered = awaitedRequest())
        {
            for (auto* layer : layers)
            {
                if (layer->awaitsAlgorithm (answered->number))
                {
                    layer->algorithmArrived (answered->number, image);
                    break;
                }
            }
        }

        pos = static_cast<int> (image.getSize());
    }

    std::vector<Layer*> layers;
};

class LayerExchange : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        cable.connect();
        receiver.sendIdentityRequest();
        cable.exchange();
        model.clearRecords();
    }

    std::unique_ptr<Layer> makeRoutedLayer (int layerIndex)
    {
        auto layer = std::make_unique<Layer> (layerIndex, &program);
        layer->setRequester (&programStandIn);
        programStandIn.layers.push_back (layer.get());
        return layer;
    }

    InstrumentModel model;
    MainComponentStandIn receiver;
    ModelExchange cable { model, receiver, log };
    ProgramStandIn programStandIn;
};
} // namespace

/* Two received layers ask for their keymaps' names and their Algorithms; the instrument
   answers, the Program hands each reply to the layer that waits for it. */
TEST_F (LayerExchange, KeymapNamesAndAlgorithmsReachTheLayersThatAskedForThem)
{
    AlgorithmPayload twoBlocks;
    twoBlocks.blockCodes = { 1, 3, 1, 1, 1 };
    model.storeObject (ObjectType::Keymap, 12, "Grand Piano", std::vector<juce::uint8> (8, 0));
    model.storeObject (ObjectType::Algorithm, 5, "Alg 5", twoBlocks.build().get());
    model.storeObject (ObjectType::Algorithm, 6, "Alg 6", AlgorithmPayload().build().get());

    auto first = makeRoutedLayer (0);
    auto second = makeRoutedLayer (1);
    LayerImage image;
    image.cseg.keymap1 = 12;
    image.cseg.algorithm = 5;
    image.segments[1].dspId = 2;
    image.segments[2].dspId = 2;
    receive (*first, image);
    image.cseg.keymap1 = 99; // the instrument has none
    image.cseg.algorithm = 6;
    image.segments[1].dspId = 15;
    receive (*second, image);

    protocolReady = false;
    cable.exchange();

    EXPECT_TRUE (requestLineIdle);
    EXPECT_TRUE (protocolReady);
    EXPECT_EQ (first->getKeymapNameLabel (1).getText(), "Grand Piano");
    EXPECT_EQ (second->getKeymapNameLabel (1).getText(), "Not found");
    EXPECT_FALSE (first->awaitsKeymapName (1) || second->awaitsKeymapName (1));

    for (auto* layer : { first.get(), second.get() })
        EXPECT_EQ (layer->getTree()[LayerKeys::algorithmRequested], juce::var (0));

    // Each layer's selectors offer what its own wiring allows.
    auto& firstSelector = first->getDspSelector (1).getCombo();
    EXPECT_TRUE (first->getDspSelector (1).isVisible());
    EXPECT_FALSE (first->getDspSelector (2).isVisible());
    ASSERT_EQ (firstSelector.getNumItems(), static_cast<int> (twoBlockDspLabels.size()));
    EXPECT_EQ (firstSelector.getItemText (1), twoBlockDspLabels[1]);
    EXPECT_EQ (firstSelector.getSelectedId(), 3);

    auto& secondSelector = second->getDspSelector (1).getCombo();
    ASSERT_EQ (secondSelector.getNumItems(), static_cast<int> (oneBlockDspLabels.size()));
    EXPECT_EQ (secondSelector.getText(), oneBlockDspLabels[1]);
    EXPECT_TRUE (second->getDspSelector (2).isVisible());

    // Nothing was sent live while the layers were received and their replies shown.
    EXPECT_TRUE (model.getLiveEdits().empty());
}
