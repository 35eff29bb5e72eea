#pragma once

#include "KConst.h"
#include "KDialLookAndFeel.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** The numeric control of every editor: a slider bound to the property of a tree that its
    component name gives.

    Its text shows the value through a value table, as a scaled number or as the plain number,
    each followed by a unit. Only what the user does to the dial (dragging, typing, clicking,
    the wheel, the keys) writes the property, as a double. A value that an editor pushes with
    setValue() is only shown, clamped to the range, whatever notification it is pushed with:
    the tree keeps what it held, so a received value survives being shown.
*/
class KDial : public KConst, public juce::Slider
{
public:
    /** A dial showing its value through a value table, or with a null table as a plain number.
        Style 4 is a knob, 0 a horizontal slider, any other value a vertical slider.
    */
    KDial (int minimum,
           int maximum,
           juce::String name,
           juce::ValueTree* treeToWrite,
           const std::vector<juce::String>* table,
           juce::String unitText,
           int tableThreshold,
           bool inverted,
           int style);

    /** A knob showing its value times a scale with a fixed number of decimals. */
    KDial (int minimum,
           int maximum,
           juce::String name,
           juce::ValueTree* treeToWrite,
           juce::String unitText,
           float scale,
           int numberOfDecimals);

    ~KDial() override;

    /** Shows values through a table; a null table shows the plain number. */
    void setValueTable (const std::vector<juce::String>* table, juce::String unitText, int tableThreshold, int offset);

    void setUnitAndScale (juce::String unitText, float scale, int numberOfDecimals);

    /** Added to the slider value before it is shown. */
    void setValueOffset (int offset);

    /** Makes the track run from the maximum at its start to the minimum at its end. */
    void setInvertedRange (int minimum, int maximum);

    /** Shows a value from the tree at once, clamped to the range: nothing is written or
        notified, and no message is posted. */
    void showValue (double value);

    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

    /** @internal */
    void mouseDown (const juce::MouseEvent&) override;
    /** @internal */
    void mouseDrag (const juce::MouseEvent&) override;
    /** @internal */
    void mouseUp (const juce::MouseEvent&) override;
    /** @internal */
    void mouseDoubleClick (const juce::MouseEvent&) override;
    /** @internal */
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    /** @internal */
    bool keyPressed (const juce::KeyPress&) override;
    /** @internal */
    void startedDragging() override;
    /** @internal */
    void stoppedDragging() override;
    /** @internal */
    void valueChanged() override;
    /** @internal */
    void lookAndFeelChanged() override;

private:
    void makeValuesQuiet();
    void applyStyle (int style);
    void writeDialValue();
    juce::String formatValue (double shiftedValue) const;
    bool tableHasEntryFor (double shiftedValue) const;
    double tableValueFromText (const juce::String& text) const;

    juce::ValueTree* tree;
    const std::vector<juce::String>* valueTable = nullptr;
    juce::String unit;
    int threshold = 0;
    int valueOffset = 0;
    float displayScale = 0.0f;
    int decimals = 0;
    juce::SharedResourcePointer<KDialLookAndFeel> dialLookAndFeel;
    juce::SharedResourcePointer<KVSliderLookAndFeel> vSliderLookAndFeel;
    juce::SharedResourcePointer<KHSliderLookAndFeel> hSliderLookAndFeel;

    // A change is the user's when it happens inside one of the dial's own mouse or key
    // handlers, or inside a change gesture that the slider opens outside them (a typed value,
    // an accessibility client). Drag gestures opened by a mouse handler stay open across
    // events, so they count only while a handler runs.
    int userEventDepth = 0;
    std::vector<bool> gesturesOpenedOutsideEvents;
    bool writing = false;
    bool beingDeleted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KDial)
};
