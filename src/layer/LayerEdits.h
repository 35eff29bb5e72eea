#pragma once

#include "controls/Bindings.h"

#include <juce_core/juce_core.h>

#include <vector>

/* What a change of each key of a layer's tree does, as data: the control that shows it, the
   live edit it sends (block, instance and parameter of level 2, the layer's index as the
   layer) with the rule for the value sent, the bits of the layer block's second flags byte
   that follow it, and what else the layer does. The layer's listener runs these rows. */
namespace LayerEdits
{
// Where the control showing a key is.
enum class Shown : juce::uint8
{
    nowhere,
    layerControl, // among the layer's own controls
    fxSlot3,      // among the owner controls of an FX slot
    fxSlot4,
    fxSlot5
};

// What is sent for the value v read from the tree.
enum class Sent : juce::uint8
{
    value,
    velocity,     // the velocity byte of the two velocities
    moreFlags,    // the new second flags byte, bit 7 off
    bend,         // "All" 2, "Off" 0, "Key" 1
    sustainPedal, // "On" 1, "Off" 0, "On2" 2, "On3" 3
    clearedFlag,  // 1 when v is 0
    altMethod,    // the method's bit in its byte
    panMode,      // the pan mode in its byte's top bits
    dspFunction,  // v, with none (-1) as 0
    fxFlags,      // the FX flags byte: output, aux 1 type, aux 2 type
    aux1Send,     // the aux 1 byte: the send with pre/post in bit 7
    prePost1,
    aux2Send,
    prePost2
};

// What a change does beyond showing and sending.
enum class Action : juce::uint8
{
    none,
    stereoLayout, // the second keymap and pan shown or hidden
    keymapName,   // the keymap's name asked for
    pitchRange,   // the pitch dial's range follows the timbre shift
    aux1SendType, // the send dial's range follows its type
    aux2SendType,
    fxLayout,           // the FX slots' controls follow the layer FX mode
    dspFunction,        // the segments the function covers are configured
    modBlocks,          // the program-level modulation blocks swapped onto the "Mod" page
    received,           // FX-chain data arrived: the Program is told which layer's
    algorithmRequested, // the segments react again
    algorithmReceived   // the wiring turns into the DSP-function menus
};

struct Row
{
    const juce::Identifier* key = nullptr;
    int block = -1; // -1: no live edit
    int instance = 0;
    int parameter = -1;
    Sent sent = Sent::value;
    ReadAs read = ReadAs::int16;
    Shown shown = Shown::layerControl;
    const juce::Identifier* controlKey = nullptr; // the control's key, where it is not the row's
    Action action = Action::none;

    // The bits of the layer block's second flags byte the key is kept in; -1: none.
    int flagsShift = -1;
    int flagsBits = 1;
    bool flagsInverted = false;
};

const std::vector<Row>& rows();
} // namespace LayerEdits
