#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/* The shared label lists that combo boxes are filled from. Built once by the first KConst;
   the PC4 and K2700 namings and the FM operator functions replace some of them later. */

void buildLabelLists();
void buildLabelListsPC4();
void buildLabelListsK2700();
void extendTwoBlockDspLists();
