#pragma once

#include "ProtocolFixture.h"

#include "protocol/Identification.h"
#include "protocol/ObjectKeys.h"

/** Stands in for the main component: the receiver of every incoming message, its tree
    started as the main component starts it, with a record of each identification. */
class MainComponentStandIn : public TestObject
{
public:
    MainComponentStandIn()
        : TestObject (ObjectType::None)
    {
        tree.setProperty (ObjectKeys::synthtype, unidentifiedSynthType, nullptr);
    }

    // For each identity reply: whether a model was known then.
    std::vector<bool> identifications;

protected:
    void identificationDone (bool modelKnown) override { identifications.push_back (modelKnown); }
};
