#include "MapTestSupport.h"

namespace
{
using Bounds = juce::Rectangle<int>;

juce::Label* childLabelWithText (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText() == text)
            return label;

    return nullptr;
}

// Where the yellow pointer dot of a knob stands, in the editor's coordinates.
juce::Point<int> pointerOf (MapEditor& editor, KDial& dial)
{
    const auto layout = dial.getLookAndFeel().getSliderLayout (dial);
    const auto params = dial.getRotaryParameters();
    const auto proportion = static_cast<float> (dial.valueToProportionOfLength (dial.getValue()));
    const auto knob = KDialLookAndFeel::knobGeometry (layout.sliderBounds.toFloat(), proportion, params.startAngleRadians, params.endAngleRadians);
    return editor.getLocalPoint (&dial, knob.pointer.toInt());
}

constexpr juce::uint32 yellow = 0xffffff00;
constexpr juce::uint32 background = 0xff282828;
} // namespace

class MapLayout : public MapTest
{
};

TEST_F (MapLayout, EditorSizesAndTheHeader)
{
    struct Case
    {
        const MapKind& kind;
        int width, height;
    };

    for (const auto& c : { Case { MapKinds::pressure, 550, 150 },
                           Case { MapKinds::velocity, 550, 150 },
                           Case { MapKinds::tuning, 3880, 190 },
                           Case { MapKinds::intonation, 920, 290 } })
    {
        SCOPED_TRACE (c.kind.name);
        auto editor = c.kind.make();
        EXPECT_EQ (editor->getWidth(), c.width);
        EXPECT_EQ (editor->getHeight(), c.height);

        auto* idCaption = childLabelWithText (*editor, "ID : ");
        auto* nameCaption = childLabelWithText (*editor, "Name : ");
        ASSERT_NE (idCaption, nullptr);
        ASSERT_NE (nameCaption, nullptr);
        EXPECT_EQ (idCaption->getBounds(), Bounds (10, 10, 100, 20));
        EXPECT_EQ (editor->getNumberLabel().getBounds(), Bounds (40, 10, 100, 20));
        EXPECT_EQ (nameCaption->getBounds(), Bounds (90, 10, 100, 20));
        EXPECT_EQ (editor->getNameLabel().getBounds(), Bounds (150, 10, 140, 20));
    }
}

TEST_F (MapLayout, DialsStandInTheirRows)
{
    struct Case
    {
        const MapKind& kind;
        int numDials;
        Bounds first;
        int step;
        std::vector<const char*> captions; // of the first dials
        const char* lastCaption;
        Bounds caption, dial; // inside a captioned dial
    };

    for (const auto& c : { Case { MapKinds::pressure, 8, { 10, 30, 75, 95 }, 65, { "1", "2", "3" }, "8", { 0, 0, 75, 20 }, { 0, 10, 75, 85 } },
                           Case { MapKinds::velocity, 8, { 10, 30, 75, 95 }, 65, { "1", "2", "3" }, "8", { 0, 0, 75, 20 }, { 0, 10, 75, 85 } },
                           Case { MapKinds::tuning, 128, { 10, 30, 35, 130 }, 30, { "C -1", "C# -1", "D -1" }, "G 9", { 0, 0, 35, 20 }, { 0, 20, 35, 110 } },
                           Case { MapKinds::intonation, 12, { 120, 30, 75, 95 }, 65, { "C", "C#", "D" }, "B", { 0, 0, 75, 20 }, { 0, 10, 75, 85 } } })
    {
        SCOPED_TRACE (c.kind.name);
        auto editor = c.kind.make();
        ASSERT_EQ (editor->getNumDials(), c.numDials);

        for (int i = 0; i < c.numDials; ++i)
        {
            auto& labeled = editor->getDial (i);
            EXPECT_EQ (labeled.getBounds(), c.first.translated (c.step * i, 0)) << "dial " << i;
            EXPECT_EQ (labeled.getCaption().getBounds(), c.caption) << "dial " << i;
            EXPECT_EQ (labeled.getDial().getBounds(), c.dial) << "dial " << i;
        }

        for (std::size_t i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ (editor->getDial (static_cast<int> (i)).getCaption().getText(), c.captions[i]);

        EXPECT_EQ (editor->getDial (c.numDials - 1).getCaption().getText(), c.lastCaption);
    }
}

TEST_F (MapLayout, IntonationCaptionsAndReadouts)
{
    IntonationMap editor;

    struct Caption
    {
        const char* text;
        int y;
    };

    for (const auto& c : { Caption { "Relative (cents)", 105 }, Caption { "Absolute (cents)", 130 }, Caption { "Frequency (Hz)", 155 }, Caption { "Factor", 180 }, Caption { "Ratio", 215 } })
    {
        auto* caption = childLabelWithText (editor, c.text);
        ASSERT_NE (caption, nullptr) << c.text;
        EXPECT_EQ (caption->getBounds(), Bounds (10, c.y, 100, 20)) << c.text;
    }

    // Each column's readouts follow its dial among the editor's children.
    const auto& children = editor.getChildren();

    for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
    {
        SCOPED_TRACE (juce::String ("column ") + juce::String (i));
        const auto dialAt = children.indexOf (&editor.getDial (i));
        ASSERT_GE (dialAt, 0);
        ASSERT_LT (dialAt + 5, children.size());

        const auto shown = editor.shownReadouts (i);
        const juce::String texts[] { shown.absoluteCents, shown.frequency, shown.factor, shown.numerator, shown.denominator };
        const int ys[] { 130, 155, 180, 205, 225 };

        for (int row = 0; row < 5; ++row)
        {
            auto* label = dynamic_cast<juce::Label*> (children[dialAt + 1 + row]);
            ASSERT_NE (label, nullptr) << "row " << row;
            EXPECT_EQ (label->getText(), texts[row]) << "row " << row;
            EXPECT_EQ (label->getBounds(), Bounds (108 + 65 * i, ys[row], 100, 20)) << "row " << row;
            EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::horizontallyCentred)) << "row " << row;
        }
    }
}

TEST_F (MapLayout, KnobsArePaintedWhereTheyStand)
{
    struct Case
    {
        const MapKind& kind;
        int dial;
        double value;
        juce::Point<int> empty; // a point no control covers
    };

    for (const auto& c : { Case { MapKinds::pressure, 0, 0, { 545, 145 } },
                           Case { MapKinds::pressure, 7, 127, { 545, 145 } },
                           Case { MapKinds::velocity, 3, 64, { 545, 145 } },
                           Case { MapKinds::intonation, 0, -200, { 60, 270 } },
                           Case { MapKinds::intonation, 11, 200, { 60, 270 } },
                           Case { MapKinds::intonation, 5, 0, { 60, 270 } } })
    {
        SCOPED_TRACE (juce::String (c.kind.name) + ", dial " + juce::String (c.dial));
        auto editor = c.kind.make();
        auto& dial = editor->getDial (c.dial).getDial();
        dial.setValue (c.value, juce::dontSendNotification);

        const auto image = render (*editor);
        const auto pointer = pointerOf (*editor, dial);
        EXPECT_EQ (pixel (image, pointer.x, pointer.y), yellow) << "at " << pointer.toString();
        EXPECT_EQ (pixel (image, c.empty.x, c.empty.y), background);
    }
}
