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
