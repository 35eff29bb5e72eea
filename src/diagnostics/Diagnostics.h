#pragma once

#include <juce_core/juce_core.h>

// One line of diagnostics on standard output.
void writeDiagnostic (const juce::String& line);
