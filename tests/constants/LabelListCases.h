#pragma once

#include "TableCases.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"

/* What every build of the control-source lists must give, whichever naming it reads. */

struct SourceList
{
    const char* name;
    const std::vector<juce::String>* labels;
    const std::vector<int>* ids;
    int onEntry; // where a FUN input reads source 128 as "-ON", -1 for the plain menus
};

inline const SourceList sourceLists[] = {
    { "layerControlSourceLabels", &layerControlSourceLabels, &layerControlSourceIds, -1 },
    { "globalControlSourceLabels", &globalControlSourceLabels, &globalControlSourceIds, -1 },
    { "layerFunInputLabels", &layerFunInputLabels, &layerFunInputIds, 124 },
    { "globalFunInputLabels", &globalFunInputLabels, &globalFunInputIds, 98 },
};

// Entry for entry the naming's name of the id beside it, except for the "-ON" entries; and
// the controller list is the naming's controllers without its last entry.
inline void expectListsFollow (const std::vector<juce::String>& sourceNames, const std::vector<juce::String>& controllerNames)
{
    for (const auto& list : sourceLists)
    {
        SCOPED_TRACE (list.name);
        ASSERT_EQ (list.labels->size(), list.ids->size());

        for (size_t i = 0; i < list.ids->size(); ++i)
        {
            const auto expected = static_cast<int> (i) == list.onEntry ? juce::String ("-ON") : sourceNames[static_cast<size_t> ((*list.ids)[i])];
            EXPECT_EQ ((*list.labels)[i], expected) << i;
        }
    }

    EXPECT_EQ (midiControllerLabels, std::vector<juce::String> (controllerNames.begin(), controllerNames.end() - 1));
}

inline void expectSourceListSizes()
{
    expectSizes ({
        SIZE_CASE (layerControlSourceLabels, 133),
        SIZE_CASE (globalControlSourceLabels, 106),
        SIZE_CASE (layerFunInputLabels, 252),
        SIZE_CASE (globalFunInputLabels, 226),
        SIZE_CASE (midiControllerLabels, 129),
    });
}
