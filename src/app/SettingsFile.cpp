#include "SettingsFile.h"

juce::PropertiesFile::Options settingsOptions()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Orvel";
    options.filenameSuffix = ".settings";
    options.folderName = "Orvel";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.millisecondsBeforeSaving = 3000;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    return options;
}

juce::File settingsFileLocation()
{
    const auto options = settingsOptions();

#if JUCE_LINUX || JUCE_BSD
    // The XDG base directories, where Linux programs keep their settings.
    auto configHome = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});

    if (! juce::File::isAbsolutePath (configHome))
        configHome = juce::File ("~/.config").getFullPathName();

    return juce::File (configHome).getChildFile (options.folderName).getChildFile (options.applicationName + options.filenameSuffix);
#else
    return options.getDefaultFile();
#endif
}

std::unique_ptr<juce::PropertiesFile> openSettingsFile()
{
    return std::make_unique<juce::PropertiesFile> (settingsFileLocation(), settingsOptions());
}
