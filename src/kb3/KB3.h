#pragma once

#include "controls/KBase.h"
#include "protocol/BlockLayout.h"

#include <memory>

class KB3EPK;
class KB3Layer;
class KB3Main;
class KB3Mod;
class KObjectProtocol;

/** The organ section every Program carries: the organ block of the Program image, the organ
    layer a KB3 Program plays in place of its layers, and the three pages that show them.

    The block's fields go to the trees of the parts that show or send them: the drawbars and
    tonewheels to the main page's, EQ, percussion, key click and noise to the EPK page's, four
    fields to the Program's, and the fields no page shows to the section's own tree, only to be
    written back unchanged. The section itself is never shown.
*/
class KB3 : public KBase
{
public:
    explicit KB3 (juce::ValueTree* programTree);
    ~KB3() override;

    // The 92 bytes of the organ block, then the EPK page's look at the Program's version.
    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    // The object that takes the replies to the organ layer's requests (the Program).
    void setRequester (KObjectProtocol* objectTakingReplies);

    juce::ValueTree& getTree() noexcept { return *tree; }
    KB3Layer& getOrganLayer() noexcept { return *organLayer; }
    KB3Main& getMainPage() noexcept { return *mainPage; }
    KB3EPK& getEpkPage() noexcept { return *epkPage; }
    KB3Mod& getModPage() noexcept { return *modPage; }

private:
    BlockTrees blockTrees();

    // Destroyed in the reverse order: the pages before the layer whose controls they show.
    std::unique_ptr<KB3Layer> organLayer;
    std::unique_ptr<KB3Main> mainPage;
    std::unique_ptr<KB3EPK> epkPage;
    std::unique_ptr<KB3Mod> modPage;
    juce::ValueTree* programTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KB3)
};
