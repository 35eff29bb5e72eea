// Built only by the test orvel_core_include_check, with the core library's include folders:
// it must not compile, since the core library sees no GUI module.
#include <juce_gui_basics/juce_gui_basics.h>
