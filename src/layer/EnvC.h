#pragma once

#include "controls/TableBlock.h"

#include <array>

/** The envelope control block of a layer, 21 bytes of the layer image: for the attack,
    decay and release of the amplitude envelope a rate factor with its key and velocity
    tracking (attack only) and a modulation source with its depth, and for the impact an
    adjustment in dB with the same companions.

    The block's mode flag belongs to the amplitude envelope, which shows and sends it: it is
    read into and written from that envelope's tree.
*/
class EnvC : public TableBlock
{
public:
    enum Stage
    {
        attack,
        decay,
        release,
        impact,
        numStages
    };

    enum Column
    {
        adjust,
        keyTrack,
        velTrack,
        depth,
        source,
        numColumns
    };

    EnvC (int layerIndex, juce::ValueTree* amplitudeEnvelopeTree);
    ~EnvC() override;

    int getLayerIndex() const noexcept { return layerIndex; }

    // The control of a stage's column; none for the decay's and release's Vel Track.
    juce::Component* getControl (Stage stage, Column column) const noexcept;

    void resized() override;

protected:
    const BlockLayout* getLayout() const override;
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override;

private:
    void addStageControls (Stage stage);

    juce::ValueTree* amplitudeEnvelopeTree;
    int layerIndex;
    juce::Label titleLabel;
    std::array<juce::Label, numStages> stageLabels;

    // Owned by the bound controls.
    std::array<std::array<juce::Component*, numColumns>, numStages> stageControls {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvC)
};
