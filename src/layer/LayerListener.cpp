#include "Layer.h"

#include "LayerKeys.h"
#include "LayerLayouts.h"
#include "LayerState.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "protocol/BlockLayout.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/RequestQueue.h"

namespace
{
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
// The rows whose keys controls built elsewhere show, or none do.
void Layer::bindShownElsewhere()
{
    for (const auto& row : rows())
        if (row.kind == Binding::Kind::none)
            controls.getBindings().bind (row, controlShowing (row));
}

void Layer::bindEditorRows()
{
    for (const auto& row : editorRows())
        controls.getBindings().bind (row, controlShowing (row));
}

// The control of the key the row names, among the layer's own, its FX slots' owner controls
// and the pitch segment's.
BoundControl Layer::controlShowing (const Binding& row) const
{
    const auto& key = row.shownBy.get().isValid() ? row.shownBy.get() : row.key.get();
    std::vector<const BindingTable*> tables { &controls.getBindings(), &cseg->getControls().getBindings() };

    for (const auto& slot : fxSlots)
        tables.push_back (&slot->getOwnerControls().getBindings());

    for (const auto* table : tables)
        if (const auto* shown = table->find (key))
            return shown->control;

    return {};
}

//==============================================================================
void Layer::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (! ready || changedTree != *tree)
        return;

    // While an image or an Algorithm is read, the segments' functions wait for the wiring.
    if (isSegmentFunctionKey (key) && layerInt (LayerKeys::algstate) != 0)
        return;

    // The layer's tree is its layer block's own and its FX slots' owner.
    const RowContext context { *this, { 2, layerIndex, 1, 0 }, { tree.get(), tree.get(), programTree }, &LayerLayouts::layerBlock (isOrganProgram()) };
    controls.getBindings().handle (changedTree, key, context);
}

void Layer::showStereo (int value)
{
    showStereoLayout (value != 0);
}

void Layer::requestFirstKeymapName (int number)
{
    requestKeymapName (1, number & 0xFFFF);
}

void Layer::requestSecondKeymapName (int number)
{
    requestKeymapName (2, number);
}

// The pitch dial's range follows the timbre shift it is kept relative to.
void Layer::rangePitchDial (int timbreShift)
{
    if (auto* pitch = cseg->getPitchDial())
        pitch->getDial().setRange (-128 - timbreShift, 127 - timbreShift, 1.0);
}

void Layer::showAux1SendType (int type)
{
    fxSlots[1]->setSendType (type);
}

void Layer::showAux2SendType (int type)
{
    fxSlots[2]->setSendType (type);
}

void Layer::showModBlocksFor (int globalFlag)
{
    if (modPage != nullptr)
        showModBlocks (*modPage, globalFlag != 0);
}

// An Algorithm asked for lets the segments react again.
void Layer::algorithmRequestChanged (int value)
{
    if (value == 1)
        segmentsReady = true;
}

// A received Algorithm's wiring turns into the DSP-function menus.
void Layer::algorithmStateChanged (int state)
{
    if (state == 2)
        showReceivedAlgorithm();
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
