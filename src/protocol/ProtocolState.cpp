#include "ProtocolState.h"

KObjectProtocol* currentObject = nullptr;
int currentObjectType = ObjectType::None;

bool protocolReady = false;
int receiveMode = RequestMode::User;
int requestedType = 0;
std::optional<UserRequest> userRequest;

juce::uint8 familyCode = 0;
juce::uint8 modelCode = 0;
int headerAdjust = 0;

std::unique_ptr<MidiOutputPort> midiOutput;
int midiInputIndex = 0;

juce::uint32 infoSize = 0;
juce::uint32 totalBytes = 0;

TransmitState transmitState = TransmitState::Idle;
std::vector<juce::uint8> transmitImage;
std::size_t transmitTotalBytes = 0;
std::size_t bytesRemaining = 0;
int transmitType = 0;
int transmitNumber = 0;

void resetProtocolGlobals()
{
    currentObject = nullptr;
    currentObjectType = ObjectType::None;
    protocolReady = false;
    receiveMode = RequestMode::User;
    requestedType = 0;
    userRequest.reset();
    familyCode = 0;
    modelCode = 0;
    headerAdjust = 0;
    midiOutput.reset();
    midiInputIndex = 0;
    infoSize = 0;
    totalBytes = 0;
    transmitState = TransmitState::Idle;
    transmitImage.clear();
    transmitTotalBytes = 0;
    bytesRemaining = 0;
    transmitType = 0;
    transmitNumber = 0;
}

HeaderCodes infoRequestHeader()
{
    return { headerAdjust == 0, familyCode, modelCode };
}

HeaderCodes objectHeader()
{
    return { familyCode != 0, familyCode, modelCode };
}

void sendSysEx (const SysExBytes& bytesBetweenF0AndF7)
{
    if (midiOutput != nullptr)
        midiOutput->sendMessageNow (sysExMessage (bytesBetweenF0AndF7));
}

void sendMidi (const juce::MidiMessage& message)
{
    if (midiOutput != nullptr)
        midiOutput->sendMessageNow (message);
}

static int editorConstructionDepth = 0;

ScopedEditorConstruction::ScopedEditorConstruction()
{
    ++editorConstructionDepth;
    protocolReady = false;
}

ScopedEditorConstruction::~ScopedEditorConstruction()
{
    protocolReady = --editorConstructionDepth == 0;
}
