#pragma once

#include "KConst.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** Draws a toggle's text in a 12-pixel font beside the framework's tick box. Every toggle
    shares one (a juce::SharedResourcePointer), so it holds nothing that differs between them.
*/
class KToggleButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawToggleButton (juce::Graphics&,
                           juce::ToggleButton&,
                           bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;
};

/** A tick box bound to one property of a tree, given as its key.

    A user's click (the mouse, the return key, an accessibility client's press) writes the new
    state as a bool. setToggleState() only shows a state, with any notification, and writes
    nothing.
*/
class KToggleButton : public KConst, public juce::ToggleButton
{
public:
    KToggleButton (juce::String buttonText, juce::ValueTree* tree, juce::String key);
    ~KToggleButton() override;

    /** Shows a state from the tree at once: nothing is written or notified, and no message
        is posted. */
    void showState (bool shouldBeOn);

    /** @internal */
    void mouseDown (const juce::MouseEvent&) override;
    /** @internal */
    void mouseUp (const juce::MouseEvent&) override;
    /** @internal */
    void handleCommandMessage (int commandId) override;

protected:
    using juce::ToggleButton::clicked;

    /** @internal */
    void clicked() override;

private:
    void writeToggleState();

    juce::SharedResourcePointer<KToggleButtonLookAndFeel> toggleLookAndFeel;
    juce::ValueTree* boundTree;
    juce::String propertyKey;
    int userEventDepth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KToggleButton)
};
