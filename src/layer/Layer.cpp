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
using Kind = ControlRow::Kind;

const std::vector<int> noFunctionIds { 0 };

// The controls of the "Layer" page on the layer's tree, in the order they are made.
const std::vector<ControlRow>& layerRows()
{
    static const std::vector<ControlRow> rows {
        { Kind::toggle, LayerKeys::fmflag, "FM" },
        { Kind::toggle, LayerKeys::opaque, "Opaque" },
        { Kind::toggle, LayerKeys::sotenuto, "Sostenuto Pedal" },
        { Kind::toggle, LayerKeys::freeze, "Freeze Pedal" },
        { Kind::toggle, LayerKeys::ignorerelease, "Ignore Release" },
        { Kind::toggle, LayerKeys::holdthroughattack, "Hold Through Attack" },
        { Kind::toggle, LayerKeys::holduntildecay, "Hold Until Decay" },
        { Kind::knob, LayerKeys::lowkey, "Low key", 0, 127, &noteNames },
        { Kind::knob, LayerKeys::highkey, "High key", 0, 127, &noteNames },
        { Kind::knob, LayerKeys::mindelay, "Min delay", 0, 255, &layerDelayLabels, nullptr, "s" },
        { Kind::knob, LayerKeys::maxdelay, "Max delay", 0, 255, &layerDelayLabels, nullptr, "s" },
        { Kind::knob, LayerKeys::enablelow, "Enable Low", -128, 127 },
        { Kind::knob, LayerKeys::enablehigh, "Enable High", -128, 127 },
        { Kind::combo, LayerKeys::lowvelocity, "Low Velocity", 0, 0, &velocityLevelLabels },
        { Kind::combo, LayerKeys::highvelocity, "High Velocity", 0, 0, &velocityLevelLabels },
        { Kind::combo, LayerKeys::bend, "Bend", 0, 0, &bendModeLabels },
        { Kind::combo, LayerKeys::trigger, "Trigger", 0, 0, &layerTriggerLabels },
        { Kind::combo, LayerKeys::delaycontrol, "Delay Control", 0, 0, &layerControlSourceLabels, &layerControlSourceIds },
        { Kind::combo, LayerKeys::enable, "Enable", 0, 0, &globalControlSourceLabels, &globalControlSourceIds },
        { Kind::combo, LayerKeys::enablesense, "Enable Sense", 0, 0, &senseLabels },
        { Kind::combo, LayerKeys::sustainpedal, "Sustain Pedal", 0, 0, &sustainPedalLabels, &sustainPedalValues },
        { Kind::toggle, LayerKeys::stereo, "Stereo" },
        { Kind::toggle, LayerKeys::ksr, "String Resonance" },
        { Kind::combo, LayerKeys::altctrl, "Alt Control", 0, 0, &layerControlSourceLabels, &layerControlSourceIds },
        { Kind::combo, LayerKeys::altmethod, "Alt Method", 0, 0, &altMethodLabels },
        { Kind::combo, LayerKeys::playbackmode, "Playback Mode", 0, 0, &playbackModeLabels, &playbackModeValues },
        { Kind::knob, LayerKeys::keymap1, "Keymap 1", 0, 8191 },
        { Kind::knob, LayerKeys::keymap2, "Keymap 2", 0, 8191 },
        { Kind::knob, LayerKeys::transpose, "Transpose", -128, 127, nullptr, nullptr, "ST" },
        { Kind::knob, LayerKeys::timbreshift, "Timbre Shift", -60, 60, nullptr, nullptr, "ST" },
        { Kind::knob, LayerKeys::keymapkeytrack, "Key Track", -120, 120, &keyTrackCentsLabels, nullptr, "ct" },
        { Kind::knob, LayerKeys::keymapveltrack, "Vel Track", -123, 123, &centsLabels, nullptr, "ct" },
        { Kind::combo, LayerKeys::crossfadesense, "Crossfade Sense", 0, 0, &senseLabels },
        { Kind::combo, LayerKeys::crossfade, "Crossfade", 0, 0, &layerControlSourceLabels, &layerControlSourceIds },
        { Kind::combo, LayerKeys::panmode, "Pan Mode", 0, 0, &layerPanModeLabels },
        { Kind::combo, LayerKeys::pantable, "Pan Table", 0, 0, &panTableNames, &panTableIds },
        { Kind::knob, LayerKeys::pan1, "Pan 1", -64, 64 },
        // The Amp segment's second parameter, shown as the second pan.
        { Kind::knob, LayerKeys::fine, "Pan 2", -64, 64 },
    };
    return rows;
}

// Program-wide settings, shown on every layer's page and kept in the Program's tree.
const std::vector<ControlRow>& programRows()
{
    static const std::vector<ControlRow> rows {
        { Kind::combo, ProgramKeys::remapen, "Drum Remap", 0, 0, &drumRemapLabels },
        { Kind::combo, ProgramKeys::exclmapid, "Exclusive Zone", 0, 0, &exclusiveZoneNames },
    };
    return rows;
}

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

    bindEdits();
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
    for (const auto& row : layerRows())
        controls.build (row, tree.get());

    for (const auto& row : programRows())
        controls.build (row, programTree);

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
        const auto& key = LayerKeys::dspfid[segment];
        const ControlRow row { Kind::combo, key, "", 0, 0, &noDspFunctionLabels, &noFunctionIds };
        controls.build (row, tree.get());
        auto* selector = controls.combo (key);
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
