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

constexpr int numProgramBlocks = 4;
} // namespace

ModBlock& Layer::programBlock (int block)
{
    switch (block)
    {
        case 0:
            return *programAsr;
        case 1:
            return *programFuns[0];
        case 2:
            return *programLfo;
        default:
            return *programFuns[1];
    }
}

bool Layer::sharesProgramWith (const Layer& other) const
{
    return programTree != nullptr && other.programTree != nullptr && programTree->isValid() && *programTree == *other.programTree;
}

void Layer::linkProgramBlockCopies()
{
    allLayers().push_back (this);

    for (int block = 0; block < numProgramBlocks; ++block)
        programBlock (block).onSharedValueChanged = [this, block] (const juce::Identifier& key, const juce::var& value)
        { passOnToOtherCopies (block, key, value); };
}

void Layer::unlinkProgramBlockCopies()
{
    for (int block = 0; block < numProgramBlocks; ++block)
        programBlock (block).onSharedValueChanged = nullptr;

    auto& layers = allLayers();
    layers.erase (std::remove (layers.begin(), layers.end(), this), layers.end());
}

void Layer::passOnToOtherCopies (int block, const juce::Identifier& key, const juce::var& value)
{
    for (auto* other : allLayers())
        if (other != this && sharesProgramWith (*other))
            other->programBlock (block).storeSharedValue (key, value);
}
