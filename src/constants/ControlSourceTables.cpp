#include "TableBuilders.h"
#include "Tables.h"

/* The model namings are derived from the default ones in this file, so every table here is
   defined after the tables it is built from. */

namespace
{
constexpr int numControllers = 128;
constexpr int numSources = 256;

// A controller number with its name, as one model's panel calls it.
struct NamedController
{
    int number;
    const char* name;
};

// Names by controller number; an empty name leaves the controller unnamed.
using ControllerNames = std::vector<juce::String>;

void nameRun (ControllerNames& names, int first, int last, const char* stem, int firstIndex)
{
    for (int n = first; n <= last; ++n)
        names[static_cast<size_t> (n)] = juce::String (stem) + juce::String (firstIndex + n - first);
}

void nameEach (ControllerNames& names, std::initializer_list<NamedController> named)
{
    for (const auto& c : named)
        names[static_cast<size_t> (c.number)] = c.name;
}

// The controllers both the controller menu and the control-source menus call by name.
ControllerNames sharedControllerNames()
{
    ControllerNames names (numControllers);
    nameEach (names, { { 1, "Mod Wheel" }, { 4, "CC Pedal 2" }, { 11, "CC Pedal 1" }, { 12, "Slider 1" }, { 13, "Slider 2" }, { 29, "Variation" }, { 64, "Sw. Pedal 1a" }, { 66, "Sw. Pedal 2a" }, { 67, "Sw. Pedal 2b" }, { 89, "Switch 8" }, { 90, "Switch 9" } });
    nameRun (names, 22, 28, "Slider ", 3);
    nameRun (names, 80, 83, "Switch ", 1);
    nameRun (names, 85, 87, "Switch ", 5);
    return names;
}

// As a control source, a controller has a few names more than in the controller menu,
// "Switch 4" at 69 besides 83 among them.
ControllerNames sourceControllerNames()
{
    auto names = sharedControllerNames();
    nameEach (names, { { 2, "Breath" }, { 5, "PortTim" }, { 6, "Data" }, { 7, "Volume" }, { 8, "Balance" }, { 21, "Ribbon Section 1" }, { 68, "LegatoSW" }, { 69, "Switch 4" }, { 91, "FX Depth" } });
    return names;
}

// The knobs and pads of the PC4 panel; the K2700 has them too, and more pads.
ControllerNames pc4ControllerNames()
{
    ControllerNames names (numControllers);
    nameEach (names, { { 3, "Knob 8" }, { 9, "Knob 9" }, { 14, "Knob 5" }, { 17, "Knob 6" }, { 18, "Knob 7" }, { 30, "Pad 2" }, { 71, "Knob 1" }, { 72, "Knob 3" }, { 73, "Knob 2" }, { 79, "Knob4" } });
    return names;
}

ControllerNames k2700ControllerNames()
{
    auto names = pc4ControllerNames();
    nameEach (names, { { 16, "Pad 1" }, { 21, "Ribbon Section 1" }, { 92, "Pad 7" }, { 94, "Pad 8" }, { 95, "Pad 9" } });
    nameRun (names, 74, 77, "Pad ", 3);
    nameRun (names, 102, 108, "Pad ", 10);
    return names;
}

// The sources that stand for MIDI controllers carry the controller's number.
bool isControllerSource (int source)
{
    return (source >= 1 && source <= 31) || (source >= 64 && source <= 95);
}

juce::String controllerSourceName (int source, const juce::String& name)
{
    if (name.isNotEmpty())
        return juce::String (source) + " " + name;

    return juce::String (source) + " MIDI " + juce::String (source).paddedLeft ('0', 2);
}

std::vector<juce::String> buildControlSourceNames()
{
    // Sources 32 to 63 and 96 to 132, in source order; some names stand in both runs.
    const auto belowControllers = LabelListBuilder().add ({ "Chan St", "MPress", "BMPres", "PWHeel", "Bi-Mwl", "AbsPwl", "ASR2", "FUN2", "LFO2", "Data+Mpr", "FUN4", "Vol  Ctl", "Bal Ctl", "Pan Ctl", "ChanCnt", "A Clk4", "~AClk4", "B Clk4", "~BClk4", "A Clk2", "~AClk2", "B Clk2", "~BClk2", "Tempo", "A Clk", "~A Clk", "B Clk", "~B Clk", "GPhas1", "GPhas2", "GRand1", "GRand2" }).build();
    const auto noteSources = LabelListBuilder().add ({ "Note St", "Key St", "KeyNum", "BKeyNum", "AttVel", "InvAVel", "PPress", "BPPress", "RelVel", "Bi-AVel", "VTRIG1", "VTRIG2", "RandV1", "RandV2", "ASR1", "ASR2", "FUN1", "FUN2", "LFO1", "LFO1ph", "LFO2", "Data+Mpr", "FUN3", "FUN4", "AMPENV", "ENV2", "ENV3", "Loop St", "PB Rate", "Atk Stat", "Rel State", "ON", "OFF", "GKeyNum", "GAttVel", "GLowKey", "GHiKey" }).build();

    // The constants -0.99 to 0.99, finer near zero and near one; 192 is the zero.
    const auto constants =
        LabelListBuilder()
            .addRun (-99, -90, 1, 2)
            .addRun (-88, -10, 2, 2)
            .addRun (-9, -1, 1, 2)
            .add ({ "Off" })
            .addRun (1, 10, 1, 2)
            .addRun (12, 90, 2, 2)
            .addRun (91, 99, 1, 2)
            .build();

    const auto controllerNames = sourceControllerNames();
    std::vector<juce::String> names { "Off" };

    for (int source = 1; source <= 31; ++source)
        names.push_back (controllerSourceName (source, controllerNames[static_cast<size_t> (source)]));

    names.insert (names.end(), belowControllers.begin(), belowControllers.end());

    for (int source = 64; source <= 95; ++source)
        names.push_back (controllerSourceName (source, controllerNames[static_cast<size_t> (source)]));

    names.insert (names.end(), noteSources.begin(), noteSources.end());
    names.insert (names.end(), constants.begin(), constants.end());

    for (auto* name : { "Roll Off", "MPress+1ModWhl", "28Sldr9+90Sw9", "67SwPdl+1ModWhl" })
        names.emplace_back (name);

    jassert (names.size() == numSources);
    return names;
}

std::vector<juce::String> withModelSourceNames (std::vector<juce::String> names, const ControllerNames& modelNames)
{
    for (int source = 0; source < numControllers; ++source)
        if (isControllerSource (source) && modelNames[static_cast<size_t> (source)].isNotEmpty())
            names[static_cast<size_t> (source)] = controllerSourceName (source, modelNames[static_cast<size_t> (source)]);

    return names;
}

std::vector<juce::String> buildMidiControllerNames()
{
    const auto controllerNames = sharedControllerNames();
    std::vector<juce::String> names { "None" };

    for (int n = 0; n < numControllers; ++n)
    {
        const auto& name = controllerNames[static_cast<size_t> (n)];
        names.push_back (name.isNotEmpty() ? name : "MIDI " + juce::String (n));
    }

    names.emplace_back ("None 128");
    return names;
}

std::vector<juce::String> withModelControllerNames (std::vector<juce::String> names, const ControllerNames& modelNames)
{
    for (int n = 0; n < numControllers; ++n)
        if (modelNames[static_cast<size_t> (n)].isNotEmpty())
            names[static_cast<size_t> (n + 1)] = modelNames[static_cast<size_t> (n)];

    return names;
}

// Every menu starts with the controllers, then the channel sources it offers (38 to 40 and 42
// are left out).
std::vector<int> commonSourceIds()
{
    return idRanges ({ { 0, 31 }, { 64, 95 }, { 32, 37 }, { 41, 41 }, { 43, 63 } });
}

// The note-level sources a program-level menu can still use.
std::vector<int> programLevelNoteSourceIds()
{
    return { 111, 113, 116, 117, 119 };
}
} // namespace

const std::vector<juce::String> controlSourceNames = buildControlSourceNames();
const std::vector<juce::String> controlSourceNamesPc4 = withModelSourceNames (controlSourceNames, pc4ControllerNames());
const std::vector<juce::String> controlSourceNamesK2700 = withModelSourceNames (controlSourceNames, k2700ControllerNames());

const std::vector<juce::String> midiControllerNames = buildMidiControllerNames();
const std::vector<juce::String> midiControllerNamesPc4 = withModelControllerNames (midiControllerNames, pc4ControllerNames());
const std::vector<juce::String> midiControllerNamesK2700 = withModelControllerNames (midiControllerNames, k2700ControllerNames());

const std::vector<int> layerControlSourceIds = joined (commonSourceIds(), idRanges ({ { 96, 132 }, { 252, 255 } }));
const std::vector<int> globalControlSourceIds = joined (joined (commonSourceIds(), programLevelNoteSourceIds()), idRanges ({ { 127, 127 }, { 129, 132 }, { 252, 255 } }));
const std::vector<int> layerFunInputIds = joined (commonSourceIds(), idRanges ({ { 96, 255 } }));
const std::vector<int> globalFunInputIds = joined (joined (commonSourceIds(), programLevelNoteSourceIds()), idRanges ({ { 127, 255 } }));
