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
