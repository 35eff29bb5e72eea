#include "Layer.h"

/* Every layer holds its own copy of the Program's ASR 1, FUN 1 and 3 and LFO 1, but the
   Program image keeps them once, written from one layer. So a change in any copy, the
   user's or a parse's, is stored in the same copy of every other layer on the same Program
   tree, the organ layer's included; those only show it, and the edited copy alone sends. */
namespace
{
// The layers alive, on the message thread only.
std::vector<Layer*>& allLayers()
{
    static std::vector<Layer*> layers;
    return layers;
}
} // namespace

bool Layer::sharesProgramWith (const Layer& other) const
{
    return programTree != nullptr && other.programTree != nullptr && programTree->isValid() && *programTree == *other.programTree;
}

void Layer::linkProgramBlockCopies()
{
    allLayers().push_back (this);

    const auto blocks = programBlocks();

    for (std::size_t block = 0; block < blocks.size(); ++block)
        blocks[block]->onSharedValueChanged = [this, block] (const juce::Identifier& key, const juce::var& value)
        { passOnToOtherCopies (block, key, value); };
}

void Layer::unlinkProgramBlockCopies()
{
    for (auto* block : programBlocks())
        block->onSharedValueChanged = nullptr;

    auto& layers = allLayers();
    layers.erase (std::remove (layers.begin(), layers.end(), this), layers.end());
}

void Layer::passOnToOtherCopies (std::size_t block, const juce::Identifier& key, const juce::var& value)
{
    for (auto* other : allLayers())
        if (other != this && sharesProgramWith (*other))
            other->programBlocks()[block]->storeSharedValue (key, value);
}
