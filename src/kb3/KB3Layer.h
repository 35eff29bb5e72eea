#pragma once

#include "layer/Layer.h"

/** The single layer an organ Program plays in place of its layers.

    It reads and writes the layer image as every layer does, but is never shown as a layer:
    the organ pages take its controls. Its own listener runs a table of its own, of what the
    organ pages show of it (the upper keymap, transpose and coarse pitch) and the arrival of
    its FX chain; every other change of its tree sends nothing from here.
*/
class KB3Layer : public Layer
{
public:
    explicit KB3Layer (juce::ValueTree* programTree);
    ~KB3Layer() override;

    // The organ pages lay out the layer's controls; the layer itself places nothing.
    void resized() override;

    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

private:
    static const std::vector<Binding>& organRows();
    BoundControl organControl (const juce::Identifier& key);
    void keymapChanged (int number);
    int pitchInSteps (int value) const;
    void passOnReceivedChain (int value);

    BindingTable organEdits;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KB3Layer)
};
