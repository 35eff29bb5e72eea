#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstring>

namespace juce
{
// The help browser's WebKit process: JUCE starts it as this program with its own argument.
extern int juce_gtkWebkitMain (int argc, const char* argv[]);
} // namespace juce

/* The application tests run as the application does: as a standalone JUCE program, so the
   X11 layer is set up as it is for the real program (threads, and X errors reported rather
   than fatal), and the help browser's process is started as a program of its own. */
int main (int argc, char** argv)
{
    if (argc >= 2 && std::strcmp (argv[1], "--juce-gtkwebkitfork-child") == 0)
        return juce::juce_gtkWebkitMain (argc, const_cast<const char**> (argv));

    // Never called: no application object is made here; the tests build the windows.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase*
    { return nullptr; };

    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
