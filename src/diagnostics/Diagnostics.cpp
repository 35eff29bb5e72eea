#include "Diagnostics.h"

#include <iostream>

void writeDiagnostic (const juce::String& line)
{
    std::cout << line << std::endl;
}
