#pragma once

#include <juce_core/juce_core.h>

/** While it lives, collects the JUCE assertions that fail on this thread's way. Only a
    build with JUCE_LOG_ASSERTIONS (the sanitizer build) logs them; elsewhere they are
    compiled out and nothing is collected. */
class ScopedAssertionLog : private juce::Logger
{
public:
    ScopedAssertionLog()
        : previous (juce::Logger::getCurrentLogger())
    {
        juce::Logger::setCurrentLogger (this);
    }

    ~ScopedAssertionLog() override { juce::Logger::setCurrentLogger (previous); }

    juce::StringArray assertions;

private:
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure"))
            assertions.add (message);
        else if (previous != nullptr)
            previous->writeToLog (message);
        else
            juce::Logger::outputDebugString (message);
    }

    juce::Logger* previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedAssertionLog)
};
