#include "Layer.h"

#include "LayerKeys.h"
#include "LayerState.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "protocol/BlockLayout.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/RequestQueue.h"

namespace
{
using LayerEdits::Action;
using LayerEdits::Sent;
using LayerEdits::Shown;

// A DSP-function selector spans the segments of its function, each this wide.
constexpr int segmentWidth = 235;

bool isSegmentFunctionKey (const juce::Identifier& key)
{
    for (int segment = 1; segment <= 4; ++segment)
        if (key == LayerKeys::dspfid[segment])
            return true;

    return false;
}
} // namespace

//==============================================================================
void Layer::bindEdits()
{
    for (const auto& row : LayerEdits::rows())
        bindEdit (row);
}

BoundControl Layer::controlShowing (const LayerEdits::Row& row) const
{
    const BindingTable* bindings = nullptr;

    switch (row.shown)
    {
        case Shown::nowhere:
            return {};
        case Shown::layerControl:
            bindings = &controls.getBindings();
            break;
        case Shown::fxSlot3:
        case Shown::fxSlot4:
        case Shown::fxSlot5:
            bindings = &fxSlots[static_cast<size_t> (row.shown) - static_cast<size_t> (Shown::fxSlot3)]->getOwnerControls().getBindings();
            break;
    }

    const auto* binding = bindings->find (row.controlKey != nullptr ? *row.controlKey : *row.key);
    return binding != nullptr ? binding->control : BoundControl {};
}

void Layer::bindEdit (const LayerEdits::Row& row)
{
    auto& binding = controls.getBindings().bind (*row.key, controlShowing (row), row.block >= 0 ? row.parameter : -1, row.read);
    binding.block = row.block;
    binding.instance = row.instance;

    if (row.sent != Sent::value)
        binding.sentValue = [this, rule = row.sent] (int value)
        { return sentValue (rule, value); };

    if (row.action != Action::none || row.flagsShift >= 0)
        binding.action = [this, &row] (int value)
        { runEditAction (row, value); };
}

//==============================================================================
void Layer::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (! ready || changedTree != *tree)
        return;

    // While an image or an Algorithm is read, the segments' functions wait for the wiring.
    if (isSegmentFunctionKey (key) && layerInt (LayerKeys::algstate) != 0)
        return;

    controls.getBindings().handle (changedTree, key, { 2, layerIndex, 1, 0 });
}

int Layer::sentValue (LayerEdits::Sent rule, int value) const
{
    const auto shortAt = [this] (const juce::Identifier& key)
    { return readStoredValue (tree->getProperty (key), ReadAs::int16); };
    const auto byteAt = [this] (const juce::Identifier& key)
    { return readStoredValue (tree->getProperty (key), ReadAs::uint8); };

    switch (rule)
    {
        case Sent::value:
            return value;
        case Sent::velocity:
            return shortAt (LayerKeys::lowvelocity) * 8 - shortAt (LayerKeys::highvelocity) + 7;
        case Sent::moreFlags:
            return shortAt (LayerKeys::lyrblkmoreflags) & 0x7F;
        case Sent::bend:
            return value == 0 ? 2 : value - 1;
        case Sent::sustainPedal:
            switch (value)
            {
                case 0:
                    return 1;
                case 64:
                    return 2;
                case 4:
                    return 3;
                default:
                    return 0;
            }
        case Sent::clearedFlag:
            return value == 0 ? 1 : 0;
        case Sent::altMethod:
            return value != 0 ? 0x20 : 0;
        case Sent::panMode:
            return value * 32;
        case Sent::dspFunction:
            return value == -1 ? 0 : value;
        case Sent::fxFlags:
            return (byteAt (FxKeys::fxbtypeaux2) * 4 + byteAt (FxKeys::fxbtypeaux1) * 2 + byteAt (FxKeys::fxboutput)) & 0xFF;
        case Sent::aux1Send:
            return ((byteAt (FxKeys::prepost1) << 7) & 0xFF) + value;
        case Sent::prePost1:
            return ((value << 7) & 0xFF) + byteAt (FxKeys::fxbaux1send);
        case Sent::aux2Send:
            return ((byteAt (FxKeys::prepost2) << 7) & 0xFF) + value;
        case Sent::prePost2:
            return ((value << 7) & 0xFF) + byteAt (FxKeys::fxbaux2send);
    }

    return value;
}

void Layer::runEditAction (const LayerEdits::Row& row, int value)
{
    switch (row.action)
    {
        case Action::none:
            break;
        case Action::stereoLayout:
            showStereoLayout (value != 0);
            break;
        case Action::keymapName:
            requestKeymapName (1, value & 0xFFFF);
            break;
        case Action::pitchRange:
            if (auto* pitch = cseg->getPitchDial())
                pitch->getDial().setRange (-128 - value, 127 - value, 1.0);
            break;
        case Action::aux1SendType:
            fxSlots[1]->setSendType (value);
            break;
        case Action::aux2SendType:
            fxSlots[2]->setSendType (value);
            break;
        case Action::fxLayout:
            showFxLayout (value);
            break;
        case Action::dspFunction:
            showDspFunction (row.instance, value);
            break;
        case Action::modBlocks:
            if (modPage != nullptr)
                showModBlocks (*modPage, value != 0);
            break;
        case Action::received:
            relayReceived (value);
            break;
        case Action::algorithmRequested:
            if (value == 1)
                segmentsReady = true;
            break;
        case Action::algorithmReceived:
            if (value == 2)
                showReceivedAlgorithm();
            break;
    }

    if (row.flagsShift >= 0)
        setMoreFlagsBits (row, value);
}

// The flags byte keeps the bits it was read with; only the key's own bits follow it.
void Layer::setMoreFlagsBits (const LayerEdits::Row& row, int value)
{
    const auto bits = row.flagsBits > 1 ? value : (row.flagsInverted ? value == 0 : value != 0);
    const auto mask = ((1 << row.flagsBits) - 1) << row.flagsShift;
    const auto moreFlags = (layerInt (LayerKeys::lyrblkmoreflags) & ~mask) | ((bits << row.flagsShift) & mask);
    tree->setProperty (LayerKeys::lyrblkmoreflags, moreFlags, nullptr);
}

//==============================================================================
/* From the values alone, whatever the page showed before: a received value that equals the
   stored one changes nothing in the tree, and a rebuilt page shows every member it holds. */
void Layer::showLayerPageSettings()
{
    showStereoLayout (readStoredValue (tree->getProperty (LayerKeys::stereo), ReadAs::int16) != 0);
    showFxLayout (readStoredValue (tree->getProperty (FxKeys::lyrfxmode), ReadAs::uint8));
}

void Layer::showStereoLayout (bool isStereo)
{
    controls.dial (LayerKeys::keymap1)->getCaption().setText (isStereo ? "Keymap 1" : "Keymap", juce::dontSendNotification);
    controls.get (LayerKeys::keymap2)->setVisible (isStereo);
    keymap2Name.setVisible (isStereo);
    controls.dial (LayerKeys::pan1)->getCaption().setText (isStereo ? "Pan 1" : "Pan", juce::dontSendNotification);

    // An FM layer's page has no output section, its second pan included.
    controls.get (LayerKeys::fine)->setVisible (isStereo && layerInt (LayerKeys::fmflag) != 1);
}

// Mode 1 is the layer's own FX, mode 2 another layer's.
void Layer::showFxLayout (int mode)
{
    const auto ownFx = mode == 1;
    auto& insert = *fxSlots[0];
    insert.getControls().get (FxKeys::fxbchainid)->setVisible (ownFx);
    insert.getChainNameLabel().setVisible (ownFx);
    insert.getOwnerControls().get (FxKeys::fxboutput)->setVisible (ownFx);
    fxSlots[1]->setVisible (ownFx);
    fxSlots[2]->setVisible (ownFx);

    if (mode == 2)
        setUseFxFromRange (programInt (ProgramKeys::numlayers));

    insert.getUseFxFromDial()->setVisible (mode == 2);
}

void Layer::setUseFxFromRange (int numLayers)
{
    auto& dial = fxSlots[0]->getUseFxFromDial()->getDial();

    if (numLayers > 1)
        dial.setRange (0, numLayers - 1, 1.0);
    else
        dial.setRange (-1, 0, 1.0);

    dial.setValueTable (nullptr, "", 0, 1);
}

/* A layer block and its program-level copy share one place on the "Mod" page: the page
   holds the one the Program's global flag selects. */
void Layer::showModBlocks (juce::Component& page, bool programLevel)
{
    const std::pair<juce::Component*, juce::Component*> pairs[] {
        { lfos[1].get(), programLfo.get() },
        { asrs[1].get(), programAsr.get() },
        { funs[1].get(), programFuns[0].get() },
        { funs[3].get(), programFuns[1].get() },
    };

    for (const auto& [layerVariant, programVariant] : pairs)
    {
        page.removeChildComponent (programLevel ? layerVariant : programVariant);
        page.addAndMakeVisible (programLevel ? programVariant : layerVariant);
    }
}

void Layer::showDspFunction (int segment, int value)
{
    const auto dspId = value == -1 ? 0 : value;
    selectors[static_cast<size_t> (segment - 1)]->showValue (dspId);
    refreshDspSelectors (segment, dspId);
}

void Layer::refreshDspSelectors (int segment, int dspId)
{
    const auto configure = [this, dspId] (int s, int part)
    {
        if (s >= 0 && s < static_cast<int> (segments.size()) && segments[(size_t) s] != nullptr)
            segments[(size_t) s]->configureForDspFunction (dspId, part);
    };

    for (int part = segmentsCovered (layerInt (LayerKeys::blocksize[segment])) - 1; part >= 0; --part)
        configure (segment + part, part);
}

void Layer::showReceivedAlgorithm()
{
    using namespace LayerKeys;

    for (auto* selector : selectors)
        selector->setVisible (false);

    AlgDisplay::Columns sizes, inputA, inputB, outputs;

    for (int block = 0; block < Algdata::numBlocks; ++block)
    {
        sizes[(size_t) block] = layerInt (blocksize[block]);
        inputA[(size_t) block] = layerInt (blockinputa[block]);
        inputB[(size_t) block] = layerInt (blockinputb[block]);
        outputs[(size_t) block] = layerInt (blockoutput[block]);
    }

    algdata->updateWiring();
    algDisplay->setAlgorithm (sizes, inputA, inputB, outputs);

    for (int segment = 1; segment <= 4; ++segment)
    {
        const auto width = sizes[(size_t) segment];

        if (width <= 0)
            continue;

        const auto dspId = layerInt (dspfid[segment]);
        auto& selector = *selectors[(size_t) segment - 1];
        selector.setItems (algdata->getLabels (segment), algdata->getIds (segment));
        selector.setVisible (true);
        selector.setSize (width * segmentWidth - 39, 20);
        selector.getCombo().setBounds (-2, -1, width * segmentWidth - 35, 22);
        selector.getCaption().setSize (0, 0);
        selector.showValue (dspId);
        refreshDspSelectors (segment, dspId);
    }
}

void Layer::algorithmArrived (int number, const ImageView& payload)
{
    if (! cseg->algorithmAnswered (number))
    {
        endAlgorithmWaitUnanswered();
        return;
    }

    int pos = 0;
    algdata->parseMyObject (payload, pos);

    if (! cseg->awaitsAnyAlgorithm())
        tree->setProperty (LayerKeys::algorithmRequested, 0, nullptr);
}

void Layer::algorithmRefused (int number)
{
    cseg->algorithmAnswered (number);
    endAlgorithmWaitUnanswered();
}

// With nothing else awaited, no payload comes for the Algorithm the layer holds: the wait ends
// as a refusal ends it.
void Layer::endAlgorithmWaitUnanswered()
{
    if (cseg->awaitsAnyAlgorithm())
        return;

    tree->setProperty (LayerKeys::algorithmRequested, 0, nullptr);
    tree->setProperty (LayerKeys::algstate, 0, nullptr);
}

//==============================================================================
void Layer::requestKeymapName (int keymap, int number)
{
    if (requester == nullptr)
        return;

    if (queueRequest ({ ObjectType::Keymap, number, RequestMode::Name, requester }))
        keymapNames[keymapSlot (keymap)].asked (number);
    else
        getKeymapNameLabel (keymap).setText (nameShownFor (number, {}), juce::dontSendNotification);
}

void Layer::setBlockDepName (const ObjectRequest& answered, juce::String name)
{
    if (answered.type != ObjectType::Keymap)
        return;

    showKeymapName (2, answered, name);
    showKeymapName (1, answered, name);
}

void Layer::showKeymapName (int keymap, const ObjectRequest& answered, const juce::String& name)
{
    const auto held = layerInt (keymap == 2 ? LayerKeys::keymap2 : LayerKeys::keymap1) & 0xFFFF;

    if (keymapNames[keymapSlot (keymap)].answered (answered.number, held))
        getKeymapNameLabel (keymap).setText (nameShownFor (held, name), juce::dontSendNotification);
}

void Layer::relayReceived (int value)
{
    if (programTree != nullptr)
        programTree->setProperty (ProgramKeys::received, value != 0 ? layerIndex + 1 : 0, nullptr);
}

void Layer::setGlobalFlagLayer (int value)
{
    tree->setProperty (LayerKeys::globalflaglayer, value, nullptr);
}

void Layer::setDrumRemapLayer (int value)
{
    tree->setProperty (LayerKeys::drumremaplayer, value, nullptr);
}

void Layer::setExclusiveZoneLayer (int value)
{
    tree->setProperty (LayerKeys::exclusivezonelayer, value, nullptr);
}
