#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The labels of the controls, cheap to make, to show and to repaint.

    A label is drawn exactly as the framework's look draws it, except that a fill or an
    outline in a transparent colour is left out (it would change no pixel) and the laid-out
    text is kept with the label, so an unchanged label lays nothing out again and no label
    looks its text up among every other label's. The text boxes it makes for sliders and
    combo boxes keep their text quietly (see QuietValue.h) from the start.

    The base of every look of the controls, and the look of captions and readouts. Shared:
    it holds nothing that differs between labels.
*/
class KLabelLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;

private:
    void drawLabelText (juce::Graphics&, juce::Label&, const juce::Font&);
};
