#include "ModSourceUpdate.h"

juce::ValueTree* parametersTree = nullptr;
juce::String modSourceKey;
juce::String modSourceName;

void notifyModSourceUpdate (const juce::String& key, juce::String name)
{
    if (parametersTree == nullptr)
        return;

    parametersTree->setProperty (modSourceUpdateKey, 0, nullptr);
    modSourceKey = key;
    modSourceName = std::move (name);
    parametersTree->setProperty (modSourceUpdateKey, 1, nullptr);
}
