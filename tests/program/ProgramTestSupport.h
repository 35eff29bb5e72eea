#pragma once

#include "WholeProgramImage.h"
#include "controls/ControlTestSupport.h"
#include "program/ProgLayer.h"
#include "program/Program.h"
#include "support/MainComponentStandIn.h"
#include "support/ProtocolFixture.h"

#include <memory>
#include <tuple>
#include <vector>

using ChannelMessages = std::vector<std::vector<juce::uint8>>;

/** The live edit (level, layer, block, instance, param) = value as the controllers carry it:
    the whole address, then the value's two halves. */
ChannelMessages liveEdit (int level, int layer, int block, int instance, int param, int value);

// The tail of a live edit whose address changed only from the parameter on.
ChannelMessages liveEditParameter (int param, int value);

// Delivers every message posted so far (the controls' own updates), however many there are.
void deliverPostedMessages();

/** A test with a clean protocol, an output that records what is sent and one Program editor,
    current, built headless. */
class ProgramTest : public ProtocolTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /** What the protocol does with a Program's Load: the image parsed from its start in user
        mode while the protocol is not ready, and the protocol ready again afterwards when no
        request is left. Returns the position the parse left. */
    int receive (const std::vector<juce::uint8>& image);
    int receive (const WholeProgram& image) { return receive (image.bytes()); }

    /** A dependent payload, handed over as the protocol hands one: the Load that answers the
        dependent request for the number, while that request is the one on its way. The
        requests queued before are dropped; only where the payload goes is under test. */
    void receivePayload (int type, int number, const std::vector<juce::uint8>& payload);

    /** Answers every request on its way with a refusal, as an instrument that holds none of
        it would, until the dependent request for the number is the one on its way. */
    void refuseUntilDependent (int type, int number);

    std::vector<juce::uint8> emitted() const;

    /** The protocol as a user finds it after a Program has arrived from an instrument that
        holds none of what it names: what the controls posted delivered, every request
        answered with a refusal, nothing sent yet, a fresh address cache. */
    void settle();

    // The queued requests made since the last settle(), as (type, number, mode), the one
    // on its way first.
    static std::vector<std::tuple<int, int, int>> requestsMade();

    ProgLayer& layer (int index) const { return program->getLayer (index); }

    // A new Program editor, current, in place of the one the test had (whose requests are
    // answered first, as settle() answers them).
    void startNewProgram();

    MainComponentStandIn receiver;
    std::unique_ptr<Program> program;
};
