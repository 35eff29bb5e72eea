#include "KLabeledDial.h"

#include "QuietValue.h"

namespace
{
constexpr int verticalStyle = 1;
constexpr int rotaryStyle = 4;
} // namespace

KLabeledDial::KLabeledDial (int minimum,
                            int maximum,
                            juce::String name,
                            juce::String captionText,
                            juce::ValueTree* tree,
                            const std::vector<juce::String>* valueTable,
                            juce::String unit,
                            int threshold,
                            int dialStyle)
{
    dial = std::make_unique<KDial> (minimum, maximum, name, tree, valueTable, unit, threshold, false, dialStyle);
    addParts (captionText, dialStyle);
}

KLabeledDial::KLabeledDial (int minimum,
                            int maximum,
                            juce::String name,
                            juce::String captionText,
                            juce::ValueTree* tree,
                            int dialStyle)
    : KLabeledDial (minimum, maximum, name, captionText, tree, nullptr, {}, 0, dialStyle)
{
}

KLabeledDial::KLabeledDial (int minimum,
                            int maximum,
                            juce::String name,
                            juce::String captionText,
                            juce::ValueTree* tree,
                            juce::String unit,
                            float displayScale,
                            int decimals)
{
    dial = std::make_unique<KDial> (minimum, maximum, name, tree, unit, displayScale, decimals);
    addParts (captionText, rotaryStyle);
}

KLabeledDial::~KLabeledDial()
{
    caption.setLookAndFeel (nullptr);
}

void KLabeledDial::addParts (juce::String captionText, int dialStyle)
{
    addAndMakeVisible (*dial);

    // Added after the dial so that it lies in front of the knob's top.
    makeQuiet (caption);
    caption.setLookAndFeel (&captionLookAndFeel.get());
    caption.setText (captionText, juce::dontSendNotification);
    caption.setFont (juce::Font (12.0f));
    caption.setJustificationType (juce::Justification::horizontallyCentred);
    caption.setMinimumHorizontalScale (KLabelLookAndFeel::dialTextMinimumScale);
    addAndMakeVisible (caption);

    style = dialStyle;
    setSize (75, 95);

    // Its paint fills all of it, so what lies behind need not be painted first.
    setOpaque (true);
}

void KLabeledDial::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void KLabeledDial::resized()
{
    if (style == verticalStyle)
    {
        caption.setBounds (0, 0, 35, 20);
        dial->setBounds (0, 20, 35, 110);
        return;
    }

    caption.setBounds (0, 0, 75, 20);
    dial->setBounds (0, 10, 75, 85);
}
