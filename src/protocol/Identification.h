#pragma once

#include <juce_core/juce_core.h>

// "synthtype" before any instrument was recognised.
extern const char* const unidentifiedSynthType;

/** The model's name for an identity reply's family byte and model code, or an empty text
    for an instrument this system does not know. */
juce::String modelNameFor (juce::uint8 family, juce::uint8 model);
