#pragma once

#include "KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** A section title with a green rule running from the title to 20 pixels short of the
    parent's right edge.
*/
class LabelLine : public KConst, public juce::Component
{
public:
    explicit LabelLine (juce::String titleText);

    const juce::String& getTitleText() const noexcept { return title; }

    /** The rule, in the label line's own coordinates; none without a parent, or when the
        title leaves it no room.
    */
    std::optional<juce::Line<float>> getRule() const;

    /** @internal */
    void paint (juce::Graphics&) override;

private:
    static juce::Font titleFont();

    juce::String title;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabelLine)
};
