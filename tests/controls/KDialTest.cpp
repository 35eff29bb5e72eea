#include "controls/KDial.h"
#include "ControlTestSupport.h"

#include <functional>
#include <memory>

namespace
{
const std::vector<juce::String> steps { "0 s", "0.5 s", "1 s", "2 s", "4 s", "8 s" };
const std::vector<juce::String> numbers { "0", "1", "2", "4", "8", "16" };

const juce::Identifier param ("param");

using DialMaker = std::function<std::unique_ptr<KDial> (juce::ValueTree*)>;

std::unique_ptr<KDial> tableDial (juce::ValueTree* tree, int min, int max, const std::vector<juce::String>* table, juce::String unit, int threshold, int offset)
{
    auto dial = std::make_unique<KDial> (min, max, "param", tree, table, unit, threshold, false, 4);

    if (offset != 0)
        dial->setValueOffset (offset);

    return dial;
}

struct DialForm
{
    const char* name;
    DialMaker make;
};

const DialForm tableWithThreshold { "table, threshold 3", [] (juce::ValueTree* t)
                                    { return tableDial (t, 0, 5, &steps, {}, 3, 0); } };
const DialForm tableWithUnit { "table with unit", [] (juce::ValueTree* t)
                               { return tableDial (t, 0, 5, &numbers, " ms", 0, 0); } };
const DialForm tableWithOffset { "table, offset -2", [] (juce::ValueTree* t)
                                 { return tableDial (t, 0, 7, &numbers, {}, 0, -2); } };
const DialForm tableBothSigns { "table over -5..5", [] (juce::ValueTree* t)
                                { return tableDial (t, -5, 5, &numbers, {}, 0, 0); } };
const DialForm tablePastItsEnd { "table shorter than -9..9", [] (juce::ValueTree* t)
                                 { return tableDial (t, -9, 9, &numbers, {}, 0, 0); } };
const DialForm scaledHalf { "scaled 0.5, 1 decimal", [] (juce::ValueTree* t)
                            { return std::make_unique<KDial> (-20, 20, "param", t, " dB", 0.5f, 1); } };
const DialForm scaledNoDecimals { "scaled 2, no decimals", [] (juce::ValueTree* t)
                                  { return std::make_unique<KDial> (0, 20, "param", t, "", 2.0f, 0); } };
const DialForm scaledQuarter { "scaled 0.25, 2 decimals", [] (juce::ValueTree* t)
                               { return std::make_unique<KDial> (0, 20, "param", t, "", 0.25f, 2); } };
const DialForm plainWithUnit { "plain with unit", [] (juce::ValueTree* t)
                               { return tableDial (t, 0, 127, nullptr, " %", 0, 0); } };
const DialForm plainWithOffset { "plain, offset -192", [] (juce::ValueTree* t)
                                 { return tableDial (t, 0, 255, nullptr, {}, 0, -192); } };
const DialForm invertedSlider { "inverted vertical", [] (juce::ValueTree* t)
                                { return std::make_unique<KDial> (0, 127, "param", t, nullptr, "", 0, true, 1); } };

struct TextCase
{
    const DialForm& form;
    double value;
    const char* text;
};

const TextCase textCases[] {
    { tableWithThreshold, 0, "0 s" },
    { tableWithThreshold, 2, "0 s" },
    { tableWithThreshold, 3, "2 s" },
    { tableWithThreshold, 5, "8 s" },
    { tableWithUnit, 3, "4 ms" },
    { tableWithOffset, 2, "0" },
    { tableWithOffset, 7, "16" },
    { tableWithOffset, 0, "-2" },
    { tableBothSigns, -5, "-16" },
    { tableBothSigns, -3, "-4" },
    { tablePastItsEnd, 5, "16" },
    { tablePastItsEnd, 6, "6" },
    { tablePastItsEnd, 9, "9" },
    { tablePastItsEnd, -7, "-7" },
    { scaledHalf, 7, "3.5 dB" },
    { scaledHalf, -3, "-1.5 dB" },
    { scaledHalf, 0, "0.0 dB" },
    { scaledNoDecimals, 7, "14" },
    { scaledQuarter, 3, "0.75" },
    { plainWithUnit, 50, "50 %" },
    { plainWithOffset, 192, "0" },
    { plainWithOffset, 200, "8" },
    { plainWithOffset, 0, "-192" },
    { invertedSlider, 100, "100" },
};

struct TypedCase
{
    const DialForm& form;
    const char* typed;
    double value;
};

const TypedCase typedCases[] {
    { tableWithThreshold, "1 s", 2 },
    { tableWithThreshold, "3", 4 },
    { tableWithThreshold, "100", 5 },
    { tableWithThreshold, "fast", 0 },
    { tableWithOffset, "0", 2 },
    { tableWithOffset, "16", 7 },
    { tableWithOffset, "1000", 7 },
    { tableWithOffset, "-2", 0 },
    { tableBothSigns, "-4", -3 },
    { tableBothSigns, "-16", -5 },
    { tablePastItsEnd, "16", 5 },
    { tablePastItsEnd, "20", 9 },
    { tablePastItsEnd, "-20", -9 },
    { scaledHalf, "3.5", 7 },
    { scaledHalf, "-1.5 dB", -3 },
    { scaledHalf, "100", 20 },
    { scaledQuarter, "0.75", 3 },
    { plainWithUnit, "50 %", 50 },
    { plainWithUnit, "500", 127 },
    { plainWithOffset, "0", 192 },
    { plainWithOffset, "8", 200 },
    { invertedSlider, "100", 100 },
};
} // namespace

TEST (KDialText, ShowsEachValueThroughItsRule)
{
    for (const auto& c : textCases)
    {
        juce::ValueTree tree ("block");
        auto dial = c.form.make (&tree);
        dial->setValue (c.value, juce::dontSendNotification);

        auto* box = textBoxOf (*dial);
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getText(), juce::String (c.text)) << c.form.name << ", value " << c.value;
    }
}

TEST (KDialText, TypedTextSetsTheValueAndWritesItAsADouble)
{
    for (const auto& c : typedCases)
    {
        juce::ValueTree tree ("block");
        auto dial = c.form.make (&tree);
        // Start elsewhere, so that the typed value is a change.
        dial->setValue (c.value == dial->getMinimum() ? dial->getMaximum() : dial->getMinimum(), juce::dontSendNotification);

        typeInto (*dial, c.typed);

        const auto where = juce::String (c.form.name) + ", typed \"" + c.typed + "\"";
        EXPECT_EQ (dial->getValue(), c.value) << where;
        ASSERT_TRUE (tree.hasProperty (param)) << where;
        EXPECT_TRUE (tree[param].isDouble()) << where;
        EXPECT_EQ ((double) tree[param], c.value) << where;
    }
}

TEST (KDialText, SwitchingTheRuleShowsTheNewTextAtOnce)
{
    juce::ValueTree tree ("block");
    KDial dial (0, 5, "param", &tree, nullptr, {}, 0, false, 4);
    dial.setValue (3, juce::dontSendNotification);

    dial.setValueTable (&steps, "!", 0, 0);
    EXPECT_EQ (textBoxOf (dial)->getText(), "2 s!");

    dial.setUnitAndScale (" x", 0.5f, 1);
    EXPECT_EQ (textBoxOf (dial)->getText(), "1.5 x");
}

TEST (KDialRange, InvertedRangeRunsFromMaximumAtTheStart)
{
    juce::ValueTree tree ("block");
    KDial dial (0, 127, "param", &tree, nullptr, {}, 0, true, 1);

    EXPECT_DOUBLE_EQ (dial.proportionOfLengthToValue (0.0), 127.0);
    EXPECT_DOUBLE_EQ (dial.proportionOfLengthToValue (1.0), 0.0);
    EXPECT_DOUBLE_EQ (dial.valueToProportionOfLength (127.0), 0.0);
    EXPECT_DOUBLE_EQ (dial.valueToProportionOfLength (32.0), 95.0 / 127.0);
    EXPECT_EQ (dial.getMinimum(), 0.0);
    EXPECT_EQ (dial.getMaximum(), 127.0);
}

TEST (KDialWrites, UserGesturesWriteTheNewValueAsADouble)
{
    struct Gesture
    {
        const char* name;
        std::function<void (KDial&)> perform;
        double expected;
    };

    const Gesture gestures[] {
        { "press at the track's right end", [] (KDial& d)
          { d.mouseDown (mouseEventAt (d, { 83.0f, 10.0f })); d.mouseUp (mouseEventAt (d, { 83.0f, 10.0f })); },
          10 },
        { "drag to the track's left end", [] (KDial& d)
          { d.mouseDown (mouseEventAt (d, { 45.0f, 10.0f })); d.mouseDrag (mouseEventAt (d, { 8.0f, 10.0f })); d.mouseUp (mouseEventAt (d, { 8.0f, 10.0f })); },
          0 },
        { "up key", [] (KDial& d)
          { d.keyPressed (juce::KeyPress (juce::KeyPress::upKey)); },
          6 },
        { "wheel", [] (KDial& d)
          { d.mouseWheelMove (mouseEventAt (d, { 40.0f, 10.0f }, {}), juce::MouseWheelDetails { 0.0f, 1.0f, false, false, false }); },
          7 },
        { "double click", [] (KDial& d)
          { d.mouseDoubleClick (mouseEventAt (d, { 40.0f, 10.0f }, {}, 2)); },
          0 },
        { "alt click", [] (KDial& d)
          { d.mouseDown (mouseEventAt (d, { 40.0f, 10.0f }, juce::ModifierKeys (juce::ModifierKeys::altModifier | juce::ModifierKeys::leftButtonModifier))); },
          0 },
    };

    for (const auto& gesture : gestures)
    {
        juce::ValueTree tree ("block");
        KDial dial (0, 10, "param", &tree, nullptr, {}, 0, false, 0);
        dial.setValue (5, juce::dontSendNotification);

        gesture.perform (dial);

        EXPECT_EQ (dial.getValue(), gesture.expected) << gesture.name;
        EXPECT_TRUE (tree[param].isDouble()) << gesture.name;
        EXPECT_EQ ((double) tree[param], gesture.expected) << gesture.name;
    }
}

TEST (KDialWrites, DoubleClickSetsZeroOnlyWhenTheRangeHoldsIt)
{
    struct Case
    {
        int min, max;
        bool writes;
    };

    for (const auto& c : { Case { 0, 127, true }, Case { -64, 63, true }, Case { 1, 99, false } })
    {
        juce::ValueTree tree ("block");
        KDial dial (c.min, c.max, "param", &tree, nullptr, {}, 0, false, 4);
        dial.setValue (c.min + 1, juce::dontSendNotification);
        PropertyChangeCounter counter (tree);

        dial.mouseDoubleClick (mouseEventAt (dial, { 37.0f, 37.0f }, {}, 2));

        EXPECT_EQ (dial.getValue(), c.writes ? 0.0 : c.min + 1.0) << c.min << ".." << c.max;
        EXPECT_EQ (counter.changes, c.writes ? 1 : 0) << c.min << ".." << c.max;
    }
}

TEST (KDialWrites, ShownValuesWriteNothingAndTheTreeKeepsItsValue)
{
    struct Case
    {
        const char* name;
        int min, max;
        int held;
        juce::NotificationType notification;
        double shown;
    };

    const Case cases[] {
        { "in range, async", 0, 127, 64, juce::sendNotificationAsync, 64 },
        { "in range, sync", 0, 127, 64, juce::sendNotificationSync, 64 },
        { "drawbar byte above the range", 0, 127, 255, juce::sendNotificationAsync, 127 },
        { "below the range", 0, 127, -5, juce::sendNotificationAsync, 0 },
        { "tuning offset above -200..200", -200, 200, 400, juce::sendNotificationAsync, 200 },
        { "above the range, sync", 0, 127, 255, juce::sendNotificationSync, 127 },
    };

    for (const auto& c : cases)
    {
        juce::ValueTree tree ("block");
        tree.setProperty (param, c.held, nullptr);
        KDial dial (c.min, c.max, "param", &tree, nullptr, {}, 0, false, 4);
        dial.setValue (c.min + 1, juce::dontSendNotification); // showed another value before
        PropertyChangeCounter counter (tree);

        dial.setValue ((int) tree[param], c.notification);
        pumpMessages();

        EXPECT_EQ (dial.getValue(), c.shown) << c.name;
        EXPECT_EQ (textBoxOf (dial)->getText(), juce::String ((int) c.shown)) << c.name;
        EXPECT_EQ (counter.changes, 0) << c.name;
        EXPECT_TRUE (tree[param].isInt()) << c.name;
        EXPECT_EQ ((int) tree[param], c.held) << c.name;
    }
}

TEST (KDialWrites, ReRulingOrReRangingAShownDialWritesNothing)
{
    const std::function<void (KDial&)> changes[] {
        [] (KDial& d)
        { d.setValueTable (&numbers, {}, 0, 0); },
        [] (KDial& d)
        { d.setUnitAndScale (" dB", 0.5f, 1); },
        [] (KDial& d)
        { d.setValueOffset (1); },
        [] (KDial& d)
        { d.setRange (0, 3, 1); },
        [] (KDial& d)
        { d.setInvertedRange (0, 5); },
    };

    for (const auto& change : changes)
    {
        juce::ValueTree tree ("block");
        tree.setProperty (param, 5, nullptr);
        KDial dial (0, 5, "param", &tree, &numbers, {}, 0, false, 4);
        dial.setValue (5, juce::sendNotificationAsync);
        PropertyChangeCounter counter (tree);

        change (dial);
        pumpMessages();

        EXPECT_EQ (counter.changes, 0);
        EXPECT_TRUE (tree[param].isInt());
    }
}

TEST (KDialWrites, ConstructionWritesNothing)
{
    juce::ValueTree tree ("block");
    PropertyChangeCounter counter (tree);

    KDial knob (1, 99, "param", &tree, &numbers, {}, 0, false, 4);
    KDial inverted (0, 127, "param", &tree, nullptr, {}, 0, true, 1);
    KDial scaled (-20, 20, "param", &tree, " dB", 0.5f, 1);
    pumpMessages();

    EXPECT_EQ (counter.changes, 0);
    EXPECT_FALSE (tree.hasProperty (param));
}

TEST (KDialLook, SizesFollowTheStyle)
{
    juce::ValueTree tree ("block");

    EXPECT_EQ (KDial (0, 1, "a", &tree, nullptr, {}, 0, false, 4).getBounds(), juce::Rectangle<int> (0, 0, 75, 85));
    EXPECT_EQ (KDial (0, 1, "a", &tree, nullptr, {}, 0, false, 0).getBounds(), juce::Rectangle<int> (0, 0, 95, 40));
    EXPECT_EQ (KDial (0, 1, "a", &tree, nullptr, {}, 0, false, 1).getBounds(), juce::Rectangle<int> (0, 0, 75, 110));
    EXPECT_EQ (KDial (0, 1, "a", &tree, " dB", 0.5f, 1).getSliderStyle(), juce::Slider::Rotary);
}

TEST (KDialLook, KnobGeometryOfTheStandardKnob)
{
    const auto start = juce::MathConstants<float>::pi * 1.2f;
    const auto end = juce::MathConstants<float>::pi * 2.8f;
    const auto knob = KDialLookAndFeel::knobGeometry ({ 0.0f, 0.0f, 75.0f, 75.0f }, 0.5f, start, end);

    EXPECT_FLOAT_EQ (knob.radius, 27.5f);
    EXPECT_FLOAT_EQ (knob.lineWidth, 4.95f);
    EXPECT_FLOAT_EQ (knob.arcRadius, 25.025f);
    EXPECT_FLOAT_EQ (knob.centre.x, 37.5f);
    EXPECT_FLOAT_EQ (knob.centre.y, 37.5f);
    // Halfway round the pointer stands straight up.
    EXPECT_NEAR (knob.pointer.x, 37.5f, 1.0e-4f);
    EXPECT_NEAR (knob.pointer.y, 37.5f - 25.025f, 1.0e-4f);

    const auto tiny = KDialLookAndFeel::knobGeometry ({ 5.0f, 5.0f, 12.0f, 30.0f }, 0.0f, start, end);
    EXPECT_FLOAT_EQ (tiny.radius, 0.0f);
    EXPECT_FLOAT_EQ (tiny.centre.x, 15.0f);
    EXPECT_FLOAT_EQ (tiny.centre.y, 20.0f);
}

TEST (KDialLook, KnobDrawsItsPointerDotInYellow)
{
    for (const auto proportion : { 0.0, 1.0 })
    {
        juce::ValueTree tree ("block");
        KDial dial (0, 100, "param", &tree, nullptr, {}, 0, false, 4);
        dial.setValue (proportion * 100.0, juce::dontSendNotification);

        const auto params = dial.getRotaryParameters();
        const auto knob = KDialLookAndFeel::knobGeometry ({ 0.0f, 0.0f, 75.0f, 75.0f }, (float) proportion, params.startAngleRadians, params.endAngleRadians);
        const auto image = render (dial);

        EXPECT_EQ (pixel (image, (int) knob.pointer.x, (int) knob.pointer.y), 0xffffff00u) << "at " << proportion;
    }
}

TEST (KDialLook, AnInvertedSliderSwapsItsOwnColoursOnly)
{
    // All dials of a style share one look-and-feel: the swap must stay on the inverted one,
    // whichever was built first.
    juce::ValueTree tree ("block");
    KDial before (0, 127, "a", &tree, nullptr, {}, 0, false, 1);
    KDial inverted (0, 127, "b", &tree, nullptr, {}, 0, true, 1);
    KDial after (0, 127, "c", &tree, nullptr, {}, 0, false, 1);

    const juce::uint32 green = 0xff00d200, grey = 0xff808080;

    for (auto* dial : { &before, &inverted, &after })
    {
        dial->showValue (40);
        const auto image = render (*dial);
        const auto isInverted = dial == &inverted;

        // Near the top of the groove and near its bottom.
        EXPECT_EQ (pixel (image, 17, 12), isInverted ? green : grey) << dial->getName();
        EXPECT_EQ (pixel (image, 17, 80), isInverted ? grey : green) << dial->getName();
    }
}
