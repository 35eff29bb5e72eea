#include "Layer.h"

#include "LayerKeys.h"
#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "controls/QuietValue.h"
#include "protocol/BlockLayout.h"
#include "protocol/KObjectProtocol.h"

namespace
{
void setUpNameLabel (juce::Label& label)
{
    makeQuiet (label);
    label.setText ("None", juce::dontSendNotification);
    label.setJustificationType (juce::Justification::horizontallyCentred);
    label.setFont (juce::Font (12.0f));
}

const char* const segmentTitles[] { "Amp", "F 1", "F 2", "F 3", "F 4" };
} // namespace

Layer::Layer (int layerIndexToUse, juce::ValueTree* programTreeToUse)
    : programTree (programTreeToUse)
    , layerIndex (layerIndexToUse)
{
    tree = std::make_unique<juce::ValueTree> ("modeltype");
    tree->addListener (this);

    layerTitle = std::make_unique<LabelLine> ("Layer");
    keymapTitle = std::make_unique<LabelLine> ("Keymap");
    outputTitle = std::make_unique<LabelLine> ("Output");
    buildControls();
    buildCseg();
    algDisplay = std::make_unique<AlgDisplay>();
    buildSegments();
    buildSelectors();

    envelopes[0] = std::make_unique<Env> ("Amplitude Envelope", 0, layerIndex, programTree);
    envelopes[1] = std::make_unique<Env> ("Envelope 2", 1, layerIndex, programTree);
    envelopes[2] = std::make_unique<Env> ("Envelope 3", 2, layerIndex, programTree);
    envelopeControl = std::make_unique<EnvC> (layerIndex, &envelopes[0]->getTree());

    buildModBlocks();

    for (auto& separator : separators)
        separator = std::make_unique<Separator> (0, modSeparatorLength, 2);

    for (size_t i = 0; i < fxSlots.size(); ++i)
        fxSlots[i] = std::make_unique<FXB> (tree.get(), static_cast<int> (i) + 3);

    algdata = std::make_unique<Algdata> (tree.get());
    algdata->setDefaultWiring();

    tree->setProperty (LayerKeys::stereo, 0, nullptr);
    tree->setProperty (LayerKeys::algorithmRequested, 0, nullptr);

    bindShownElsewhere();
    linkProgramBlockCopies();
    ready = true;
}

Layer::~Layer()
{
    ready = false;
    unlinkProgramBlockCopies();
    tree->removeListener (this);
}

void Layer::buildControls()
{
    for (const auto& row : rows())
        if (row.kind != Binding::Kind::none)
            controls.build (row, row.tree == TreeRole::program ? programTree : tree.get());

    auto& fmToggle = getFmToggle();
    fmToggle.setEnabled (false);
    fmToggle.setVisible (false);

    setUpNameLabel (keymap1Name);
    setUpNameLabel (keymap2Name);
}

void Layer::buildCseg()
{
    cseg = std::make_unique<Cseg> (layerIndex, tree.get(), programTree);
    auto& button = cseg->getEditAlgorithmButton();
    button.setEnabled (false);
    button.setButtonText ("Edit Algorithm");

    auto* csegTree = &cseg->getTree();
    cseg->setAlgorithmDial (std::make_unique<KLabeledDial> (1, 8191, "algorithm", "Algorithm", csegTree, 4));
    cseg->setAltInputDial (std::make_unique<KLabeledDial> (0, 1, "altinput", "Alt Input", csegTree, &altInputLabels, "", 0, 4));
}

// The Amp segment is the "AMP" function's from the start; the others wait for an Algorithm.
void Layer::buildSegments()
{
    segments[0] = std::make_unique<Hseg> (segmentTitles[0], 0, layerIndex, tree.get());
    refreshDspSelectors (0, ampFunctionId);

    for (int segment = 1; segment < 5; ++segment)
        segments[(size_t) segment] = std::make_unique<Hseg> (segmentTitles[segment], segment, layerIndex, tree.get());
}

void Layer::buildSelectors()
{
    for (int segment = 1; segment <= 4; ++segment)
    {
        auto* selector = controls.combo (LayerKeys::dspfid[segment]);
        selector->getCombo().setJustificationType (juce::Justification::horizontallyCentred);
        selectors[(size_t) segment - 1] = selector;
    }
}

void Layer::buildModBlocks()
{
    lfos[0] = std::make_unique<LFO> ("", 0, layerIndex);
    lfos[1] = std::make_unique<LFO> ("", 1, layerIndex);
    programLfo = std::make_unique<LFO> ("g", 1, layerIndex);
    asrs[0] = std::make_unique<ASR> ("", 0, layerIndex);
    asrs[1] = std::make_unique<ASR> ("", 1, layerIndex);
    programAsr = std::make_unique<ASR> ("g", 1, layerIndex);

    for (size_t i = 0; i < funs.size(); ++i)
        funs[i] = std::make_unique<FUN> ("", static_cast<int> (i), layerIndex);

    programFuns[0] = std::make_unique<FUN> ("g", 1, layerIndex);
    programFuns[1] = std::make_unique<FUN> ("g", 3, layerIndex);
}

//==============================================================================
void Layer::setRequester (KObjectProtocol* objectTakingReplies)
{
    requester = objectTakingReplies;
    cseg->setRequester (objectTakingReplies);

    for (auto& slot : fxSlots)
        slot->setRequester (objectTakingReplies);
}

KToggleButton& Layer::getFmToggle() const
{
    return *controls.toggle (LayerKeys::fmflag);
}

int Layer::layerInt (const juce::Identifier& key) const
{
    return storedInt (tree->getProperty (key));
}

int Layer::programInt (const juce::Identifier& key) const
{
    return programTree != nullptr ? storedInt (programTree->getProperty (key)) : 0;
}

void Layer::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}
