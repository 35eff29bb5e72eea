#include "ControlTestSupport.h"
#include "controls/KLabeledDial.h"
#include "controls/LabelLine.h"
#include "controls/Separator.h"

namespace
{
constexpr juce::uint32 green = 0xff00d200;
const std::vector<juce::String> numbers { "0", "1", "2" };
} // namespace

TEST (KLabeledDial, LayoutFollowsTheDialsStyle)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<KLabeledDial> (juce::ValueTree*)> make;
        juce::Rectangle<int> caption;
        juce::Rectangle<int> dial;
    };

    const Case cases[] {
        { "knob", [] (juce::ValueTree* t)
          { return std::make_unique<KLabeledDial> (0, 2, "param", "Knob", t, &numbers, "", 0, 4); },
          { 0, 0, 75, 20 },
          { 0, 10, 75, 85 } },
        { "plain vertical", [] (juce::ValueTree* t)
          { return std::make_unique<KLabeledDial> (0, 2, "param", "Level", t, 1); },
          { 0, 0, 35, 20 },
          { 0, 20, 35, 110 } },
        { "scaled", [] (juce::ValueTree* t)
          { return std::make_unique<KLabeledDial> (0, 2, "param", "", t, " dB", 0.5f, 1); },
          { 0, 0, 75, 20 },
          { 0, 10, 75, 85 } },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        auto labeled = c.make (&tree);

        EXPECT_EQ (labeled->getBounds(), juce::Rectangle<int> (0, 0, 75, 95)) << c.name;
        EXPECT_EQ (labeled->getCaption().getBounds(), c.caption) << c.name;
        EXPECT_EQ (labeled->getDial().getBounds(), c.dial) << c.name;
        EXPECT_EQ (labeled->getDial().getName(), "param") << c.name;
        // The caption lies in front of the knob's top.
        EXPECT_EQ (labeled->getIndexOfChildComponent (&labeled->getCaption()), 1) << c.name;
    }
}

/* The framework squeezes a label's text to 0.7 of its width at most and cuts what is still too
   wide; a dial's caption and value are squeezed further, so that they are drawn whole. */
TEST (KLabeledDial, ItsTextsAreDrawnWholeAndThoseThatFitAsTheFrameworkDrawsThem)
{
    struct Case
    {
        const char* text;
        bool fitsTheFrameworksSqueeze;
    };

    const Case captions[] { { "LowHarm", true }, { "Retrig Threshold", true }, { "Upper TW Keymap", false } };
    const Case values[] { { "5", true }, { "Drawbar 9", false } };

    const auto expectDrawnWhole = [] (juce::Label& label, const Case& c)
    {
        EXPECT_EQ (drawnText (label), c.text);
        const auto image = render (label);

        label.setMinimumHorizontalScale (0.0f); // the framework's own limit
        EXPECT_EQ (drawnText (label) == c.text, c.fitsTheFrameworksSqueeze) << c.text;

        if (c.fitsTheFrameworksSqueeze)
        {
            const auto framework = render (label);
            int inked = 0;

            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                {
                    ASSERT_EQ (pixel (image, x, y), pixel (framework, x, y)) << c.text << " at " << x << ", " << y;
                    inked += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
                }

            EXPECT_GT (inked, 0) << c.text;
        }
    };

    juce::ValueTree tree ("block");

    for (const auto& c : captions)
    {
        KLabeledDial dial (0, 2, "param", c.text, &tree, 4);
        ASSERT_EQ (dial.getCaption().getBounds(), juce::Rectangle<int> (0, 0, 75, 20));
        ASSERT_EQ (dial.getCaption().getFont().getHeight(), 12.0f);
        expectDrawnWhole (dial.getCaption(), c);
    }

    for (const auto& c : values)
    {
        const std::vector<juce::String> table { "0", c.text };
        KLabeledDial dial (0, 1, "param", "Value", &tree, &table, "", 0, 4);
        dial.getDial().setValue (1.0, juce::dontSendNotification);
        auto* box = textBoxOf (dial.getDial());
        ASSERT_NE (box, nullptr);
        ASSERT_EQ (box->getText(), c.text);
        expectDrawnWhole (*box, c);
    }
}

TEST (LabelLine, RuleRunsTo20PixelsShortOfTheParentsEdge)
{
    juce::Component parent;
    parent.setSize (500, 100);
    LabelLine line ("");
    parent.addAndMakeVisible (line);
    line.setBounds (10, 0, 600, 20);

    const auto rule = line.getRule();
    ASSERT_TRUE (rule.has_value());
    EXPECT_FLOAT_EQ (rule->getStartX(), 10.0f);
    EXPECT_FLOAT_EQ (rule->getEndX(), 480.0f);
    EXPECT_FLOAT_EQ (rule->getStartY(), 10.0f);

    const auto image = render (line);

    for (const auto x : { 20, 300, 479 })
    {
        EXPECT_EQ (pixel (image, x, 9), green) << x;
        EXPECT_EQ (pixel (image, x, 10), green) << x;
        EXPECT_NE (pixel (image, x, 8), green) << x;
        EXPECT_NE (pixel (image, x, 11), green) << x;
    }

    EXPECT_NE (pixel (image, 485, 9), green);
}

TEST (LabelLine, WithoutAParentOrWithoutRoomThereIsNoRule)
{
    LabelLine orphan ("");
    orphan.setSize (400, 20);
    EXPECT_FALSE (orphan.getRule().has_value());

    const auto image = render (orphan);

    for (int x = 0; x < 400; ++x)
        ASSERT_NE (pixel (image, x, 9), green) << x;

    juce::Component narrow;
    narrow.setSize (25, 20);
    LabelLine crowded ("");
    narrow.addAndMakeVisible (crowded);
    crowded.setBounds (0, 0, 25, 20);
    EXPECT_FALSE (crowded.getRule().has_value());
}

TEST (Separator, FillsItsColumn)
{
    Separator separator (0, 160, 2);
    separator.setSize (2, 160);

    const auto image = render (separator);

    for (const auto y : { 0, 80, 159 })
    {
        EXPECT_EQ (pixel (image, 0, y), 0xff778899u) << y;
        EXPECT_EQ (image.getPixelAt (1, y).getAlpha(), 0) << y;
    }
}
