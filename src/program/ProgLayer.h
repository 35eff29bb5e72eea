#pragma once

#include "controls/Separator.h"
#include "layer/Layer.h"

#include <array>
#include <memory>

/** The editor of one of a Program's 32 layers, in a window of its own: the layer's pages in
    the order its FM switch chooses, "Previous layer" and "Next layer", which ask the Program
    for the neighbouring layer's window on the same page, and the layout of every control.

    Beyond the layer's own rows it binds the layer editor's (the second keymap and the pitch
    go out live, and the keymap's name is asked for), and builds its pages anew in the order a
    changed FM switch calls for.
*/
class ProgLayer : public Layer
{
public:
    ProgLayer (int layerIndex, juce::ValueTree* programTree);
    ~ProgLayer() override;

    // The layer's image; the "Layer" page then shows what the received values call for.
    void parseMyObject (const ImageView& image, int& pos) override;

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    static constexpr int editorWidth = 1410;
    static constexpr int editorHeight = 800;

    Separator& getFxSeparator (int index) const { return *fxSeparators[static_cast<std::size_t> (index)]; }

private:
    void buildPages (bool fmPages);
    void askForNeighbour (const juce::Identifier& key);
    void showFmPages (int fmFlag);
    int layerValue (const juce::Identifier& key) const;

    void layOutLayerPage();
    void layOutDspPage();
    void layOutEnvPage();
    void layOutModPage();

    std::array<std::unique_ptr<Separator>, 3> fxSeparators;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgLayer)
};
