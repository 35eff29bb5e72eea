#include "ModelExchange.h"

ModelExchange::ModelExchange (InstrumentModel& modelToUse, KObjectProtocol& receiverToUse, std::shared_ptr<CapturingMidiOutput::Log> logToUse)
    : model (modelToUse), receiver (receiverToUse), log (std::move (logToUse))
{
}

void ModelExchange::connect()
{
    midiOutput = std::make_unique<CapturingMidiOutput> (log, [this] (const juce::MidiMessage& m)
                                                        {
        for (const auto& reply : model.receive (m))
            pending.push_back (reply); });
}

void ModelExchange::exchange()
{
    while (! pending.empty())
    {
        const auto reply = pending.front();
        pending.pop_front();
        receiver.handleIncomingSysEx (reply);
    }
}
