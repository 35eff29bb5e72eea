#include "KToggleButton.h"

#include "QuietValue.h"
#include "ScopedUserEvent.h"

void KToggleButtonLookAndFeel::drawToggleButton (juce::Graphics& g,
                                                 juce::ToggleButton& button,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    const auto fontSize = juce::jmin (15.0f, (float) button.getHeight() * 0.75f);
    const auto tickWidth = fontSize * 1.1f;

    drawTickBox (g,
                 button,
                 4.0f,
                 ((float) button.getHeight() - tickWidth) * 0.5f,
                 tickWidth,
                 tickWidth,
                 button.getToggleState(),
                 button.isEnabled(),
                 shouldDrawButtonAsHighlighted,
                 shouldDrawButtonAsDown);

    // The tick box and the fitted width follow the framework's font; only the text is smaller.
    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.setFont (12.0f);

    if (! button.isEnabled())
        g.setOpacity (0.5f);

    g.drawFittedText (button.getButtonText(),
                      button.getLocalBounds().withTrimmedLeft (juce::roundToInt (tickWidth) + 10).withTrimmedRight (2),
                      juce::Justification::centredLeft,
                      10);
}

KToggleButton::KToggleButton (juce::String buttonText, juce::ValueTree* tree, juce::String key)
    : boundTree (tree)
    , propertyKey (key)
{
    makeQuiet (getToggleStateValue());
    setButtonText (buttonText);
    setLookAndFeel (&toggleLookAndFeel.get());
    setSize (1, 25);
    toggleLookAndFeel->changeToggleButtonWidthToFitText (*this);
}

KToggleButton::~KToggleButton()
{
    setLookAndFeel (nullptr);
}

void KToggleButton::showState (bool shouldBeOn)
{
    setToggleState (shouldBeOn, juce::dontSendNotification);
}

// A click comes from the mouse handlers or, for the return key and accessibility clients,
// from the posted click message; a state set by code comes from neither.
void KToggleButton::mouseDown (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::ToggleButton::mouseDown (e);
}

void KToggleButton::mouseUp (const juce::MouseEvent& e)
{
    ScopedUserEvent scope (userEventDepth);
    juce::ToggleButton::mouseUp (e);
}

void KToggleButton::handleCommandMessage (int commandId)
{
    ScopedUserEvent scope (userEventDepth);
    juce::ToggleButton::handleCommandMessage (commandId);
}

void KToggleButton::clicked()
{
    if (userEventDepth > 0)
        writeToggleState();
}

void KToggleButton::writeToggleState()
{
    if (boundTree != nullptr && propertyKey.isNotEmpty())
        boundTree->setProperty (juce::Identifier (propertyKey), getToggleState(), nullptr);
}
