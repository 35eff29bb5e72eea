#include "Hseg.h"

#include "HsegKeys.h"
#include "LayerKeys.h"
#include "LayerState.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "controls/QuietValue.h"
#include "diagnostics/Diagnostics.h"
#include "layer/ModSourceUpdate.h"

#include <cmath>

namespace
{
using Kind = Binding::Kind;

// Every dial starts wide open; the DSP-function setup gives it its function's range.
Binding knob (const DeclaredKey& key, const char* caption, int parameter)
{
    return { Kind::knob, key, caption, -255, 255, nullptr, nullptr, "", 0, parameter };
}

Binding combo (const DeclaredKey& key, const char* caption, const std::vector<juce::String>& items, const std::vector<int>* ids, int parameter)
{
    return { Kind::combo, key, caption, 0, 0, &items, ids, "", 0, parameter };
}

// The controls and the parameters of their live edits, in the order they are stacked. The
// frequency readout lies between the main dials and the rest.
const std::vector<Binding>& mainDialRows()
{
    static const std::vector<Binding> rows {
        knob (HsegKeys::coarse, "", 1),
        knob (HsegKeys::coarseu, "", 1),
    };
    return rows;
}

const std::vector<Binding>& otherControlRows()
{
    static const std::vector<Binding> rows {
        knob (LayerKeys::fine, "fine", 2),
        knob (HsegKeys::fineks, "fine", 2),
        knob (HsegKeys::finehz, "Hz", 12),
        combo (HsegKeys::osckeysync, "Osc Key Sync", oscKeySyncLabels, nullptr, -1),
        knob (HsegKeys::keytrack, "KeyTrk", 3),
        knob (HsegKeys::veltrack, "VelTrk", 4),
        knob (HsegKeys::depth, "Depth", 6),
        knob (HsegKeys::mindepth, "Min Depth", 8),
        knob (HsegKeys::maxdepth, "Max Depth", 9),
        combo (HsegKeys::pad, "Pad", dspPadLabels, nullptr, 19),
        combo (HsegKeys::source1, "Source 1", layerControlSourceLabels, &layerControlSourceIds, 5),
        combo (HsegKeys::source2, "Source 2", layerControlSourceLabels, &layerControlSourceIds, 10),
        combo (HsegKeys::depthcontrol, "Depth Ctl", layerControlSourceLabels, &layerControlSourceIds, 7),
    };
    return rows;
}

struct SourceRow
{
    const juce::Identifier& key;
    const char* ending;
};

const SourceRow sourceRows[] {
    { HsegKeys::source1, " Src1" },
    { HsegKeys::source2, " Src2" },
    { HsegKeys::depthcontrol, " DepthCtl" },
};
} // namespace

Hseg::Hseg (juce::String titleToUse, int segmentIndex, int layerIndexToUse, juce::ValueTree* layerTreeToUse)
    : title (std::move (titleToUse))
    , segIndex (segmentIndex)
    , layerIndex (layerIndexToUse)
    , layerTree (layerTreeToUse)
{
    if (segIndex != 0)
    {
        rightEdge = std::make_unique<Separator> (0, 552, 2);
        addAndMakeVisible (*rightEdge);
    }

    addAndMakeVisible (verticalSeparator);

    for (auto& separator : horizontalSeparators)
    {
        separator = std::make_unique<Separator> (155, 0, 1);
        addAndMakeVisible (*separator);
    }

    addControls();
    addBindingRules();
    setSize (235, 885);

    // A new layer's segments stay quiet until a block is read into one of them.
    segmentsReady = false;
}

Hseg::~Hseg() = default;

void Hseg::addControls()
{
    // Hidden until the DSP-function setup shows what the function uses.
    for (const auto& row : mainDialRows())
        controls.add (row, tree.get(), *this).setVisible (false);

    makeQuiet (frequencyReadout);
    frequencyReadout.setJustificationType (juce::Justification::horizontallyCentred);
    addChildComponent (frequencyReadout);

    for (const auto& row : otherControlRows())
        controls.add (row, tree.get(), *this).setVisible (false);
}

void Hseg::addBindingRules()
{
    // The unsigned views of the parameter bytes go to the instrument as the signed byte.
    auto& bindings = controls.getBindings();
    bindings.find (HsegKeys::coarseu)->sent = SendAs::signedByte;
    bindings.find (HsegKeys::fineks)->sent = SendAs::signedByte;
    bindings.find (HsegKeys::coarse)->action = [this] (KBase&, int)
    { showFrequency(); };

    for (const auto& source : sourceRows)
        bindings.find (source.key)->action = [this, &source] (KBase&, int)
        { reportSourceChange (source.key, source.ending); };
}

KLabeledDial& Hseg::getDial (const juce::Identifier& key) const
{
    auto* dial = controls.dial (key);
    jassert (dial != nullptr);
    return *dial;
}

KLabeledComboBox& Hseg::getCombo (const juce::Identifier& key) const
{
    auto* combo = controls.combo (key);
    jassert (combo != nullptr);
    return *combo;
}

//==============================================================================
const BlockLayout* Hseg::getLayout() const
{
    return &hsegLayout (segIndex, functionView());
}

BlockTrees Hseg::getTrees()
{
    return { tree.get(), layerTree, nullptr };
}

LiveEditAddress Hseg::getLiveEditAddress() const
{
    return { 2, layerIndex, 11, segIndex };
}

void Hseg::parseMyObject (const ImageView& image, int& pos)
{
    segmentsReady = true;

    for (const auto& source : sourceRows)
        tree->setProperty (source.key, 0, nullptr);

    TableBlock::parseMyObject (image, pos);
}

void Hseg::emitMyObject (std::vector<juce::uint8>& out)
{
    const auto& key = LayerKeys::dspfid[segIndex];
    const auto dspId = layerTree != nullptr ? storedInt (layerTree->getProperty (key)) : 0;
    writeDiagnostic ("Hseg::emitMyObject dspfid " + key.toString() + " val " + juce::String (dspId));

    TableBlock::emitMyObject (out);
}

//==============================================================================
void Hseg::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree || ! segmentsReady)
        return;

    // The instrument takes a fine value together with the coarse value it refines.
    if (key == LayerKeys::fine)
        controls.getBindings().handle (*tree, HsegKeys::coarse, rowContext());

    TableBlock::valueTreePropertyChanged (changedTree, key);
}

void Hseg::showFrequency()
{
    const auto coarse = readStoredValue ((*tree)[HsegKeys::coarse], ReadAs::int16);
    const auto fine = readStoredValue ((*tree)[LayerKeys::fine], ReadAs::int16);
    const auto hz = 16.3516 * std::pow (2.0, ((coarse + 48) * 100 + fine) / 1200.0);

    // No dial reaches the limit; it only keeps a value stored by other code printable.
    const auto rounded = juce::jlimit (0.0, 1.0e15, std::round (hz));
    frequencyReadout.setText (juce::String (static_cast<juce::int64> (rounded)) + " Hz", juce::dontSendNotification);
}

void Hseg::reportSourceChange (const juce::Identifier& key, const char* ending) const
{
    notifyModSourceUpdate (key.toString(),
                           "L" + juce::String (layerIndex + 1) + " " + getDial (HsegKeys::coarse).getCaption().getText() + ending);
}

//==============================================================================
void Hseg::resized()
{
    auto& main = getDial (HsegKeys::coarse);
    auto& fine = getDial (LayerKeys::fine);
    auto& hz = getDial (HsegKeys::finehz);
    auto& keyTrack = getDial (HsegKeys::keytrack);
    auto& velTrack = getDial (HsegKeys::veltrack);
    auto& depth = getDial (HsegKeys::depth);
    auto& minDepth = getDial (HsegKeys::mindepth);
    auto& maxDepth = getDial (HsegKeys::maxdepth);
    auto& keySync = getCombo (HsegKeys::osckeysync);
    auto& source1 = getCombo (HsegKeys::source1);
    auto& source2 = getCombo (HsegKeys::source2);
    auto& depthControl = getCombo (HsegKeys::depthcontrol);

    // The dials of a pair share their place.
    main.setTopLeftPosition (0, 5);
    getDial (HsegKeys::coarseu).setTopLeftPosition (0, 5);
    frequencyReadout.setBounds (main.getX() - 15, main.getBottom(), 100, 20);
    fine.setTopLeftPosition (0, frequencyReadout.getBottom());
    getDial (HsegKeys::fineks).setTopLeftPosition (0, frequencyReadout.getBottom());
    hz.setTopLeftPosition (0, fine.getBottom());
    keyTrack.setTopLeftPosition (0, hz.getBottom() + 5);
    velTrack.setTopLeftPosition (0, keyTrack.getBottom());
    getCombo (HsegKeys::pad).setTopLeftPosition (velTrack.getX() + 5, velTrack.getBottom() + 7);

    verticalSeparator.setBounds (main.getRight(), main.getBottom() - 30, 5, 440);
    const auto column = verticalSeparator.getRight();
    keySync.setTopLeftPosition (column, 15);
    source1.setTopLeftPosition (column, keySync.getBottom() + 20);
    horizontalSeparators[0]->setBounds (verticalSeparator.getX(), source1.getY() - 5, 155, 2);

    const auto depthX = source1.getX() + source1.getWidth() / 4;
    depth.setTopLeftPosition (depthX, source1.getBottom() + 5);
    source2.setTopLeftPosition (source1.getX(), depth.getBottom() + 15);
    horizontalSeparators[1]->setBounds (verticalSeparator.getX(), source2.getY() - 5, 155, 2);
    depthControl.setTopLeftPosition (source1.getX(), source2.getBottom());
    minDepth.setTopLeftPosition (depthX, depthControl.getBottom() + 5);
    maxDepth.setTopLeftPosition (depthX, minDepth.getBottom());
    horizontalSeparators[2]->setBounds (verticalSeparator.getX(), maxDepth.getBottom() + 5, 155, 2);

    if (rightEdge != nullptr)
        rightEdge->setBounds (source2.getRight(), 0, 2, 552);
}
