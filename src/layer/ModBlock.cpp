#include "ModBlock.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "protocol/BlockLayout.h"

ModBlock::ModBlock (juce::String modelTypeToUse, int blockIndex, int owningLayerIndex, const juce::String& titlePrefix, LiveEditBlocks blocks)
    : modelType (std::move (modelTypeToUse))
    , index (blockIndex)
    , layerIndex (owningLayerIndex)
    , programLevel (modelType == "g")
    , liveEditBlocks (blocks)
{
    title = std::make_unique<LabelLine> ((programLevel ? "G" : "") + titlePrefix + juce::String (index + 1));
    addAndMakeVisible (*title);
}

ModBlock::~ModBlock() = default;

void ModBlock::storeSharedValue (const juce::Identifier& key, const juce::var& value)
{
    const juce::ScopedValueSetter<bool> storing (storingSharedValue, true);
    tree->setProperty (key, storedInt (value), nullptr);
}

void ModBlock::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    if (storingSharedValue)
    {
        controls.getBindings().show (changedTree, key, rowContext());
        return;
    }

    TableBlock::valueTreePropertyChanged (changedTree, key);

    if (onSharedValueChanged != nullptr)
        onSharedValueChanged (key, changedTree[key]);
}

void ModBlock::resized()
{
    title->setBounds (10, 0, getRight(), 20);
}

LiveEditAddress ModBlock::getLiveEditAddress() const
{
    if (programLevel)
        return { 1, layerIndex, liveEditBlocks.programVariant, programInstance() };

    return { 2, layerIndex, liveEditBlocks.layerVariant, index };
}

const std::vector<juce::String>& ModBlock::controlSourceLabels() const noexcept
{
    return programLevel ? globalControlSourceLabels : layerControlSourceLabels;
}

const std::vector<int>& ModBlock::controlSourceIds() const noexcept
{
    return programLevel ? globalControlSourceIds : layerControlSourceIds;
}

const std::vector<juce::String>& ModBlock::funInputLabels() const noexcept
{
    return programLevel ? globalFunInputLabels : layerFunInputLabels;
}

const std::vector<int>& ModBlock::funInputIds() const noexcept
{
    return programLevel ? globalFunInputIds : layerFunInputIds;
}
