#include "LabelLists.h"

#include "Tables.h"

#include <algorithm>

std::vector<juce::String> layerControlSourceLabels;
std::vector<juce::String> globalControlSourceLabels;
std::vector<juce::String> layerFunInputLabels;
std::vector<juce::String> globalFunInputLabels;
std::vector<juce::String> midiControllerLabels;

std::vector<int> currentTwoBlockDspIds;
std::vector<juce::String> oneBlockDspLabels;
std::vector<juce::String> mixingDspLabels;
std::vector<juce::String> twoBlockDspLabels;
std::vector<juce::String> balWidDspLabels;
std::vector<juce::String> pannerDspLabels;
std::vector<juce::String> threeBlockDspLabels;
std::vector<juce::String> fourBlockDspLabels;

namespace
{
// The source the control-source menus call "OFF"; as a FUN input it is the "on" constant.
constexpr int offSource = 128;

void fillLabels (std::vector<juce::String>& labels, const std::vector<juce::String>& names, const std::vector<int>& ids)
{
    labels.clear();

    for (int id : ids)
    {
        jassert (id >= 0 && static_cast<size_t> (id) < names.size());
        labels.push_back (names[static_cast<size_t> (id)]);
    }
}

void fillFunInputLabels (std::vector<juce::String>& labels, const std::vector<juce::String>& names, const std::vector<int>& ids)
{
    fillLabels (labels, names, ids);

    const auto offEntry = std::find (ids.begin(), ids.end(), offSource);

    if (offEntry != ids.end())
        labels[static_cast<size_t> (offEntry - ids.begin())] = "-ON";
}

void fillControlSourceLists (const std::vector<juce::String>& sourceNames, const std::vector<juce::String>& controllerNames)
{
    fillLabels (layerControlSourceLabels, sourceNames, layerControlSourceIds);
    fillLabels (globalControlSourceLabels, sourceNames, globalControlSourceIds);
    fillFunInputLabels (layerFunInputLabels, sourceNames, layerFunInputIds);
    fillFunInputLabels (globalFunInputLabels, sourceNames, globalFunInputIds);

    // The last controller name stands for no controller there is, so no menu offers it.
    midiControllerLabels.assign (controllerNames.begin(), controllerNames.end() - 1);
}

void fillTwoBlockDspLists (const std::vector<int>& ids)
{
    currentTwoBlockDspIds = ids;
    fillLabels (twoBlockDspLabels, dspFunctionNames, currentTwoBlockDspIds);
}
} // namespace

void buildLabelLists()
{
    fillControlSourceLists (controlSourceNames, midiControllerNames);

    fillLabels (oneBlockDspLabels, dspFunctionNames, oneBlockDspIds);
    fillLabels (mixingDspLabels, dspFunctionNames, mixingDspIds);
    fillTwoBlockDspLists (twoBlockDspIds);
    fillLabels (balWidDspLabels, dspFunctionNames, balWidDspIds);
    fillLabels (pannerDspLabels, dspFunctionNames, pannerDspIds);
    fillLabels (threeBlockDspLabels, dspFunctionNames, threeBlockDspIds);
    fillLabels (fourBlockDspLabels, dspFunctionNames, fourBlockDspIds);
}

void buildLabelListsPC4()
{
    fillControlSourceLists (controlSourceNamesPc4, midiControllerNamesPc4);
}

void buildLabelListsK2700()
{
    fillControlSourceLists (controlSourceNamesK2700, midiControllerNamesK2700);
}

void extendTwoBlockDspLists()
{
    fillTwoBlockDspLists (twoBlockFmDspIds);
}
