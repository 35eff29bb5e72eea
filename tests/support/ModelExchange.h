#pragma once

#include "CapturingMidiOutput.h"
#include "InstrumentModel.h"
#include "protocol/KObjectProtocol.h"

#include <deque>
#include <memory>

/** The system and the instrument model as on one cable, on the test's own thread: every
    message the system sends reaches the model at once, and the model's replies wait until
    exchange() hands them to the receiver, in the order they were sent. */
class ModelExchange
{
public:
    ModelExchange (InstrumentModel& modelToUse, KObjectProtocol& receiverToUse, std::shared_ptr<CapturingMidiOutput::Log> logToUse);

    // Makes the cable the system's output; again after an editor was destroyed, since
    // every destroyed object closes the output.
    void connect();

    // Delivers the replies, and the replies to what they made the system send, until none
    // is left.
    void exchange();

private:
    InstrumentModel& model;
    KObjectProtocol& receiver;
    std::shared_ptr<CapturingMidiOutput::Log> log;
    std::deque<juce::MidiMessage> pending;
};
