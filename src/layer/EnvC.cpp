#include "EnvC.h"

#include "ModBlockKeys.h"
#include "ModBlockLayouts.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"

namespace
{
/* The controls and their live edits, in the order they are built: level 2, the layer's
   index, instance 0. Block 6 carries the attack, decay and release, its parameter being the
   field's byte less one; block 7 the impact, its parameter the byte less 16. */
struct StageControl
{
    EnvC::Stage stage;
    EnvC::Column column;
    DeclaredKey key;
    juce::uint8 block;
    int parameter;
};

constexpr juce::uint8 stagesBlock = 6;
constexpr juce::uint8 impactBlock = 7;

const std::vector<StageControl>& stageControlRows()
{
    using namespace ModBlockKeys;

    static const std::vector<StageControl> rows {
        { EnvC::attack, EnvC::adjust, attackadjust, stagesBlock, 1 },
        { EnvC::attack, EnvC::keyTrack, attackkeytrack, stagesBlock, 2 },
        { EnvC::attack, EnvC::velTrack, attackveltrack, stagesBlock, 3 },
        { EnvC::attack, EnvC::depth, attackdepth, stagesBlock, 5 },
        { EnvC::attack, EnvC::source, attacksource, stagesBlock, 4 },
        { EnvC::decay, EnvC::adjust, decayadjust, stagesBlock, 6 },
        { EnvC::decay, EnvC::keyTrack, decaykeytrack, stagesBlock, 7 },
        { EnvC::decay, EnvC::depth, decaydepth, stagesBlock, 9 },
        { EnvC::decay, EnvC::source, decaysource, stagesBlock, 8 },
        { EnvC::release, EnvC::adjust, releaseadjust, stagesBlock, 10 },
        { EnvC::release, EnvC::keyTrack, releasekeytrack, stagesBlock, 11 },
        { EnvC::release, EnvC::depth, releasedepth, stagesBlock, 13 },
        { EnvC::release, EnvC::source, releasesource, stagesBlock, 12 },
        { EnvC::impact, EnvC::adjust, impactadjust, impactBlock, 0 },
        { EnvC::impact, EnvC::keyTrack, impactkeytrack, impactBlock, 1 },
        { EnvC::impact, EnvC::velTrack, impactveltrack, impactBlock, 2 },
        { EnvC::impact, EnvC::depth, impactdepth, impactBlock, 4 },
        { EnvC::impact, EnvC::source, impactsource, impactBlock, 3 },
    };
    return rows;
}

const char* const stageNames[] { "Attack", "Decay", "Release", "Impact" };
const char* const columnCaptions[] { "Adjust", "Key Track", "Vel Track", "Depth", "Source" };

// The impact's key tracking runs in steps of 0.02 dB, its other dials in steps of 0.2 dB.
std::unique_ptr<KLabeledDial> impactDial (const StageControl& row, juce::ValueTree* tree)
{
    const auto caption = columnCaptions[row.column];

    if (row.column == EnvC::keyTrack)
        return std::make_unique<KLabeledDial> (-100, 100, row.key.get().toString(), caption, tree, "dB", 0.02f, 2);

    return std::make_unique<KLabeledDial> (-120, 120, row.key.get().toString(), caption, tree, "dB", 0.2f, 1);
}
} // namespace

EnvC::EnvC (int owningLayerIndex, juce::ValueTree* amplitudeEnvelopeTreeToUse)
    : amplitudeEnvelopeTree (amplitudeEnvelopeTreeToUse)
    , layerIndex (owningLayerIndex)
{
    titleLabel.setText ("Envelope Control", juce::dontSendNotification);
    addAndMakeVisible (titleLabel);

    for (const auto stage : { attack, decay, release, impact })
    {
        stageLabels[stage].setText (stageNames[stage], juce::dontSendNotification);
        addAndMakeVisible (stageLabels[stage]);
        addStageControls (stage);
    }

    setSize (1410, 195);
}

EnvC::~EnvC() = default;

void EnvC::addStageControls (Stage stage)
{
    using Kind = Binding::Kind;

    for (const auto& row : stageControlRows())
    {
        if (row.stage != stage)
            continue;

        juce::Component* control = nullptr;

        if (row.column == source)
        {
            Binding combo { Kind::combo, row.key, "Source", 0, 0, &layerControlSourceLabels, &layerControlSourceIds, "", 0, row.parameter };
            combo.block = row.block;
            control = &controls.add (combo, tree.get(), *this);
        }
        else if (stage == impact)
        {
            auto dial = impactDial (row, tree.get());
            auto* shown = dial.get();
            addAndMakeVisible (*shown);
            Binding impactRow { Kind::none, row.key };
            impactRow.parameter = row.parameter;
            impactRow.block = row.block;
            control = &controls.adopt (std::move (dial), shown, impactRow);
        }
        else
        {
            // Sent as the byte's signed index from unity, as the image writes it.
            Binding rate { Kind::knob, row.key, columnCaptions[row.column], 0, 86, &envAdjustLabels, nullptr, "x", 0, row.parameter };
            rate.block = row.block;
            rate.sent = SendAs::coded;
            control = &controls.add (rate, tree.get(), *this);
        }

        stageControls[stage][row.column] = control;
    }
}

juce::Component* EnvC::getControl (Stage stage, Column column) const noexcept
{
    return stageControls[stage][column];
}

const BlockLayout* EnvC::getLayout() const
{
    return &ModBlockLayouts::envelopeControl();
}

BlockTrees EnvC::getTrees()
{
    return { tree.get(), amplitudeEnvelopeTree, nullptr };
}

LiveEditAddress EnvC::getLiveEditAddress() const
{
    return { 2, layerIndex, stagesBlock, 0 };
}

void EnvC::resized()
{
    const auto at = [this] (Stage stage, Column column)
    { return stageControls[stage][column]; };

    titleLabel.setBounds (10, 5, 140, 20);

    // Attack, top left.
    stageLabels[attack].setBounds (10, titleLabel.getBottom(), 60, 20);
    at (attack, source)->setTopLeftPosition (stageLabels[attack].getX(), stageLabels[attack].getBottom());
    at (attack, adjust)->setTopLeftPosition (at (attack, source)->getRight(), 5);
    at (attack, keyTrack)->setTopLeftPosition (at (attack, adjust)->getRight(), 5);
    at (attack, velTrack)->setTopLeftPosition (at (attack, keyTrack)->getRight(), 5);
    at (attack, depth)->setTopLeftPosition (at (attack, velTrack)->getRight(), 5);

    // Release, bottom left; its Vel Track column stays empty.
    const auto bottomRow = at (attack, adjust)->getBottom();
    stageLabels[release].setBounds (10, bottomRow, 60, 20);
    at (release, source)->setTopLeftPosition (stageLabels[release].getX(), stageLabels[release].getBottom());
    at (release, adjust)->setTopLeftPosition (at (attack, source)->getRight(), bottomRow);
    at (release, keyTrack)->setTopLeftPosition (at (release, adjust)->getRight(), bottomRow);
    at (release, depth)->setTopLeftPosition (at (attack, velTrack)->getRight(), bottomRow);

    // Impact, bottom right.
    stageLabels[impact].setBounds (at (release, depth)->getRight() + 30, bottomRow, 60, 20);
    at (impact, source)->setTopLeftPosition (stageLabels[impact].getX(), stageLabels[impact].getBottom());
    at (impact, adjust)->setTopLeftPosition (at (impact, source)->getRight(), bottomRow);
    at (impact, keyTrack)->setTopLeftPosition (at (impact, adjust)->getRight(), bottomRow);
    at (impact, velTrack)->setTopLeftPosition (at (impact, keyTrack)->getRight(), bottomRow);
    at (impact, depth)->setTopLeftPosition (at (impact, velTrack)->getRight(), bottomRow);

    // Decay, top right, last: its Depth dial lines up with the impact's.
    stageLabels[decay].setBounds (at (attack, depth)->getRight() + 30, titleLabel.getBottom(), 60, 20);
    at (decay, source)->setTopLeftPosition (stageLabels[decay].getX(), stageLabels[decay].getBottom());
    at (decay, adjust)->setTopLeftPosition (at (decay, source)->getRight(), 5);
    at (decay, keyTrack)->setTopLeftPosition (at (decay, adjust)->getRight(), 5);
    at (decay, depth)->setTopLeftPosition (at (impact, velTrack)->getRight(), 5);
}
