#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The labels of the controls, cheap to make, to show and to repaint.

    A label is drawn exactly as the framework's look draws it, except that a fill or an
    outline in a transparent colour is left out (it would change no pixel) and the laid-out
    text is kept with the label, so an unchanged label lays nothing out again and no label
    looks its text up among every other label's. The text boxes it makes for sliders and
    combo boxes keep their text quietly (see QuietValue.h) from the start; a slider's text box
    squeezes a long value as far as a dial's caption does (dialTextMinimumScale).

    The base of every look of the controls, and the look of captions and readouts. Shared:
    it holds nothing that differs between labels.
*/
class KLabelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** How far a dial's caption or value text may be squeezed before it is cut short. The
        framework's own limit, 0.7, cuts a few of the dials' texts at the dials' fixed sizes;
        a text that fits within that limit is drawn as before. */
    static constexpr float dialTextMinimumScale = 0.5f;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;

private:
    void drawLabelText (juce::Graphics&, juce::Label&, const juce::Font&);
};
