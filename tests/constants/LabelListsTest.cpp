#include "LabelListCases.h"

namespace
{
// Run twice, as a second build must not append to the first.
class LabelListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        buildLabelLists();
        buildLabelLists();
    }
};

std::vector<juce::String> namesOf (const std::vector<int>& ids)
{
    std::vector<juce::String> names;

    for (int id : ids)
        names.push_back (dspFunctionNames[static_cast<size_t> (id)]);

    return names;
}
} // namespace

TEST_F (LabelListsTest, haveTheirCounts)
{
    expectSourceListSizes();
    expectSizes ({
        SIZE_CASE (currentTwoBlockDspIds, 18),
        SIZE_CASE (oneBlockDspLabels, 20),
        SIZE_CASE (mixingDspLabels, 6),
        SIZE_CASE (twoBlockDspLabels, 18),
        SIZE_CASE (balWidDspLabels, 2),
        SIZE_CASE (pannerDspLabels, 2),
        SIZE_CASE (threeBlockDspLabels, 5),
        SIZE_CASE (fourBlockDspLabels, 11),
    });
}

TEST_F (LabelListsTest, controlSourceListsNameTheirIdsInTheDefaultNaming)
{
    expectListsFollow (controlSourceNames, midiControllerNames);

    expectLabels ({
        LABEL_CASE (layerControlSourceLabels, 124, "OFF"),
        LABEL_CASE (layerFunInputLabels, 124, "-ON"),
        LABEL_CASE (globalFunInputLabels, 98, "-ON"),
        LABEL_CASE (midiControllerLabels, 0, "None"),
        LABEL_CASE (midiControllerLabels, 128, "MIDI 127"),
    });
}

TEST_F (LabelListsTest, dspListsNameTheirIds)
{
    EXPECT_EQ (currentTwoBlockDspIds, twoBlockDspIds);
    EXPECT_EQ (twoBlockDspLabels, namesOf (twoBlockDspIds));
    EXPECT_EQ (oneBlockDspLabels, namesOf (oneBlockDspIds));
    EXPECT_EQ (balWidDspLabels, namesOf (balWidDspIds));
    EXPECT_EQ (pannerDspLabels, namesOf (pannerDspIds));
    EXPECT_EQ (threeBlockDspLabels, namesOf (threeBlockDspIds));
    EXPECT_EQ (fourBlockDspLabels, namesOf (fourBlockDspIds));

    // The blanks that tell the instrument's names apart stay.
    const std::vector<juce::String> mixing { "NONE ", "XFADE", "MIX", "MIX-", "+GAIN ", "xGAIN" };
    EXPECT_EQ (mixingDspLabels, mixing);
}
