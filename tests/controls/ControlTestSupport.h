#pragma once

#include <gtest/gtest.h>
#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** Counts every property change of a tree, so a test can tell "wrote the same value" from
    "wrote nothing". */
class PropertyChangeCounter : private juce::ValueTree::Listener
{
public:
    explicit PropertyChangeCounter (juce::ValueTree& treeToWatch)
        : tree (treeToWatch)
    {
        tree.addListener (this);
    }

    ~PropertyChangeCounter() override { tree.removeListener (this); }

    int changes = 0;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }

    juce::ValueTree tree;
};

// What a control's own value would deliver to its listeners later, had showing posted it.
struct ValueCallbackCounter : juce::Value::Listener
{
    explicit ValueCallbackCounter (juce::Value& v)
        : value (v) { value.addListener (this); }
    ~ValueCallbackCounter() override { value.removeListener (this); }
    void valueChanged (juce::Value&) override { ++calls; }

    juce::Value value;
    int calls = 0;
};

// What a slider's listeners would be told later, had showing posted a change message.
struct SliderCallbackCounter : juce::Slider::Listener
{
    explicit SliderCallbackCounter (juce::Slider& s)
        : slider (s) { slider.addListener (this); }
    ~SliderCallbackCounter() override { slider.removeListener (this); }
    void sliderValueChanged (juce::Slider*) override { ++calls; }

    juce::Slider& slider;
    int calls = 0;
};

// Delivers whatever asynchronous notifications the controls have posted.
inline void pumpMessages()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
}

inline juce::MouseEvent mouseEventAt (juce::Component& component,
                                      juce::Point<float> position,
                                      juce::ModifierKeys modifiers = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                      int numberOfClicks = 1)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             position,
                             modifiers,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &component,
                             &component,
                             now,
                             position,
                             now,
                             numberOfClicks,
                             false);
}

inline juce::Label* textBoxOf (juce::Component& component)
{
    for (auto* child : component.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;

    return nullptr;
}

// What the user's typing into a slider's text box ends in.
inline void typeInto (juce::Slider& slider, const juce::String& text)
{
    auto* box = textBoxOf (slider);
    ASSERT_NE (box, nullptr);
    box->setText (text, juce::sendNotificationSync);
}

/** The text a label is drawn with, laid out as the controls' looks and the framework's lay it
    out: a text that does not fit ends in dots in place of its last characters. */
inline juce::String drawnText (juce::Label& label)
{
    auto& look = label.getLookAndFeel();
    const auto font = look.getLabelFont (label);
    const auto area = look.getLabelBorderSize (label).subtractedFrom (label.getLocalBounds()).toFloat();
    const auto lines = juce::jmax (1, (int) (area.getHeight() / font.getHeight()));

    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, label.getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(), label.getJustificationType(), lines, label.getMinimumHorizontalScale());

    juce::String text;

    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        text << juce::String::charToString (glyphs.getGlyph (i).getCharacter());

    return text;
}

inline juce::Image render (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

inline juce::uint32 pixel (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getARGB();
}

inline bool containsLine (const std::vector<juce::Line<float>>& lines, juce::Line<float> wanted)
{
    const auto near = [] (juce::Point<float> a, juce::Point<float> b)
    { return a.getDistanceFrom (b) < 0.01f; };

    for (const auto& line : lines)
        if (near (line.getStart(), wanted.getStart()) && near (line.getEnd(), wanted.getEnd()))
            return true;

    return false;
}
