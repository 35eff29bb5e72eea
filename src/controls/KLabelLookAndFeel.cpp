#include "KLabelLookAndFeel.h"

#include "QuietValue.h"

namespace
{
// A label's text as it was laid out, with everything the layout depends on.
class LaidOutText : public juce::ReferenceCountedObject
{
public:
    struct Layout
    {
        juce::Font font;
        juce::String text;
        juce::Rectangle<int> area;
        juce::Justification justification { juce::Justification::left };
        int maximumLines = 1;
        float minimumHorizontalScale = 0.0f;

        bool operator== (const Layout& other) const
        {
            return font == other.font && text == other.text && area == other.area && justification == other.justification
                   && maximumLines == other.maximumLines && minimumHorizontalScale == other.minimumHorizontalScale;
        }
    };

    explicit LaidOutText (const Layout& layoutToUse)
        : layout (layoutToUse)
    {
        // What juce::Graphics::drawFittedText lays out, for the same arguments.
        const auto area = layout.area.toFloat();
        glyphs.addFittedText (layout.font, layout.text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), layout.justification, layout.maximumLines, layout.minimumHorizontalScale);
    }

    const Layout layout;
    juce::GlyphArrangement glyphs;
};

const juce::Identifier laidOutTextKey { "orvelLaidOutText" };

const LaidOutText& laidOutTextOf (juce::Label& label, const LaidOutText::Layout& layout)
{
    auto& properties = label.getProperties();

    if (auto* kept = dynamic_cast<LaidOutText*> (properties[laidOutTextKey].getObject()); kept != nullptr && kept->layout == layout)
        return *kept;

    auto* made = new LaidOutText (layout);
    properties.set (laidOutTextKey, juce::var (made));
    return *made;
}
} // namespace

void KLabelLookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // The framework's drawing of a label being edited is kept as it is.
    if (label.isBeingEdited())
    {
        juce::LookAndFeel_V4::drawLabel (g, label);
        return;
    }

    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    const auto alpha = label.isEnabled() ? 1.0f : 0.5f;
    const juce::Font font (getLabelFont (label));
    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha));
    g.setFont (font);
    drawLabelText (g, label, font);

    const auto outline = label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha);

    if (! outline.isTransparent())
    {
        g.setColour (outline);
        g.drawRect (label.getLocalBounds());
    }
}

void KLabelLookAndFeel::drawLabelText (juce::Graphics& g, juce::Label& label, const juce::Font& font)
{
    const auto area = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    const auto text = label.getText();

    if (text.isEmpty() || area.isEmpty() || ! g.clipRegionIntersects (area))
        return;

    const LaidOutText::Layout layout { font,
                                       text,
                                       area,
                                       label.getJustificationType(),
                                       juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                                       label.getMinimumHorizontalScale() };
    laidOutTextOf (label, layout).glyphs.draw (g, {});
}

juce::Label* KLabelLookAndFeel::createSliderTextBox (juce::Slider& slider)
{
    auto* label = juce::LookAndFeel_V4::createSliderTextBox (slider);
    makeQuiet (*label);
    label->setMinimumHorizontalScale (dialTextMinimumScale);
    return label;
}

juce::Label* KLabelLookAndFeel::createComboBoxTextBox (juce::ComboBox& comboBox)
{
    auto* label = juce::LookAndFeel_V4::createComboBoxTextBox (comboBox);
    makeQuiet (*label);
    return label;
}
