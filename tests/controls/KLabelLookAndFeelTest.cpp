#include "controls/KLabelLookAndFeel.h"
#include "ControlTestSupport.h"

namespace
{
// The same label drawn by the framework's look and by the controls' own.
struct LabelPair
{
    explicit LabelPair (const juce::String& text)
    {
        for (auto* label : { &framework, &own })
        {
            label->setText (text, juce::dontSendNotification);
            label->setBounds (0, 0, 90, 24);
        }

        own.setLookAndFeel (&ownLook);
    }

    ~LabelPair() { own.setLookAndFeel (nullptr); }

    template <typename Change>
    void change (Change&& changeOf)
    {
        changeOf (framework);
        changeOf (own);
    }

    void expectSamePixels (const char* what) const
    {
        const auto expected = render (const_cast<juce::Label&> (framework));
        const auto actual = render (const_cast<juce::Label&> (own));

        for (int y = 0; y < expected.getHeight(); ++y)
            for (int x = 0; x < expected.getWidth(); ++x)
                ASSERT_EQ (pixel (actual, x, y), pixel (expected, x, y)) << what << " at " << x << ", " << y;
    }

    KLabelLookAndFeel ownLook;
    juce::Label framework, own;
};
} // namespace

TEST (KLabelLook, DrawsLabelsAsTheFrameworkDoesAlsoAfterChanges)
{
    LabelPair pair ("-174");
    pair.expectSamePixels ("first paint");

    // The kept layout must follow every change a label can see between two paints.
    pair.change ([] (juce::Label& l)
                 { l.setText ("1186.5 Hz", juce::dontSendNotification); });
    pair.expectSamePixels ("new text");

    pair.change ([] (juce::Label& l)
                 { l.setJustificationType (juce::Justification::horizontallyCentred); });
    pair.expectSamePixels ("centred");

    pair.change ([] (juce::Label& l)
                 { l.setFont (juce::Font (12.0f)); });
    pair.expectSamePixels ("smaller font");

    pair.change ([] (juce::Label& l)
                 { l.setSize (40, 24); });
    pair.expectSamePixels ("narrower, squeezed");

    pair.change ([] (juce::Label& l)
                 { l.setBorderSize ({ 4, 8, 4, 2 }); });
    pair.expectSamePixels ("wider border");

    pair.change ([] (juce::Label& l)
                 {
                     l.setColour (juce::Label::backgroundColourId, juce::Colour (0xff336699));
                     l.setColour (juce::Label::outlineColourId, juce::Colour (0xffffff00));
                     l.setColour (juce::Label::textColourId, juce::Colour (0xff00d200)); });
    pair.expectSamePixels ("coloured");

    pair.change ([] (juce::Label& l)
                 { l.setEnabled (false); });
    pair.expectSamePixels ("disabled");

    pair.change ([] (juce::Label& l)
                 { l.setText ({}, juce::dontSendNotification); });
    pair.expectSamePixels ("empty");
}
