#include "TableCases.h"

#include "constants/Tables.h"

TEST (ControlSourceTables, haveTheirSizes)
{
    expectSizes ({
        SIZE_CASE (controlSourceNames, 256),
        SIZE_CASE (controlSourceNamesPc4, 256),
        SIZE_CASE (controlSourceNamesK2700, 256),
        SIZE_CASE (midiControllerNames, 130),
        SIZE_CASE (midiControllerNamesPc4, 130),
        SIZE_CASE (midiControllerNamesK2700, 130),
        SIZE_CASE (layerControlSourceIds, 133),
        SIZE_CASE (globalControlSourceIds, 106),
        SIZE_CASE (layerFunInputIds, 252),
        SIZE_CASE (globalFunInputIds, 226),
    });
}

TEST (ControlSourceTables, nameTheEndsAndJoinsOfEveryRun)
{
    expectLabels ({
        // Controller sources: named, or "MIDI" with two digits.
        LABEL_CASE (controlSourceNames, 0, "Off"),
        LABEL_CASE (controlSourceNames, 1, "1 Mod Wheel"),
        LABEL_CASE (controlSourceNames, 2, "2 Breath"),
        LABEL_CASE (controlSourceNames, 3, "3 MIDI 03"),
        LABEL_CASE (controlSourceNames, 9, "9 MIDI 09"),
        LABEL_CASE (controlSourceNames, 10, "10 MIDI 10"),
        LABEL_CASE (controlSourceNames, 21, "21 Ribbon Section 1"),
        LABEL_CASE (controlSourceNames, 22, "22 Slider 3"),
        LABEL_CASE (controlSourceNames, 28, "28 Slider 9"),
        LABEL_CASE (controlSourceNames, 31, "31 MIDI 31"),
        LABEL_CASE (controlSourceNames, 64, "64 Sw. Pedal 1a"),
        LABEL_CASE (controlSourceNames, 65, "65 MIDI 65"),
        LABEL_CASE (controlSourceNames, 69, "69 Switch 4"),
        LABEL_CASE (controlSourceNames, 80, "80 Switch 1"),
        LABEL_CASE (controlSourceNames, 83, "83 Switch 4"),
        LABEL_CASE (controlSourceNames, 84, "84 MIDI 84"),
        LABEL_CASE (controlSourceNames, 85, "85 Switch 5"),
        LABEL_CASE (controlSourceNames, 87, "87 Switch 7"),
        LABEL_CASE (controlSourceNames, 91, "91 FX Depth"),
        LABEL_CASE (controlSourceNames, 95, "95 MIDI 95"),
        // Channel and note sources, with the names that stand twice.
        LABEL_CASE (controlSourceNames, 32, "Chan St"),
        LABEL_CASE (controlSourceNames, 38, "ASR2"),
        LABEL_CASE (controlSourceNames, 42, "FUN4"),
        LABEL_CASE (controlSourceNames, 43, "Vol  Ctl"),
        LABEL_CASE (controlSourceNames, 63, "GRand2"),
        LABEL_CASE (controlSourceNames, 96, "Note St"),
        LABEL_CASE (controlSourceNames, 111, "ASR2"),
        LABEL_CASE (controlSourceNames, 113, "FUN2"),
        LABEL_CASE (controlSourceNames, 116, "LFO2"),
        LABEL_CASE (controlSourceNames, 117, "Data+Mpr"),
        LABEL_CASE (controlSourceNames, 119, "FUN4"),
        LABEL_CASE (controlSourceNames, 127, "ON"),
        LABEL_CASE (controlSourceNames, 128, "OFF"),
        LABEL_CASE (controlSourceNames, 132, "GHiKey"),
        // Constants, finer near zero and near one.
        LABEL_CASE (controlSourceNames, 133, "-0.99"),
        LABEL_CASE (controlSourceNames, 142, "-0.90"),
        LABEL_CASE (controlSourceNames, 143, "-0.88"),
        LABEL_CASE (controlSourceNames, 182, "-0.10"),
        LABEL_CASE (controlSourceNames, 183, "-0.09"),
        LABEL_CASE (controlSourceNames, 191, "-0.01"),
        LABEL_CASE (controlSourceNames, 192, "Off"),
        LABEL_CASE (controlSourceNames, 193, "0.01"),
        LABEL_CASE (controlSourceNames, 202, "0.10"),
        LABEL_CASE (controlSourceNames, 203, "0.12"),
        LABEL_CASE (controlSourceNames, 242, "0.90"),
        LABEL_CASE (controlSourceNames, 243, "0.91"),
        LABEL_CASE (controlSourceNames, 251, "0.99"),
        LABEL_CASE (controlSourceNames, 252, "Roll Off"),
        LABEL_CASE (controlSourceNames, 255, "67SwPdl+1ModWhl"),
        // Entry k + 1 names controller k; several control-source names are plain here.
        LABEL_CASE (midiControllerNames, 0, "None"),
        LABEL_CASE (midiControllerNames, 1, "MIDI 0"),
        LABEL_CASE (midiControllerNames, 2, "Mod Wheel"),
        LABEL_CASE (midiControllerNames, 3, "MIDI 2"),
        LABEL_CASE (midiControllerNames, 4, "MIDI 3"),
        LABEL_CASE (midiControllerNames, 22, "MIDI 21"),
        LABEL_CASE (midiControllerNames, 23, "Slider 3"),
        LABEL_CASE (midiControllerNames, 29, "Slider 9"),
        LABEL_CASE (midiControllerNames, 70, "MIDI 69"),
        LABEL_CASE (midiControllerNames, 84, "Switch 4"),
        LABEL_CASE (midiControllerNames, 92, "MIDI 91"),
        LABEL_CASE (midiControllerNames, 128, "MIDI 127"),
        LABEL_CASE (midiControllerNames, 129, "None 128"),
        // The model namings.
        LABEL_CASE (controlSourceNamesPc4, 3, "3 Knob 8"),
        LABEL_CASE (controlSourceNamesPc4, 16, "16 MIDI 16"),
        LABEL_CASE (controlSourceNamesPc4, 79, "79 Knob4"),
        LABEL_CASE (controlSourceNamesK2700, 16, "16 Pad 1"),
        LABEL_CASE (controlSourceNamesK2700, 74, "74 Pad 3"),
        LABEL_CASE (controlSourceNamesK2700, 77, "77 Pad 6"),
        LABEL_CASE (controlSourceNamesK2700, 95, "95 Pad 9"),
        LABEL_CASE (controlSourceNamesK2700, 102, "PPress"),
        LABEL_CASE (midiControllerNamesPc4, 4, "Knob 8"),
        LABEL_CASE (midiControllerNamesPc4, 80, "Knob4"),
        LABEL_CASE (midiControllerNamesK2700, 22, "Ribbon Section 1"),
        LABEL_CASE (midiControllerNamesK2700, 103, "Pad 10"),
        LABEL_CASE (midiControllerNamesK2700, 109, "Pad 16"),
    });
}

TEST (ControlSourceTables, modelNamingsDifferOnlyWhereTheModelNamesAControl)
{
    const std::set<int> pc4Controllers { 3, 9, 14, 17, 18, 30, 71, 72, 73, 79 };
    const std::set<int> k2700Controllers { 3, 9, 14, 16, 17, 18, 21, 30, 71, 72, 73, 74, 75, 76, 77, 79, 92, 94, 95, 102, 103, 104, 105, 106, 107, 108 };

    // Source 21 is already "Ribbon Section 1", and sources 102 to 108 are no controllers.
    std::set<int> k2700Sources (k2700Controllers);

    for (int notChanged : { 21, 102, 103, 104, 105, 106, 107, 108 })
        k2700Sources.erase (notChanged);

    const auto entriesOf = [] (const std::set<int>& controllers)
    {
        std::set<int> entries;

        for (int c : controllers)
            entries.insert (c + 1);

        return entries;
    };

    EXPECT_EQ (differingEntries (controlSourceNames, controlSourceNamesPc4), pc4Controllers);
    EXPECT_EQ (differingEntries (controlSourceNames, controlSourceNamesK2700), k2700Sources);
    EXPECT_EQ (differingEntries (midiControllerNames, midiControllerNamesPc4), entriesOf (pc4Controllers));
    EXPECT_EQ (differingEntries (midiControllerNames, midiControllerNamesK2700), entriesOf (k2700Controllers));
}

namespace
{
struct SourceMenu
{
    const char* name;
    const std::vector<int>* ids;
    int positionOfOff;      // where source 128 stands, -1 when not offered
    bool offersNoteSources; // all of 96 to 127, not only the few a program level can use
    bool offersConstants;   // 133 to 251
};

const SourceMenu sourceMenus[] = {
    { "layerControlSourceIds", &layerControlSourceIds, 124, true, false },
    { "globalControlSourceIds", &globalControlSourceIds, -1, false, false },
    { "layerFunInputIds", &layerFunInputIds, 124, true, true },
    { "globalFunInputIds", &globalFunInputIds, 98, false, true },
};

bool offers (const std::vector<int>& ids, int source) { return positionOf (ids, source) >= 0; }
} // namespace

TEST (ControlSourceTables, sourceMenusOfferEachSourceOnceInMenuOrder)
{
    for (const auto& menu : sourceMenus)
    {
        SCOPED_TRACE (menu.name);
        const auto& ids = *menu.ids;

        EXPECT_EQ (std::set<int> (ids.begin(), ids.end()).size(), ids.size());
        EXPECT_EQ (ids.front(), 0);
        EXPECT_EQ (positionOf (ids, 128), menu.positionOfOff);

        // The common head: controllers 0 to 31, 64 to 95, then the channel sources from 32.
        EXPECT_EQ (ids[31], 31);
        EXPECT_EQ (ids[32], 64);
        EXPECT_EQ (ids[63], 95);
        EXPECT_EQ (ids[64], 32);
        EXPECT_EQ (ids[69], 37);
        EXPECT_EQ (ids[70], 41);
        EXPECT_EQ (ids[71], 43);
        EXPECT_EQ (ids[91], 63);

        for (int never : { 38, 39, 40, 42 })
            EXPECT_FALSE (offers (ids, never)) << never;

        for (int source = 96; source <= 127; ++source)
        {
            const bool programLevel = source == 111 || source == 113 || source == 116 || source == 117 || source == 119 || source == 127;
            EXPECT_EQ (offers (ids, source), menu.offersNoteSources || programLevel) << source;
        }

        for (int source = 133; source <= 251; ++source)
            EXPECT_EQ (offers (ids, source), menu.offersConstants) << source;

        EXPECT_EQ (ids.back(), 255);
    }
}
