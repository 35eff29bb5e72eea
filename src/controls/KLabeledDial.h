#pragma once

#include "KConst.h"
#include "KDial.h"
#include "KLabelLookAndFeel.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** A caption above a KDial: the usual way an editor shows one numeric parameter.

    The name becomes the inner dial's component name and so the property it writes.
*/
class KLabeledDial : public KConst, public juce::Component
{
public:
    /** Style 4 is a knob, 1 a vertical slider, 0 a horizontal slider. */
    KLabeledDial (int minimum,
                  int maximum,
                  juce::String name,
                  juce::String captionText,
                  juce::ValueTree* tree,
                  const std::vector<juce::String>* valueTable,
                  juce::String unit,
                  int threshold,
                  int style);

    /** A dial showing the plain number. */
    KLabeledDial (int minimum,
                  int maximum,
                  juce::String name,
                  juce::String captionText,
                  juce::ValueTree* tree,
                  int style);

    /** A knob showing its value times a scale. */
    KLabeledDial (int minimum,
                  int maximum,
                  juce::String name,
                  juce::String captionText,
                  juce::ValueTree* tree,
                  juce::String unit,
                  float displayScale,
                  int decimals);

    ~KLabeledDial() override;

    KDial& getDial() noexcept { return *dial; }
    juce::Label& getCaption() noexcept { return caption; }

    /** @internal */
    void paint (juce::Graphics&) override;
    /** @internal */
    void resized() override;

private:
    void addParts (juce::String captionText, int dialStyle);

    juce::SharedResourcePointer<KLabelLookAndFeel> captionLookAndFeel;
    std::unique_ptr<KDial> dial;
    juce::Label caption;
    int style = 4;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KLabeledDial)
};
