#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/* The value-label tables every editor shows its values through. Each is built during static
   initialisation and never changes.

   Every table carries its size: controls index them with values that come from the
   instrument, so a control must check the index against size() before reading an entry.
   An id or value table pairs entry by entry with the label table it is named after. */

// Control sources and MIDI controllers -------------------------------------------------------

// Indexed by source number 0 to 255, in the default, PC4 and K2700 namings.
extern const std::vector<juce::String> controlSourceNames;
extern const std::vector<juce::String> controlSourceNamesPc4;
extern const std::vector<juce::String> controlSourceNamesK2700;

// Entry 0 is "no controller", entry k + 1 names controller k; the last entry is offered nowhere.
extern const std::vector<juce::String> midiControllerNames;
extern const std::vector<juce::String> midiControllerNamesPc4;
extern const std::vector<juce::String> midiControllerNamesK2700;

// The sources each kind of modulation menu offers, in menu order.
extern const std::vector<int> layerControlSourceIds;
extern const std::vector<int> globalControlSourceIds;
extern const std::vector<int> layerFunInputIds;
extern const std::vector<int> globalFunInputIds;

// DSP functions ----------------------------------------------------------------------------

// Indexed by DSP function id 0 to 120.
extern const std::vector<juce::String> dspFunctionNames;

// The ids a DSP-function menu offers, per kind of block group, in menu order.
extern const std::vector<int> oneBlockDspIds;
extern const std::vector<int> mixingDspIds;
extern const std::vector<int> twoBlockDspIds;
extern const std::vector<int> twoBlockFmDspIds;
extern const std::vector<int> balWidDspIds;
extern const std::vector<int> pannerDspIds;
extern const std::vector<int> threeBlockDspIds;
extern const std::vector<int> fourBlockDspIds;

// The items of a DSP-function combo box that has nothing to choose.
extern const std::vector<juce::String> noDspFunctionLabels;

// Editor choices ---------------------------------------------------------------------------

extern const std::vector<juce::String> kb3ExpPedalLabels;
extern const std::vector<juce::String> kb3LeakModeLabels;
extern const std::vector<juce::String> kb3OrganMapLabels;
extern const std::vector<juce::String> kb3WheelVolMapLabels;
extern const std::vector<juce::String> kb3PercDrawbarLabels;
extern const std::vector<juce::String> kb3DrawbarFootageLabels;

extern const std::vector<juce::String> programCategoryNames;
// Indexed by category, then by subcategory slot 0 to 7.
extern const std::vector<std::vector<juce::String>> programSubcategoryNames;

extern const std::vector<juce::String> padsControlLabels;
extern const std::vector<juce::String> padsChannelLabels;
extern const std::vector<juce::String> midiValueLabels;
extern const std::vector<juce::String> altInputLabels;
extern const std::vector<juce::String> velocityLevelLabels;
extern const std::vector<juce::String> bendModeLabels;
extern const std::vector<juce::String> layerTriggerLabels;
extern const std::vector<juce::String> altMethodLabels;
extern const std::vector<juce::String> playbackModeLabels;
extern const std::vector<int> playbackModeValues;
extern const std::vector<juce::String> sustainPedalLabels;
extern const std::vector<int> sustainPedalValues;
extern const std::vector<juce::String> senseLabels;
extern const std::vector<juce::String> panTableNames;
extern const std::vector<int> panTableIds;
extern const std::vector<juce::String> drumRemapLabels;
extern const std::vector<juce::String> exclusiveZoneNames;
extern const std::vector<juce::String> outPanModeLabels;
extern const std::vector<juce::String> layerPanModeLabels;
extern const std::vector<juce::String> asrModeLabels;
extern const std::vector<juce::String> envModeLabels;
extern const std::vector<juce::String> envLoopTypeLabels;
extern const std::vector<int> envLoopTypeValues;
extern const std::vector<juce::String> envLoopCountLabels;
extern const std::vector<juce::String> funFunctionNames;
extern const std::vector<int> funFunctionIds;
extern const std::vector<juce::String> lfoPhaseLabels;
extern const std::vector<juce::String> lfoShapeNames;
extern const std::vector<int> lfoShapeIds;
extern const std::vector<juce::String> dspPadLabels;
extern const std::vector<juce::String> dspWidePadLabels;
extern const std::vector<juce::String> oscKeySyncLabels;
extern const std::vector<juce::String> layerFxModeLabels;

// Notes ------------------------------------------------------------------------------------

extern const std::vector<juce::String> pitchClassNames;
// Indexed by note number 0 to 139.
extern const std::vector<juce::String> noteNames;
// A start key with its polarity: unipolar from note 0, bipolar from note 1.
extern const std::vector<juce::String> keyStartLabels;

// Value scales: a dial's text, read at the parameter's value ---------------------------------

extern const std::vector<juce::String> layerDelayLabels;
extern const std::vector<juce::String> shaperAmountLabels;
extern const std::vector<juce::String> shaperVelTrackLabels;
extern const std::vector<juce::String> centsLabels;
extern const std::vector<juce::String> wideCentsLabels;
extern const std::vector<juce::String> portamentoRateLabels;
extern const std::vector<juce::String> envTimeLabels;
extern const std::vector<juce::String> envAdjustLabels;
extern const std::vector<juce::String> kb3PercDecayLabels;
extern const std::vector<juce::String> lfoRateLabels;
extern const std::vector<juce::String> keyTrackCentsLabels;
extern const std::vector<juce::String> widthOctaveLabels;
extern const std::vector<juce::String> widthVelTrackLabels;

// The organ's tone leakage as it is sent live, by the stored step 0 to 152: rising from 0 to
// 127, not evenly, as the instrument takes it.
extern const std::vector<int> toneLeakSteps;
