#include "Hseg.h"

#include "HsegKeys.h"
#include "LayerKeys.h"
#include "LayerState.h"
#include "constants/Tables.h"

namespace
{
// The dials in the order of the setup's dials.
const juce::Identifier* const dialKeys[numSegmentDials] {
    &HsegKeys::coarse,
    &HsegKeys::coarseu,
    &LayerKeys::fine,
    &HsegKeys::fineks,
    &HsegKeys::finehz,
    &HsegKeys::keytrack,
    &HsegKeys::veltrack,
    &HsegKeys::depth,
    &HsegKeys::mindepth,
    &HsegKeys::maxdepth,
};

const juce::Identifier* const sourceKeys[] { &HsegKeys::source1, &HsegKeys::source2, &HsegKeys::depthcontrol };
} // namespace

void Hseg::configureForDspFunction (int dspId, int part)
{
    const auto setup = segmentSetup (dspId, part, newProgramFormat);

    for (int i = 0; i < numSegmentDials; ++i)
        configureDial (getDial (*dialKeys[i]), *dialKeys[i], setup.dials[(size_t) i]);

    frequencyReadout.setVisible (setup.readout);
    getCombo (HsegKeys::osckeysync).setVisible (setup.keySync);

    for (const auto* key : sourceKeys)
        getCombo (*key).setVisible (setup.sources);

    configurePadCombo (setup.pad);
}

int Hseg::layerInt (const juce::Identifier& key) const
{
    return layerTree != nullptr ? storedInt (layerTree->getProperty (key)) : 0;
}

/* The DSP function the layer's tree gives this segment, and the segment's part of it, as the
   layer sets its segments up once an Algorithm is wired: the last segment at or before this
   one whose function reaches it starts that function. A segment no function reaches has its
   own; the Amp segment has the "AMP" function. */
std::pair<int, int> Hseg::functionAndPart() const
{
    if (segIndex == 0)
        return { ampFunctionId, 0 };

    for (int first = segIndex; first >= 1; --first)
    {
        const auto size = layerInt (LayerKeys::blocksize[first]);

        if (size > 0 && segIndex < first + segmentsCovered (size))
            return { layerInt (LayerKeys::dspfid[first]), segIndex - first };
    }

    return { layerInt (LayerKeys::dspfid[segIndex]), 0 };
}

/* Which reading of each parameter byte the segment's function edits: the reading whose dial
   the function's setup shows. It comes from the layer's tree, not from the dials, so what a
   byte means does not depend on what is on screen. */
HsegView Hseg::functionView() const
{
    const auto [dspId, part] = functionAndPart();
    const auto setup = segmentSetup (dspId, part, newProgramFormat);
    const auto shown = [&setup] (SegmentDial dial)
    { return setup.dials[(size_t) dial].kind != DialKind::hidden; };

    return { shown (SegmentDial::unsignedMain), shown (SegmentDial::keyStart) };
}

void Hseg::configureDial (KLabeledDial& labeledDial, const juce::Identifier& key, const DialSetting& setting)
{
    if (setting.kind == DialKind::hidden)
    {
        labeledDial.setVisible (false);
        return;
    }

    auto& dial = labeledDial.getDial();
    dial.setRange (setting.minimum, setting.maximum, 1.0);
    labeledDial.getCaption().setText (setting.caption, juce::dontSendNotification);

    if (setting.kind == DialKind::scaled)
        dial.setUnitAndScale (setting.unit, setting.scale, setting.decimals);
    else
        dial.setValueTable (setting.table, setting.unit, 0, setting.offset);

    // An earlier, narrower range may have clamped what the dial showed; the tree still
    // holds the value, so what the dial shows depends on this function alone.
    dial.showValue (readStoredValue ((*tree)[key], ReadAs::int16));
    labeledDial.setVisible (true);
}

void Hseg::configurePadCombo (const PadSetup& pad)
{
    auto& combo = getCombo (HsegKeys::pad);

    if (pad.choice == PadChoice::hidden)
    {
        combo.setVisible (false);
    }
    else
    {
        combo.getCaption().setText (pad.caption, juce::dontSendNotification);
        combo.setItems (pad.choice == PadChoice::wide ? dspWidePadLabels : dspPadLabels, {});
        combo.setVisible (true);
    }

    combo.showValue (readStoredValue ((*tree)[HsegKeys::pad], ReadAs::int16));
}
