#pragma once

#include "controls/LabelLine.h"
#include "controls/Separator.h"
#include "controls/TableBlock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class KB3Layer;

/** The organ's first page: the nine drawbars with their tuning, the tonewheel settings, and
    the organ layer's keymap, transpose, pitch and amplitude controls.

    The organ block fills the page's tree with the drawbar and tonewheel fields; the page shows
    every change and sends it. The layer's controls are taken onto the page as they are, still
    owned by the layer and sent by it or by the segment they belong to.

    The drawbars move through 0 to 127 or through nine steps. A user's switch between the two
    converts the nine values, so that the sliders show what is written: to steps each value
    becomes the step its byte reads as, and back each step becomes the byte it is written as.
*/
class KB3Main : public TableBlock
{
public:
    explicit KB3Main (KB3Layer* organLayer);
    ~KB3Main() override;

    void resized() override;

    KDial& getDrawbar (int index) const;
    KLabeledDial& getTuneDial (int index) const;

private:
    // The segment controls of a row after its first ones: sources, depth and depth limits.
    struct ModulationRow
    {
        juce::Component* source1;
        juce::Component* depth;
        juce::Component* source2;
        juce::Component* depthControl;
        juce::Component* minDepth;
        juce::Component* maxDepth;
    };

    static const std::vector<Binding>& pageRows();
    void add (const juce::Identifier& key);
    void addControls();
    void addDrawbars();
    void addTonewheelControls();
    void addPitchRow();
    void addAmpRow();
    juce::Component* adopt (juce::Component& layerControl);
    void convertDrawbarsOnUserSwitch();
    void convertDrawbars (bool toSteps);
    void rangeDrawbars (int steps);
    int drawbarSent (int value) const;
    bool drawbarsInSteps() const;
    void layoutDrawbars();
    void layoutTonewheels();
    void layoutSegmentRows();
    void layoutModulationRow (const ModulationRow& row, Separator& firstSeparator, Separator& secondSeparator, int x, int y);

    KB3Layer* organLayer;
    std::unique_ptr<LabelLine> drawbarTitle, tonewheelTitle, pitchTitle, ampTitle;
    juce::Label tuneLabel { {}, "Tune" }, volumeLabel { {}, "Volume" };
    std::array<std::unique_ptr<Separator>, 2> pitchSeparators, ampSeparators;

    // The organ layer's controls shown here; they stay the layer's.
    juce::Component* upperKeymap = nullptr;
    juce::Component* upperKeymapName = nullptr;
    juce::Component* upperTranspose = nullptr;
    juce::Component* coarsePitch = nullptr;
    juce::Component* finePitch = nullptr;
    ModulationRow pitchModulation {};
    juce::Component* ampFirstDial = nullptr;
    ModulationRow ampModulation {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KB3Main)
};
