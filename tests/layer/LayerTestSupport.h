#pragma once

#include "LayerImageBuilder.h"
#include "ModBlockTestSupport.h"
#include "constants/ProgramKeys.h"
#include "layer/Layer.h"
#include "layer/LayerState.h"
#include "protocol/RequestQueue.h"

#include <memory>

/** Layers built on a plain tree standing in for the Program's, with a stand-in for the
    object that takes their replies and the protocol's MIDI captured. */
class LayerTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        newProgramFormat = false;
        segmentsReady = false;
        program.setProperty (ProgramKeys::numlayers, 4, nullptr);
    }

    std::unique_ptr<Layer> makeLayer (int layerIndex = 0)
    {
        auto layer = std::make_unique<Layer> (layerIndex, &program);
        layer->setRequester (&requester);
        return layer;
    }

    // As the Program reads a layer: the protocol not ready while it is parsed, then ready
    // and the message loop run. The whole image must be read.
    void receive (Layer& layer, const LayerImage& image)
    {
        const auto bytes = image.bytes();
        EXPECT_EQ (parseAsReceived (layer, bytes), static_cast<int> (bytes.size()));
    }

    // Keeps every request in the queue, so that a test can see them all.
    void holdRequests() { requestLineIdle = false; }

    // A protocol ready for the user's edits, the address last sent forgotten.
    void readyForEdits()
    {
        protocolReady = true;
        resetLiveEditAddress();
        log->clear();
    }

    juce::String sent() const { return sentHex (*log); }

    juce::ValueTree program { "model" };
    TestObject requester { ObjectType::Program };
};

// What the user's click does to a toggle.
inline void click (KToggleButton& button)
{
    const auto e = mouseEventAt (button, { 5.0f, 5.0f });
    button.mouseDown (e);
    button.mouseUp (e);
}
