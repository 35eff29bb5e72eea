#include "KObject.h"

#include "protocol/ObjectKeys.h"

KObject::KObject()
{
    tree = std::make_unique<juce::ValueTree> ("model");
    tree->addListener (this);
    currentObjectType = ObjectType::None;
    tree->setProperty (ObjectKeys::dnak, 0, nullptr);
    totalBytes = 0;
}

KObject::~KObject()
{
    tree->removeListener (this);
}
