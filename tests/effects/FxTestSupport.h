#pragma once

#include "FxBuilders.h"
#include "controls/ControlTestSupport.h"
#include "support/ProtocolFixture.h"

#include "effects/FXB.h"
#include "effects/FxKeys.h"
#include "protocol/RequestQueue.h"

#include <memory>
#include <vector>

/** FX slots on a plain owner tree (standing in for the common block's or the layer's), with
    a stand-in Program that takes the replies to their requests. */
class FxTest : public ProtocolTest
{
protected:
    std::unique_ptr<FXB> makeSlot (int slot)
    {
        auto fxb = std::make_unique<FXB> (&owner, slot);
        fxb->setRequester (&program);
        return fxb;
    }

    // Parses as the Program does: with the protocol not ready.
    static void parse (FXB& fxb, const std::vector<juce::uint8>& record)
    {
        const auto wasReady = protocolReady;
        protocolReady = false;
        int pos = 0;
        fxb.parseMyObject (ImageView (record), pos);
        protocolReady = wasReady;
    }

    static std::vector<juce::uint8> emitted (FXB& fxb)
    {
        std::vector<juce::uint8> out;
        fxb.emitMyObject (out);
        return out;
    }

    // Every request made and not yet answered: the one on the line, then the queue.
    static std::vector<ObjectRequest> requestsMade()
    {
        std::vector<ObjectRequest> made;

        if (const auto* awaited = awaitedRequest())
            made.push_back (*awaited);

        made.insert (made.end(), requestQueue.begin(), requestQueue.end());
        return made;
    }

    // The name and data requests of one chain, in that order, for the stand-in Program.
    ::testing::AssertionResult madeChainPairs (std::vector<int> chains) const
    {
        const auto made = requestsMade();

        if (made.size() != chains.size() * 2)
            return ::testing::AssertionFailure() << made.size() << " requests made";

        for (std::size_t i = 0; i < made.size(); ++i)
        {
            const auto& r = made[i];
            const auto mode = i % 2 == 0 ? RequestMode::Name : RequestMode::Dependent;

            if (r.type != ObjectType::FxChain || r.number != chains[i / 2] || r.mode != mode || r.requester.get() != &program)
                return ::testing::AssertionFailure() << "request " << i << ": " << r.type << " " << r.number << " mode " << r.mode;
        }

        return ::testing::AssertionSuccess();
    }

    juce::ValueTree owner { "modeltype" };
    TestObject program { ObjectType::Program };
};
