#include "LabelListCases.h"

/* The model rebuilds and the FM extension have no way back but a fresh build, so they run
   in a program of their own; every test starts from the default build. */

namespace
{
struct Model
{
    const char* name;
    void (*rebuild)();
    const std::vector<juce::String>* sourceNames;
    const std::vector<juce::String>* controllerNames;
};

const Model models[] = {
    { "PC4", buildLabelListsPC4, &controlSourceNamesPc4, &midiControllerNamesPc4 },
    { "K2700", buildLabelListsK2700, &controlSourceNamesK2700, &midiControllerNamesK2700 },
};

class ModelLabelListsTest : public ::testing::Test
{
protected:
    void SetUp() override { buildLabelLists(); }
};

void expectFmTwoBlockLists()
{
    ASSERT_EQ (currentTwoBlockDspIds, twoBlockFmDspIds);
    ASSERT_EQ (twoBlockDspLabels.size(), 21u);

    expectLabels ({
        LABEL_CASE (twoBlockDspLabels, 0, "NONE "),
        LABEL_CASE (twoBlockDspLabels, 17, "2POLE ALLPASS"),
        LABEL_CASE (twoBlockDspLabels, 18, "FM OPERATOR"),
        LABEL_CASE (twoBlockDspLabels, 19, "FM SAW OPERATOR"),
        LABEL_CASE (twoBlockDspLabels, 20, "FM TRI OPERATOR"),
    });
}
} // namespace

TEST_F (ModelLabelListsTest, rebuildTwiceGivesTheModelsNamesAtTheSamePositions)
{
    for (const auto& model : models)
    {
        SCOPED_TRACE (model.name);
        model.rebuild();
        model.rebuild();

        expectSourceListSizes();
        expectListsFollow (*model.sourceNames, *model.controllerNames);
    }
}

TEST_F (ModelLabelListsTest, modelNamesReachTheLists)
{
    buildLabelListsPC4();
    expectLabels ({
        LABEL_CASE (layerControlSourceLabels, 3, "3 Knob 8"),
        LABEL_CASE (midiControllerLabels, 4, "Knob 8"),
        LABEL_CASE (layerFunInputLabels, 124, "-ON"),
        LABEL_CASE (globalFunInputLabels, 98, "-ON"),
    });

    buildLabelListsK2700();
    expectLabels ({
        LABEL_CASE (midiControllerLabels, 22, "Ribbon Section 1"),
        LABEL_CASE (layerControlSourceLabels, 16, "16 Pad 1"),
        LABEL_CASE (midiControllerLabels, 128, "MIDI 127"),
    });
}

TEST_F (ModelLabelListsTest, extensionTwiceOffersTheFmOperatorsOnce)
{
    extendTwoBlockDspLists();
    extendTwoBlockDspLists();

    expectFmTwoBlockLists();
    EXPECT_EQ (oneBlockDspLabels.size(), 20u);
}

TEST_F (ModelLabelListsTest, rebuildsAndExtensionLeaveEachOthersListsAlone)
{
    extendTwoBlockDspLists();
    buildLabelListsK2700();
    expectFmTwoBlockLists();

    buildLabelListsPC4();
    extendTwoBlockDspLists();
    expectListsFollow (controlSourceNamesPc4, midiControllerNamesPc4);
}
