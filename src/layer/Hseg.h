#pragma once

#include "DspLayouts.h"
#include "DspSetupTables.h"
#include "controls/Separator.h"
#include "controls/TableBlock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <utility>

/** One of a layer's five DSP-function segments: the Amp segment (index 0) or F 1 to F 4.

    It holds one 22-byte segment block of the layer image, shows the parameters of the DSP
    function the layer gives it on a fixed set of dials and combo boxes, and sends every edit
    of its own tree live. configureForDspFunction() gives the controls the function's meaning;
    which reading of its parameter bytes it writes back follows the function the layer's tree
    gives it, whatever the controls show.

    The segment's function id, and the Amp segment's second parameter, pan mode and pan, live
    in the layer's tree: the layer shows and sends those. Its listener acts only while
    segmentsReady is set.
*/
class Hseg : public TableBlock
{
public:
    Hseg (juce::String title, int segIndex, int layerIndex, juce::ValueTree* layerTree);
    ~Hseg() override;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    /** Captions, ranges, displays and visibility of every control for the part (0 for the
        function's first block) of a DSP function. The controls keep their values; what they
        show depends only on the function, the part and the tree. */
    void configureForDspFunction (int dspId, int part);

    const juce::String& getTitle() const noexcept { return title; }
    int getSegIndex() const noexcept { return segIndex; }
    int getLayerIndex() const noexcept { return layerIndex; }

    // The segment's controls by the key they show ("coarse", "source1", ...).
    KLabeledDial& getDial (const juce::Identifier& key) const;
    KLabeledComboBox& getCombo (const juce::Identifier& key) const;
    juce::Label& getFrequencyReadout() noexcept { return frequencyReadout; }

protected:
    const BlockLayout* getLayout() const override;
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override;

private:
    void addControls();
    void addBindingRules();
    void showFrequency();
    void reportSourceChange (const juce::Identifier& key, const char* ending) const;
    void configureDial (KLabeledDial& dial, const juce::Identifier& key, const DialSetting& setting);
    std::pair<int, int> functionAndPart() const;
    HsegView functionView() const;
    int layerInt (const juce::Identifier& key) const;
    void configurePadCombo (const PadSetup& pad);

    juce::String title;
    int segIndex;
    int layerIndex;
    juce::ValueTree* layerTree;

    std::unique_ptr<Separator> rightEdge; // between two F segments; the Amp segment has none
    Separator verticalSeparator { 0, 440, 1 };
    std::array<std::unique_ptr<Separator>, 3> horizontalSeparators;
    juce::Label frequencyReadout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Hseg)
};
