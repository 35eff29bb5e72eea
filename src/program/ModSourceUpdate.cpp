#include "ModSourceUpdate.h"

juce::ValueTree* parametersTree = nullptr;
juce::String modSourceKey;
juce::String modSourceName;

void notifyModSourceUpdate (const juce::String& key, juce::String name)
{
    if (parametersTree == nullptr)
        return;

    static const juce::Identifier modsourceupdate ("modsourceupdate");
    parametersTree->setProperty (modsourceupdate, 0, nullptr);
    modSourceKey = key;
    modSourceName = std::move (name);
    parametersTree->setProperty (modsourceupdate, 1, nullptr);
}
