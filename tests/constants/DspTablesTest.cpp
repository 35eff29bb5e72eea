#include "TableCases.h"

#include "constants/Tables.h"

#include <map>

namespace
{
struct DspMenu
{
    const char* name;
    const std::vector<int>* ids;
};

// twoBlockFmDspIds repeats twoBlockDspIds, so it is not among the menus that must not overlap.
const DspMenu dspMenus[] = {
    { "oneBlockDspIds", &oneBlockDspIds },
    { "mixingDspIds", &mixingDspIds },
    { "twoBlockDspIds", &twoBlockDspIds },
    { "balWidDspIds", &balWidDspIds },
    { "pannerDspIds", &pannerDspIds },
    { "threeBlockDspIds", &threeBlockDspIds },
    { "fourBlockDspIds", &fourBlockDspIds },
};
} // namespace

TEST (DspTables, haveTheirSizes)
{
    expectSizes ({
        SIZE_CASE (dspFunctionNames, 121),
        SIZE_CASE (oneBlockDspIds, 20),
        SIZE_CASE (mixingDspIds, 6),
        SIZE_CASE (noDspFunctionLabels, 1),
        SIZE_CASE (twoBlockDspIds, 18),
        SIZE_CASE (twoBlockFmDspIds, 21),
        SIZE_CASE (balWidDspIds, 2),
        SIZE_CASE (pannerDspIds, 2),
        SIZE_CASE (threeBlockDspIds, 5),
        SIZE_CASE (fourBlockDspIds, 11),
    });
}

TEST (DspTables, nameFunctionsAsTheInstrumentDoes)
{
    expectLabels ({
        LABEL_CASE (dspFunctionNames, 0, "NONE "),
        LABEL_CASE (dspFunctionNames, 1, "AMP"),
        LABEL_CASE (dspFunctionNames, 5, "5"),
        LABEL_CASE (dspFunctionNames, 14, "14"),
        LABEL_CASE (dspFunctionNames, 15, "LOPASS"),
        LABEL_CASE (dspFunctionNames, 60, "NONE60"),
        LABEL_CASE (dspFunctionNames, 66, "SINE+ "),
        LABEL_CASE (dspFunctionNames, 79, "+GAIN "),
        LABEL_CASE (dspFunctionNames, 91, "91"),
        LABEL_CASE (dspFunctionNames, 111, "SYNC SQUARE(master)>>"),
        LABEL_CASE (dspFunctionNames, 112, ">>SYNC SQUARE(slave)"),
        LABEL_CASE (dspFunctionNames, 115, "SINE+"),
        LABEL_CASE (dspFunctionNames, 118, "118"),
        LABEL_CASE (dspFunctionNames, 120, "FM TRI OPERATOR"),
        LABEL_CASE (noDspFunctionLabels, 0, "NONE"),
    });
}

TEST (DspTables, fmListIsTheTwoBlockListWithTheOperators)
{
    auto expected = twoBlockDspIds;
    expected.insert (expected.end(), { 114, 119, 120 });

    EXPECT_EQ (twoBlockFmDspIds, expected);
}

TEST (DspTables, menusShareOnlyNoneAndOfferOnlyNamedFunctions)
{
    std::map<int, int> menusOffering;

    for (const auto& menu : dspMenus)
    {
        SCOPED_TRACE (menu.name);
        EXPECT_EQ (menu.ids->front(), 0);

        for (int id : *menu.ids)
        {
            ASSERT_TRUE (id >= 0 && id < static_cast<int> (dspFunctionNames.size())) << id;
            ++menusOffering[id];

            // A function named by its number is one the instrument does not offer.
            EXPECT_FALSE (dspFunctionNames[static_cast<size_t> (id)].containsOnly ("0123456789")) << id;
        }
    }

    for (const auto& [id, count] : menusOffering)
        EXPECT_EQ (count, id == 0 ? 7 : 1) << id;

    for (int unoffered : { 1, 60, 61 })
        EXPECT_EQ (menusOffering.count (unoffered), 0u) << unoffered;
}
