#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

/* A JUCE control keeps its value in a juce::Value that listens to itself, so every value
   code sets on it posts a change message, delivered later only to tell the control what it
   already knows. With thousands of controls shown from one received Program those messages
   are most of the cost (the message queue grows with the square of what waits in it).
   These switch a control's own values to a source that stores without notifying: the
   control still updates itself at once when code or the user sets it. */

// The value keeps what it holds; nothing is notified when it changes.
void makeQuiet (juce::Value& value);

// A label's text (also a slider's text box, a combo box's text).
void makeQuiet (juce::Label& label);

// Every label among the component's direct children.
void makeChildLabelsQuiet (juce::Component& component);
