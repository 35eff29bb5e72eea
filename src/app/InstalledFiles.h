#pragma once

#include <juce_graphics/juce_graphics.h>

/* The two files that come with the installation: the logo and the user manual. On Windows
   they lie in the install folder; elsewhere beside the program (the build tree) or in
   share/orvel next to its bin folder. */

juce::File logoFile();
juce::String userManualUrl();

// The logo, decoded, or an invalid image when the file is missing or unreadable.
juce::Image loadLogo();
