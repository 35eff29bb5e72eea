#pragma once

#include "controls/KBase.h"

#include <array>
#include <vector>

/** A layer's algorithm wiring: how many blocks each DSP function of the layer's Algorithm
    spans, how each block is fed and what each block outputs.

    It reads the Algorithm object when it arrives, keeps the wiring in its layer's tree (it has
    no tree of its own, no controls and is never shown), writes a default wiring for a new
    layer, and works out for each DSP block 1 to 4 the DSP functions that fit its size and
    wiring, which the layer's DSP-function selectors offer. The Algorithm is only read: it is
    never written back.
*/
class Algdata : public KBase
{
public:
    static constexpr int numBlocks = 6; // 0 the pitch block, 1 to 4 the DSP blocks, 5 the amplifier

    explicit Algdata (juce::ValueTree* layerTree);
    ~Algdata() override;

    /** Reads a 24-byte Algorithm payload into the layer's tree, ending with "algstate" 2 for
        the layer to pick up; pos advances by 24. A short payload reads zeros past its end. */
    void parseMyObject (const ImageView& image, int& pos) override;

    // The Algorithm is never transmitted: appends nothing.
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    /** The functions each DSP block offers, from the wiring in the layer's tree. The lists are
        copies: a later change of the shared lists reaches a block at the next call. */
    void updateWiring();

    // A new layer's wiring: six one-block functions in a row.
    void setDefaultWiring();

    // Of block 0 to 5; empty before the first updateWiring() and for blocks 0 and 5.
    const std::vector<juce::String>& getLabels (int block) const;
    const std::vector<int>& getIds (int block) const;

    // "PITCH" and "AMP" for blocks 0 and 5 after updateWiring(); the others stay empty.
    const juce::String& getTitle (int block) const;

private:
    int layerInt (const juce::Identifier& key) const;
    void setLayer (const juce::Identifier& key, int value);
    void readBlockCodes (const ImageView& image, int pos);
    void offerFunctions (int block);

    std::array<std::vector<juce::String>, numBlocks> labelLists;
    std::array<std::vector<int>, numBlocks> idLists;
    std::array<juce::String, numBlocks> titles;
    juce::ValueTree* layerTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Algdata)
};
