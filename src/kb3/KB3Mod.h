#pragma once

#include "controls/Separator.h"
#include "controls/TableBlock.h"

#include <array>
#include <memory>

class KB3Layer;

/** The organ's modulation page: the organ layer's two LFOs, two ASRs and four function
    generators. While the Program uses its program-level modulation blocks, the second LFO,
    the second ASR and the second and fourth function generators give way to the layer's
    copies of the Program's; each pair shares one place. The blocks stay the layer's. */
class KB3Mod : public TableBlock
{
public:
    explicit KB3Mod (KB3Layer* organLayer);
    ~KB3Mod() override;

    void resized() override;

private:
    struct Pair
    {
        juce::Component* layerBlock;
        juce::Component* programBlock;
    };

    std::array<Pair, 4> swappedPairs() const;
    void showBlocksFor (int globalFlag);

    KB3Layer* organLayer;
    std::array<std::unique_ptr<Separator>, 4> separators;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KB3Mod)
};
