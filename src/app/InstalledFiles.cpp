#include "InstalledFiles.h"

static juce::File installedFile (const juce::String& name)
{
#if JUCE_WINDOWS
    return juce::File ("C:/Program Files (x86)/Orvel").getChildFile (name);
#else
    const auto programFolder = juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory();
    const auto besideProgram = programFolder.getChildFile (name);

    if (besideProgram.existsAsFile())
        return besideProgram;

    return programFolder.getParentDirectory().getChildFile ("share/orvel").getChildFile (name);
#endif
}

juce::File logoFile()
{
    return installedFile ("logo.png");
}

juce::String userManualUrl()
{
#if JUCE_WINDOWS
    return "file:///c:/Program%20Files%20(x86)/Orvel/user_manual.html";
#else
    return juce::URL (installedFile ("user_manual.html")).toString (false);
#endif
}

juce::Image loadLogo()
{
    const auto file = logoFile();
    return file.existsAsFile() ? juce::PNGImageFormat().decodeImage (*file.createInputStream()) : juce::Image();
}
