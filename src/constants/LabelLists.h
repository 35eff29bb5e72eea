#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/* The shared label lists that combo boxes are filled from. Built once by the first KConst;
   the PC4 and K2700 namings and the FM operator functions replace some of them later.

   Each label list runs entry by entry beside an id list that gives each item's value: the
   control-source lists beside layerControlSourceIds, globalControlSourceIds, layerFunInputIds
   and globalFunInputIds, twoBlockDspLabels beside currentTwoBlockDspIds, and the other DSP
   lists beside the DSP id list of their name. midiControllerLabels has none: entry 0 is
   "no controller" and entry k + 1 names controller k.

   Controls copy a list when they fill a combo box, so a rebuild reaches only the combo boxes
   filled after it. All of it is used on the message thread only. */

extern std::vector<juce::String> layerControlSourceLabels;
extern std::vector<juce::String> globalControlSourceLabels;
extern std::vector<juce::String> layerFunInputLabels;
extern std::vector<juce::String> globalFunInputLabels;
extern std::vector<juce::String> midiControllerLabels;

extern std::vector<int> currentTwoBlockDspIds;
extern std::vector<juce::String> oneBlockDspLabels;
extern std::vector<juce::String> mixingDspLabels;
extern std::vector<juce::String> twoBlockDspLabels;
extern std::vector<juce::String> balWidDspLabels;
extern std::vector<juce::String> pannerDspLabels;
extern std::vector<juce::String> threeBlockDspLabels;
extern std::vector<juce::String> fourBlockDspLabels;

// Fills all thirteen lists from the default tables.
void buildLabelLists();

// Refill the control-source lists and midiControllerLabels with that model's names; the id
// lists stay, so every source keeps its position.
void buildLabelListsPC4();
void buildLabelListsK2700();

// Offers the FM operator functions in the two-block DSP menu from now on.
void extendTwoBlockDspLists();
