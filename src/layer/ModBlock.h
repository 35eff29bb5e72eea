#pragma once

#include "controls/LabelLine.h"
#include "controls/TableBlock.h"

#include <functional>
#include <memory>
#include <vector>

/** What ASR, FUN and LFO share: the variant their model type picks, their title, their
    live-edit address, and how the program-level copies a layer holds stay equal.

    The model type "g" (exactly) makes the program-level variant: its title begins with "G",
    its sources are the program-level lists and its live edits go out on level 1. Any other
    model type makes the layer variant. Either variant's live edits carry the owning layer's
    index.

    Every layer holds its own copy of each program-level block, but the Program's image
    keeps them once. The layer that owns all of them keeps them equal through two seams: a
    copy calls onSharedValueChanged after every change of its own tree except those that
    storeSharedValue makes, and storeSharedValue stores a value that another copy took,
    showing it and sending nothing.
*/
class ModBlock : public TableBlock
{
public:
    struct LiveEditBlocks
    {
        juce::uint8 layerVariant;
        juce::uint8 programVariant;
    };

    ModBlock (juce::String modelType, int index, int layerIndex, const juce::String& titlePrefix, LiveEditBlocks blocks);
    ~ModBlock() override;

    bool isProgramLevel() const noexcept { return programLevel; }
    const juce::String& getModelType() const noexcept { return modelType; }
    int getIndex() const noexcept { return index; }
    int getLayerIndex() const noexcept { return layerIndex; }
    LabelLine& getTitle() noexcept { return *title; }

    /** Stores a value another copy of this block took: shown on the control, sent nowhere,
        and not reported through onSharedValueChanged. */
    void storeSharedValue (const juce::Identifier& key, const juce::var& value);

    /** Called with the key and its new value after each change of the block's own tree,
        a parse's or the user's, but not after storeSharedValue. */
    std::function<void (const juce::Identifier& key, const juce::var& value)> onSharedValueChanged;

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

protected:
    LiveEditAddress getLiveEditAddress() const override;

    // The live edit's instance of the program-level variant.
    virtual int programInstance() const { return 0; }

    // The source lists of the variant.
    const std::vector<juce::String>& controlSourceLabels() const noexcept;
    const std::vector<int>& controlSourceIds() const noexcept;
    const std::vector<juce::String>& funInputLabels() const noexcept;
    const std::vector<int>& funInputIds() const noexcept;

    // The bottom of the title line, where the controls start.
    int titleBottom() const noexcept { return title->getBottom(); }

    juce::String modelType;
    int index;
    int layerIndex;
    std::unique_ptr<LabelLine> title;

private:
    bool programLevel;
    LiveEditBlocks liveEditBlocks;
    bool storingSharedValue = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModBlock)
};
