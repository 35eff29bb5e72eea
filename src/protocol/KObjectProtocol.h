#pragma once

#include "ByteImage.h"
#include "MidiDevices.h"
#include "ProtocolState.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

/** What makes an object requestable and transmittable: the object protocol's side of
    every object editor and of the main component.

    An object offers its tree ("number", "name", "prevnumber", "dnak"), its byte image
    (parse and emit) and a place for the names it asked for. The protocol operations act
    on the current object; the object whose MIDI input callback is registered (the main
    component) is the receiver of every incoming message.
*/
class KObjectProtocol : public juce::MidiInputCallback
{
public:
    KObjectProtocol();
    ~KObjectProtocol() override;

    virtual juce::ValueTree& getObjectTree() = 0;
    virtual void parseMyObject (const ImageView& image, int& pos) = 0;
    virtual void emitMyObject (std::vector<juce::uint8>& out) = 0;
    virtual void setDepName (juce::String name) = 0;

    // Receiving.
    void requestObject();
    void requestObjectData (int type, int number);
    void parseObjectIoDom (const juce::uint8* d, int n);
    void handleInfoReply (const juce::uint8* d, int n, int fields);
    void handleDataReply (const juce::uint8* d, int n, int fields);
    void handleDnak();

    // Transmitting the current object.
    void emitObject();
    bool doEmitNew();
    void doEmitOnDack();
    void doEmitLoad (std::size_t offset, std::size_t size);
    void doEmitSave();

    // Identification.
    void sendIdentityRequest();
    void handleIdentityReply (const juce::uint8* d, int n);

    // The one input and the one output.
    void openMidiInput (int index);
    void openMidiOutput (int index);

    /** Removes this object's input callback, so no further MIDI reaches it. A class that
        opens an input calls this first in its own destructor: the input thread may call
        in until it returns, and this base's destructor, which calls it as a last resort,
        runs only after the derived parts are gone. */
    void closeMidiInput();

    // On the MIDI input thread: posts System Exclusive messages to the message thread.
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    // On the message thread: one received System Exclusive message.
    void handleIncomingSysEx (const juce::MidiMessage& message);

protected:
    /** After every identity reply: whether a model has been recognised, now or earlier.
        The main component closes the MIDI Setup dialog or warns. */
    virtual void identificationDone (bool modelKnown) { juce::ignoreUnused (modelKnown); }

    juce::AudioDeviceManager deviceManager;

private:
    KObjectProtocol* replyTarget() const;
    bool replyAnswersQueuedRequest() const;
    void setFailed();
    void refuseUserRequest();

    std::optional<juce::MidiDeviceInfo> connectedInput;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KObjectProtocol)
    JUCE_DECLARE_NON_COPYABLE (KObjectProtocol)
};

/** One incoming System Exclusive message on its way to the message thread. */
class IncomingMessageCallback : public juce::CallbackMessage
{
public:
    IncomingMessageCallback (KObjectProtocol* receiverToUse, const juce::MidiMessage& messageToPass)
        : receiver (receiverToUse), message (messageToPass)
    {
    }

    void messageCallback() override
    {
        if (auto* r = receiver.get())
            r->handleIncomingSysEx (message);
    }

private:
    juce::WeakReference<KObjectProtocol> receiver;
    juce::MidiMessage message;
};
