#include "TableCases.h"

#include "constants/Tables.h"

#include <algorithm>

TEST (ChoiceTables, haveTheirSizes)
{
    expectSizes ({
        SIZE_CASE (kb3ExpPedalLabels, 4),
        SIZE_CASE (kb3LeakModeLabels, 6),
        SIZE_CASE (kb3OrganMapLabels, 4),
        SIZE_CASE (kb3WheelVolMapLabels, 4),
        SIZE_CASE (kb3PercDrawbarLabels, 10),
        SIZE_CASE (kb3DrawbarFootageLabels, 9),
        SIZE_CASE (programCategoryNames, 14),
        SIZE_CASE (programSubcategoryNames, 14),
        SIZE_CASE (padsControlLabels, 4),
        SIZE_CASE (padsChannelLabels, 18),
        SIZE_CASE (midiValueLabels, 129),
        SIZE_CASE (altInputLabels, 33),
        SIZE_CASE (velocityLevelLabels, 8),
        SIZE_CASE (bendModeLabels, 3),
        SIZE_CASE (layerTriggerLabels, 4),
        SIZE_CASE (altMethodLabels, 2),
        SIZE_CASE (playbackModeLabels, 4),
        SIZE_CASE (playbackModeValues, 4),
        SIZE_CASE (sustainPedalLabels, 4),
        SIZE_CASE (sustainPedalValues, 4),
        SIZE_CASE (senseLabels, 2),
        SIZE_CASE (panTableNames, 10),
        SIZE_CASE (panTableIds, 10),
        SIZE_CASE (drumRemapLabels, 3),
        SIZE_CASE (exclusiveZoneNames, 13),
        SIZE_CASE (pitchClassNames, 12),
        SIZE_CASE (outPanModeLabels, 2),
        SIZE_CASE (layerPanModeLabels, 4),
        SIZE_CASE (asrModeLabels, 3),
        SIZE_CASE (envModeLabels, 2),
        SIZE_CASE (envLoopTypeLabels, 7),
        SIZE_CASE (envLoopTypeValues, 7),
        SIZE_CASE (envLoopCountLabels, 32),
        SIZE_CASE (funFunctionNames, 53),
        SIZE_CASE (funFunctionIds, 53),
        SIZE_CASE (lfoPhaseLabels, 4),
        SIZE_CASE (lfoShapeNames, 45),
        SIZE_CASE (lfoShapeIds, 45),
        SIZE_CASE (dspPadLabels, 4),
        SIZE_CASE (dspWidePadLabels, 4),
        SIZE_CASE (oscKeySyncLabels, 2),
        SIZE_CASE (layerFxModeLabels, 3),
    });

    for (const auto& row : programSubcategoryNames)
        EXPECT_EQ (row.size(), 8u);
}

TEST (ChoiceTables, countedRunsAndOdditiesReadAsTheInstrumentShowsThem)
{
    expectLabels ({
        LABEL_CASE (kb3PercDrawbarLabels, 0, "None"),
        LABEL_CASE (kb3PercDrawbarLabels, 1, "Drawbar 1"),
        LABEL_CASE (kb3PercDrawbarLabels, 9, "Drawbar 9"),
        LABEL_CASE (padsChannelLabels, 1, "Auto"),
        LABEL_CASE (padsChannelLabels, 2, "1"),
        LABEL_CASE (padsChannelLabels, 17, "16"),
        LABEL_CASE (midiValueLabels, 0, "None"),
        LABEL_CASE (midiValueLabels, 1, "0"),
        LABEL_CASE (midiValueLabels, 128, "127"),
        LABEL_CASE (altInputLabels, 0, "None"),
        LABEL_CASE (altInputLabels, 1, "Layer 1"),
        LABEL_CASE (altInputLabels, 32, "Layer 32"),
        LABEL_CASE (envLoopCountLabels, 0, "Infinite"),
        LABEL_CASE (envLoopCountLabels, 1, "1x"),
        LABEL_CASE (envLoopCountLabels, 31, "31x"),
        LABEL_CASE (exclusiveZoneNames, 6, "DrumExcl6"),
        LABEL_CASE (exclusiveZoneNames, 7, "DrumExcl8"),
        LABEL_CASE (exclusiveZoneNames, 11, "DrumExcl09"),
        LABEL_CASE (exclusiveZoneNames, 12, "DrumExcl10"),
        LABEL_CASE (funFunctionNames, 0, "None"),
        LABEL_CASE (funFunctionNames, 52, "a*(1-b)"),
        LABEL_CASE (lfoShapeNames, 0, "None"),
        LABEL_CASE (lfoShapeNames, 44, "12 Step"),
        LABEL_CASE (layerFxModeLabels, 2, "Use Another Layer's FX"),
    });
}

TEST (ChoiceTables, eachItemStandsForItsInstrumentValue)
{
    struct Case
    {
        const char* tableName;
        const std::vector<juce::String>* labels;
        const std::vector<int>* values;
        const char* label;
        int value;
    };

    const Case cases[] = {
        { "playbackMode", &playbackModeLabels, &playbackModeValues, "Noise", 6 },
        { "sustainPedal", &sustainPedalLabels, &sustainPedalValues, "Off", 66 },
        { "sustainPedal", &sustainPedalLabels, &sustainPedalValues, "On2", 64 },
        { "sustainPedal", &sustainPedalLabels, &sustainPedalValues, "On3", 4 },
        { "panTable", &panTableNames, &panTableIds, "Drmpan01", 1 },
        { "panTable", &panTableNames, &panTableIds, "Pnopan40", 4 },
        { "panTable", &panTableNames, &panTableIds, "DrumPan03", 11 },
        { "envLoopType", &envLoopTypeLabels, &envLoopTypeValues, "Seg3Fw", 3 },
        { "envLoopType", &envLoopTypeLabels, &envLoopTypeValues, "Seg1Bid", 5 },
        { "funFunction", &funFunctionNames, &funFunctionIds, "(a+2b)/3", 6 },
        { "funFunction", &funFunctionNames, &funFunctionIds, "a*b", 9 },
        { "funFunction", &funFunctionNames, &funFunctionIds, "Sample B On A", 61 },
        { "funFunction", &funFunctionNames, &funFunctionIds, "a*(1-b)", 70 },
        { "lfoShape", &lfoShapeNames, &lfoShapeIds, "Smp+Hold", 29 },
        { "lfoShape", &lfoShapeNames, &lfoShapeIds, "3 Step", 40 },
        { "lfoShape", &lfoShapeNames, &lfoShapeIds, "+8 Step", 51 },
        { "lfoShape", &lfoShapeNames, &lfoShapeIds, "10 Step", 54 },
        { "lfoShape", &lfoShapeNames, &lfoShapeIds, "12 Step", 58 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.tableName) + " " + c.label);
        const auto found = std::find (c.labels->begin(), c.labels->end(), juce::String (c.label));
        ASSERT_NE (found, c.labels->end());
        EXPECT_EQ ((*c.values)[static_cast<size_t> (found - c.labels->begin())], c.value);
    }
}

TEST (ChoiceTables, unnamedSubcategorySlotsReadAsTheirNumber)
{
    const std::vector<juce::String> organ { "0", "Tone Wheel (KB3)", "Italian Combo", "British Combo", "Pipe", "5", "6", "7" };
    const std::vector<juce::String> unnamed { "0", "1", "2", "3", "4", "5", "6", "7" };

    EXPECT_EQ (programSubcategoryNames[4], organ);

    for (size_t category : { 0u, 6u, 8u, 10u })
        EXPECT_EQ (programSubcategoryNames[category], unnamed) << category;

    for (const auto& row : programSubcategoryNames)
        EXPECT_EQ (row[0], juce::String ("0"));

    expectLabels ({
        LABEL_CASE (programSubcategoryNames[1], 3, "Triple Strike"),
        LABEL_CASE (programSubcategoryNames[1], 4, "4"),
        LABEL_CASE (programSubcategoryNames[2], 1, "Tine EP77"),
        LABEL_CASE (programSubcategoryNames[2], 2, "Tine EP77"),
        LABEL_CASE (programSubcategoryNames[2], 3, "Reed EP"),
        LABEL_CASE (programSubcategoryNames[11], 2, "Bass"),
        LABEL_CASE (programSubcategoryNames[13], 1, "Tape Voices"),
        LABEL_CASE (programSubcategoryNames[13], 7, "7"),
    });
}
