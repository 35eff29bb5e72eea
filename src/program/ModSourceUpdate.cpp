#include "ModSourceUpdate.h"

#include "ProgramBlockKeys.h"

juce::ValueTree* parametersTree = nullptr;
juce::String modSourceKey;
juce::String modSourceName;

void notifyModSourceUpdate (const juce::String& key, juce::String name)
{
    if (parametersTree == nullptr)
        return;

    parametersTree->setProperty (ProgramBlockKeys::modsourceupdate, 0, nullptr);
    modSourceKey = key;
    modSourceName = std::move (name);
    parametersTree->setProperty (ProgramBlockKeys::modsourceupdate, 1, nullptr);
}
