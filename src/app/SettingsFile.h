#pragma once

#include <juce_data_structures/juce_data_structures.h>

/* The settings file: the indices of the chosen MIDI ports, in the user's own
   application-data folder (on Linux $XDG_CONFIG_HOME/Orvel, ~/.config/Orvel when unset). */

namespace SettingsKeys
{
inline const juce::String midiInSelected { "midiInSelected" };
inline const juce::String midiOutSelected { "midiOutSelected" };
} // namespace SettingsKeys

juce::PropertiesFile::Options settingsOptions();
juce::File settingsFileLocation();
std::unique_ptr<juce::PropertiesFile> openSettingsFile();
