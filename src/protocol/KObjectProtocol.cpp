#include "KObjectProtocol.h"

#include "Identification.h"
#include "LiveEdit.h"
#include "ObjectKeys.h"
#include "RequestQueue.h"
#include "constants/LabelLists.h"
#include "diagnostics/Diagnostics.h"

KObjectProtocol::KObjectProtocol()
{
    // Creates the weak reference's shared pointer here, on the message thread, so the MIDI
    // input thread only ever copies it.
    juce::WeakReference<KObjectProtocol> { this };
}

KObjectProtocol::~KObjectProtocol()
{
    closeMidiInput();

    // Every object closes the output; the first one destroyed finds it open.
    midiOutput.reset();
}

//==============================================================================
// Receiving

void KObjectProtocol::requestObject()
{
    if (currentObject == nullptr)
        return;

    receiveMode = RequestMode::User;
    auto& current = currentObject->getObjectTree();
    userRequest = UserRequest { currentObject, current[ObjectKeys::name].toString() };
    current.setProperty (ObjectKeys::name, juce::String(), nullptr);
    sendSysEx (makeInfoRequest (infoRequestHeader(), currentObjectType, current[ObjectKeys::number]));
}

void KObjectProtocol::requestObjectData (int type, int number)
{
    sendSysEx (makeDataRequest (objectHeader(), type, number, 0, infoSize));
}

void KObjectProtocol::parseObjectIoDom (const juce::uint8* d, int n)
{
    const auto message = recogniseObjectMessage (d, n, headerAdjust);

    if (! message.has_value() || n < message->fields + fieldBytesNeeded (message->command))
        return;

    switch (message->command)
    {
        case SysExCommand::Load:
            handleDataReply (d, n, message->fields);
            break;
        case SysExCommand::Dack:
            doEmitOnDack();
            break;
        case SysExCommand::Dnak:
            handleDnak();
            break;
        case SysExCommand::InfoReply:
        case SysExCommand::New:
            handleInfoReply (d, n, message->fields);
            break;
        case SysExCommand::DataRequest:
        case SysExCommand::InfoRequest:
        case SysExCommand::Save:
        default:
            break;
    }
}

// A name or dependent reply goes to the object that queued the request it answers; a reply
// nobody asked for goes to the current object.
KObjectProtocol* KObjectProtocol::replyTarget() const
{
    if (const auto* awaited = awaitedRequest())
        return awaited->requester.get();

    return currentObject;
}

// A dependent request sent straight after a dependent Load runs on in User mode, so the
// awaited request's own mode tells whether a refusal is the user's.
bool KObjectProtocol::replyAnswersQueuedRequest() const
{
    const auto* awaited = awaitedRequest();
    return awaited != nullptr && (receiveMode != RequestMode::User || awaited->mode == RequestMode::Dependent);
}

void KObjectProtocol::setFailed()
{
    getObjectTree().setProperty (ObjectKeys::dnak, 1, nullptr);
}

// The refused request's InfoReply may already have named the object it asked for, over
// the image of the object that is still there.
void KObjectProtocol::refuseUserRequest()
{
    if (userRequest.has_value())
    {
        if (auto* requester = userRequest->requester.get())
            requester->getObjectTree().setProperty (ObjectKeys::name, userRequest->nameBefore, nullptr);

        userRequest.reset();
    }

    setFailed();
}

void KObjectProtocol::handleInfoReply (const juce::uint8* d, int n, int fields)
{
    const auto reply = readInfoReply (d, n, fields);

    if (receiveMode == RequestMode::Name)
    {
        infoSize = reply.size;

        if (auto* target = replyTarget())
            target->setDepName (reply.name);

        sendNextRequest();
        return;
    }

    if (reply.type != currentObjectType)
    {
        if (reply.type == ObjectType::Algorithm || reply.type == ObjectType::FxChain)
        {
            receiveMode = RequestMode::Dependent;
        }
        else
        {
            if (! replyAnswersQueuedRequest())
                refuseUserRequest();

            sendNextRequest();
            return;
        }
    }

    infoSize = reply.size;

    if (receiveMode == RequestMode::User && currentObject != nullptr)
    {
        auto& current = currentObject->getObjectTree();
        current.setProperty (ObjectKeys::number, reply.number, nullptr);
        current.setProperty (ObjectKeys::name, reply.name, nullptr);
    }

    requestObjectData (reply.type, reply.number);
}

void KObjectProtocol::handleDataReply (const juce::uint8* d, int n, int fields)
{
    protocolReady = false;

    const auto load = readLoad (d, n, fields);
    const bool dependent = receiveMode == RequestMode::Dependent;

    if (load.type != currentObjectType && ! dependent)
    {
        refuseUserRequest();
    }
    else
    {
        if (! dependent)
            userRequest.reset();

        totalBytes = load.size;

        // Bytes that the message does not cover read as 0.
        std::vector<juce::uint8> image (totalBytes, 0);
        unpackBytes (load.packed, load.numPacked, image.data(), image.size());

        if (auto* target = dependent ? replyTarget() : currentObject)
        {
            int pos = 0;
            target->parseMyObject (ImageView (image), pos);
        }

        if (dependent)
            sendNextRequest();

        if (receiveMode == RequestMode::Dependent)
            receiveMode = RequestMode::User;
    }

    protocolReady = currentObjectType != ObjectType::Program || requestLineIdle;
}

void KObjectProtocol::handleDnak()
{
    // While a transmit awaits its acknowledgement and no queued request awaits a reply, the
    // Dnak refuses the transmit, whatever mode the last queued reply left behind.
    if (transmitState != TransmitState::Idle && awaitedRequest() == nullptr)
        receiveMode = RequestMode::User;

    if (receiveMode == RequestMode::Name)
    {
        if (auto* target = replyTarget())
            target->setDepName ("Not found");

        sendNextRequest();
        return;
    }

    if (receiveMode == RequestMode::Dependent || replyAnswersQueuedRequest())
    {
        receiveMode = RequestMode::User;
        sendNextRequest();
        return;
    }

    // A refused step of a transmit, which ends it, or a refused user request.
    writeDiagnostic ("KObject::parseObjectIoDom, real DNAK message " + juce::String (receiveMode));

    if (transmitState != TransmitState::Idle)
    {
        transmitState = TransmitState::Idle;
        setFailed();
    }
    else
    {
        refuseUserRequest();
    }

    sendNextRequest();
}

//==============================================================================
// Transmitting

void KObjectProtocol::emitObject()
{
    writeDiagnostic ("KObject::emitObject");

    if (transmitState == TransmitState::Idle && doEmitNew())
        transmitState = TransmitState::Loading;
}

bool KObjectProtocol::doEmitNew()
{
    writeDiagnostic ("KObject::doEmitNew");
    transmitImage.clear();

    if (currentObject != nullptr)
        currentObject->emitMyObject (transmitImage);

    if (transmitImage.empty() || transmitImage.size() >= maxObjectImageSize)
    {
        transmitImage.clear();
        transmitState = TransmitState::Idle;
        return false;
    }

    const auto& current = currentObject->getObjectTree();
    transmitType = currentObjectType;
    transmitNumber = current[ObjectKeys::number];
    transmitTotalBytes = bytesRemaining = transmitImage.size();

    sendSysEx (makeNew (objectHeader(),
                        transmitType,
                        transmitNumber,
                        static_cast<juce::uint32> (transmitTotalBytes),
                        current[ObjectKeys::name].toString()));
    return true;
}

void KObjectProtocol::doEmitOnDack()
{
    writeDiagnostic ("KObject::doEmitOnDack");

    switch (transmitState)
    {
        case TransmitState::Loading:
        {
            const auto offset = transmitTotalBytes - bytesRemaining;

            if (bytesRemaining > loadChunkSize)
            {
                doEmitLoad (offset, loadChunkSize);
                bytesRemaining -= loadChunkSize;
            }
            else
            {
                doEmitLoad (offset, bytesRemaining);
                bytesRemaining = 0;
                transmitState = TransmitState::Saving;
            }
            break;
        }

        case TransmitState::Saving:
            doEmitSave();
            transmitState = TransmitState::Idle;
            break;

        case TransmitState::Idle:
            break;
    }
}

void KObjectProtocol::doEmitLoad (std::size_t offset, std::size_t size)
{
    writeDiagnostic ("KObject::doEmitLoad offs " + juce::String (static_cast<juce::uint64> (offset))
                     + " loadsize " + juce::String (static_cast<juce::uint64> (size)));

    jassert (offset + size <= transmitImage.size());
    sendSysEx (makeLoad (objectHeader(), transmitType, transmitNumber, static_cast<juce::uint32> (offset), transmitImage.data() + offset, size));
}

void KObjectProtocol::doEmitSave()
{
    writeDiagnostic ("KObject::doEmitSave");
    sendSysEx (makeSave (objectHeader(), transmitType, transmitNumber));
    sendMidi (juce::MidiMessage::controllerEvent (1, 0x20, (transmitNumber / 128) & 0x7F));
    sendMidi (juce::MidiMessage::programChange (1, (transmitNumber % 128) & 0x7F));
}

//==============================================================================
// Identification

void KObjectProtocol::sendIdentityRequest()
{
    sendSysEx (identityRequest());
}

void KObjectProtocol::handleIdentityReply (const juce::uint8* d, int n)
{
    const auto reply = readIdentityReply (d, n);

    if (! reply.has_value())
        return;

    familyCode = reply->family;
    modelCode = reply->family != 0 ? reply->memberLow : reply->memberHigh;
    headerAdjust = reply->family != 0 ? 0 : -1;

    auto& tree = getObjectTree();
    const auto model = modelNameFor (familyCode, modelCode);

    if (model.isNotEmpty())
    {
        tree.setProperty (ObjectKeys::synthtype, model, nullptr);

        if (model == "PC4")
            buildLabelListsPC4();
        else if (model == "K2700")
            buildLabelListsK2700();
    }

    const bool modelKnown = tree.getProperty (ObjectKeys::synthtype, unidentifiedSynthType).toString() != unidentifiedSynthType;

    if (modelKnown)
    {
        juce::String version;

        for (auto c : reply->version)
        {
            if (c == 0)
                break;

            version += juce::String::charToString (static_cast<juce::juce_wchar> (c));
        }

        tree.setProperty (ObjectKeys::swversion, version, nullptr);
    }

    identificationDone (modelKnown);

    // The reply frees the whole system, also after a reply that never came.
    clearRequestQueue();
    userRequest.reset();
    protocolReady = true;
    transmitState = TransmitState::Idle;
    resetLiveEditAddress();
}

//==============================================================================
// MIDI

void KObjectProtocol::closeMidiInput()
{
    if (connectedInput.has_value())
        removeMidiInputCallback (deviceManager, *connectedInput, this);

    connectedInput.reset();
}

void KObjectProtocol::openMidiInput (int index)
{
    const auto devices = getMidiInputDevices();
    closeMidiInput();

    if (juce::isPositiveAndBelow (index, devices.size()))
    {
        addMidiInputCallback (deviceManager, devices[index], this);
        connectedInput = devices[index];
    }

    midiInputIndex = index;
}

void KObjectProtocol::openMidiOutput (int index)
{
    const auto devices = getMidiOutputDevices();

    midiOutput.reset();

    if (juce::isPositiveAndBelow (index, devices.size()))
        midiOutput = openMidiOutputDevice (devices[index]);

    resetLiveEditAddress();
}

void KObjectProtocol::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    if (message.isSysEx() && message.getSysExDataSize() > 0)
        (new IncomingMessageCallback (this, message))->post();
}

void KObjectProtocol::handleIncomingSysEx (const juce::MidiMessage& message)
{
    const auto* d = message.getSysExData();
    const int n = message.getSysExDataSize();

    if (n < 1)
        return;

    if (d[0] == kurzweilId)
        parseObjectIoDom (d, n);
    else if (d[0] == universalNonRealTime)
        handleIdentityReply (d, n);
}
