#include "KDial.h"

#include "QuietValue.h"
#include "ScopedUserEvent.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int rotaryStyle = 4;
constexpr int horizontalStyle = 0;

const juce::Colour grey { 0xff808080 };
const juce::Colour green { 0xff00d200 };

// The number a text starts with; 0 when it starts with none (or with "inf" or "nan", which
// no dial can show).
double leadingNumber (const juce::String& text)
{
    const auto number = text.getDoubleValue();
    return std::isfinite (number) ? number : 0.0;
}

// Table indexes are whole numbers; the clamp only keeps a wild value from overflowing.
int truncatedIndex (double value)
{
    return (int) juce::jlimit (-1.0e9, 1.0e9, value);
}

juce::String fixedNotation (double value, int numberOfDecimals)
{
    if (numberOfDecimals > 0)
        return juce::String (value, numberOfDecimals);

    return juce::String (juce::roundToInt (value));
}

juce::Slider::SliderStyle sliderStyleFor (int style)
{
    if (style == rotaryStyle)
        return juce::Slider::Rotary;

    return style == horizontalStyle ? juce::Slider::LinearHorizontal : juce::Slider::LinearVertical;
}
} // namespace

// The slider starts with its style and without a text box: every change of style or look
// makes the text box anew, so it is made once, when the dial's look is attached.
KDial::KDial (int minimum,
              int maximum,
              juce::String name,
              juce::ValueTree* treeToWrite,
              const std::vector<juce::String>* table,
              juce::String unitText,
              int tableThreshold,
              bool inverted,
              int style)
    : juce::Slider (sliderStyleFor (style), juce::Slider::NoTextBox)
    , tree (treeToWrite)
{
    makeValuesQuiet();
    applyStyle (style);
    setValueTable (table, unitText, tableThreshold, 0);
    setRange (minimum, maximum, 1.0);
    setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);
    setName (name);

    if (inverted)
        setInvertedRange (minimum, maximum);

    if (style == rotaryStyle)
        setSize (75, 85);
    else if (style == horizontalStyle)
        setSize (95, 40);
    else
        setSize (75, 110);
}

KDial::KDial (int minimum,
              int maximum,
              juce::String name,
              juce::ValueTree* treeToWrite,
              juce::String unitText,
              float scale,
              int numberOfDecimals)
    : juce::Slider (juce::Slider::Rotary, juce::Slider::NoTextBox)
    , tree (treeToWrite)
{
    makeValuesQuiet();
    applyStyle (rotaryStyle);
    setUnitAndScale (unitText, scale, numberOfDecimals);
    setRange (minimum, maximum, 1.0);
    setDoubleClickReturnValue (true, 0.0, juce::ModifierKeys::altModifier);
    setName (name);
    setSize (75, 85);
}

KDial::~KDial()
{
    // Detached only so that the shared look never outlives a dial that points at it; the
    // text box is not made anew for a dial that is going.
    beingDeleted = true;
    setLookAndFeel (nullptr);
}

void KDial::makeValuesQuiet()
{
    // A one-value slider never sets its minimum and maximum values; pointing them elsewhere
    // would make it read them back as if it had two.
    makeQuiet (getValueObject());
    makeChildLabelsQuiet (*this);
}

// The slider makes a new text box whenever its look changes.
void KDial::lookAndFeelChanged()
{
    if (beingDeleted)
        return;

    juce::Slider::lookAndFeelChanged();
    makeChildLabelsQuiet (*this);
}

void KDial::showValue (double value)
{
    setValue (value, juce::dontSendNotification);
}

void KDial::applyStyle (int style)
{
    if (style == rotaryStyle)
        setLookAndFeel (&dialLookAndFeel.get());
    else if (style == horizontalStyle)
        setLookAndFeel (&hSliderLookAndFeel.get());
    else
        setLookAndFeel (&vSliderLookAndFeel.get());

    // The framework's default text box: editable, at the left, 80 x 20 (the look places it).
    setTextBoxStyle (juce::Slider::TextBoxLeft, false, 80, 20);
}

void KDial::setValueTable (const std::vector<juce::String>* table, juce::String unitText, int tableThreshold, int offset)
{
    valueTable = table;
    unit = unitText;
    threshold = tableThreshold;
    valueOffset = offset;
    displayScale = 0.0f;

    // Only the text changes; moving the value to refresh it would notify and write.
    updateText();
}

void KDial::setUnitAndScale (juce::String unitText, float scale, int numberOfDecimals)
{
    valueTable = nullptr;
    unit = unitText;
    threshold = 0;
    valueOffset = 0;
    displayScale = scale;
    decimals = numberOfDecimals;
    updateText();
}

void KDial::setValueOffset (int offset)
{
    valueOffset = offset;
    updateText();
}

void KDial::setInvertedRange (int minimum, int maximum)
{
    setRange (minimum, maximum, 1.0);

    // The normal pair swapped, on this dial only: its look-and-feel is every dial's.
    setColour (juce::Slider::trackColourId, grey);
    setColour (juce::Slider::backgroundColourId, green);

    juce::NormalisableRange<double> range (
        minimum,
        maximum,
        [] (double start, double end, double proportion)
        { return (start - end) * proportion + end; },
        [] (double start, double end, double value)
        { return (value - end) / (start - end); });
    range.interval = 1.0;
    setNormalisableRange (range);
    repaint();
}

bool KDial::tableHasEntryFor (double shiftedValue) const
{
    if (valueTable == nullptr)
        return false;

    const auto size = valueTable->size();

    if (shiftedValue < 0.0)
        return (size_t) -truncatedIndex (shiftedValue) < size;

    return shiftedValue < threshold ? size > 0 : (size_t) truncatedIndex (shiftedValue) < size;
}

juce::String KDial::formatValue (double shiftedValue) const
{
    // A value the table has no entry for is shown as the plain number.
    if (tableHasEntryFor (shiftedValue))
    {
        const auto& table = *valueTable;

        if (shiftedValue < 0.0)
            return "-" + table[(size_t) -truncatedIndex (shiftedValue)];

        return table[shiftedValue < threshold ? 0 : (size_t) truncatedIndex (shiftedValue)];
    }

    if (valueTable == nullptr && displayScale != 0.0f)
        return fixedNotation ((double) displayScale * shiftedValue, decimals);

    return juce::String (juce::roundToInt (shiftedValue));
}

juce::String KDial::getTextFromValue (double value)
{
    return formatValue (value + valueOffset) + unit;
}

double KDial::tableValueFromText (const juce::String& text) const
{
    const auto& table = *valueTable;
    const auto typed = leadingNumber (text);
    const auto wanted = std::abs (typed);
    const auto largestIndex = std::max (0, (int) getMaximum() + valueOffset);
    const auto tableSize = (int) table.size();
    const auto searchEnd = std::min (largestIndex, tableSize - 1);

    auto index = -1;

    for (int i = 0; i <= searchEnd && index < 0; ++i)
        if (std::abs (leadingNumber (table[(size_t) i])) >= wanted)
            index = i;

    if (index < 0)
    {
        // Past the table's end the dial shows plain numbers, so a number no entry reaches is
        // taken as such; a table that covers every index gives its largest.
        index = tableSize > largestIndex ? largestIndex
                                         : juce::jlimit (tableSize, std::max (tableSize, largestIndex), truncatedIndex (std::round (wanted)));
    }

    return (typed < 0.0 ? -index : index) - valueOffset;
}

double KDial::getValueFromText (const juce::String& text)
{
    if (valueTable != nullptr)
        return tableValueFromText (text);

    if (displayScale != 0.0f)
    {
        const auto typed = text.getFloatValue();
        return (std::isfinite (typed) ? (double) typed : 0.0) / (double) displayScale - valueOffset;
    }

    return juce::Slider::getValueFromText (text) - valueOffset;
}

void KDial::mouseDown (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::Slider::mouseDown (e);
}

void KDial::mouseDrag (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::Slider::mouseDrag (e);
}

void KDial::mouseUp (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::Slider::mouseUp (e);
}

void KDial::mouseDoubleClick (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::Slider::mouseDoubleClick (e);
}

void KDial::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    ScopedUserEvent scope (userEventDepth);
    juce::Slider::mouseWheelMove (e, wheel);
}

bool KDial::keyPressed (const juce::KeyPress& key)
{
    ScopedUserEvent scope (userEventDepth);
    return juce::Slider::keyPressed (key);
}

void KDial::startedDragging()
{
    const auto outsideEvents = userEventDepth == 0;
    gesturesOpenedOutsideEvents.push_back (outsideEvents);

    if (outsideEvents)
        ++userEventDepth;
}

void KDial::stoppedDragging()
{
    if (gesturesOpenedOutsideEvents.empty())
        return;

    if (gesturesOpenedOutsideEvents.back())
        --userEventDepth;

    gesturesOpenedOutsideEvents.pop_back();
}

void KDial::valueChanged()
{
    // Called at once by every notifying change, before any asynchronous delivery, so the
    // user's changes are written here and a pushed value is never written later.
    if (userEventDepth > 0 && ! writing)
        writeDialValue();
}

void KDial::writeDialValue()
{
    if (tree == nullptr || getName().isEmpty())
        return;

    // A listener that shows the written value on this dial again is not the user.
    const juce::ScopedValueSetter<bool> guard (writing, true);
    tree->setProperty (juce::Identifier (getName()), getValue(), nullptr);
}
