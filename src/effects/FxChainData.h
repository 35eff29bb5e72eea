#pragma once

#include "controls/KBase.h"

/** The received data of an FX slot's chain. It has no tree of its own: it writes into the
    tree of the slot that created it, and is never shown or sent back.
*/
class FxChainData : public KBase
{
public:
    // Sets the slot tree's "received" to 0.
    explicit FxChainData (juce::ValueTree* slotTreeToWrite);

    // Reads a received chain from payload[pos] into the slot's tree, advancing pos past it.
    void parseMyObject (const ImageView& payload, int& pos) override;

    // A chain is never transmitted: appends nothing.
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    /** @internal */
    void paint (juce::Graphics&) override;
    /** @internal */
    void resized() override {}
    /** @internal */
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}

private:
    juce::ValueTree* slotTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxChainData)
};
