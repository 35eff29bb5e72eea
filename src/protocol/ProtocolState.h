#pragma once

#include "MidiOutputPort.h"
#include "ObjectRequest.h"
#include "ProtocolTypes.h"
#include "SysExFrame.h"

#include <optional>

class KObjectProtocol;

/* The object protocol's process-wide state. Plain globals, used only on the message
   thread: replies arrive as posted messages, so nothing here ever overlaps.
*/

/** The user's request whose reply is awaited: the object that asked, and the name it
    showed before the request cleared it. A refusal puts that name back, so that the
    object's header, its image and what a transmit sends agree again. */
struct UserRequest
{
    juce::WeakReference<KObjectProtocol> requester {};
    juce::String nameBefore;
};

// The current object: the one that receive and transmit commands act on.
extern KObjectProtocol* currentObject;
extern int currentObjectType;

extern bool protocolReady;
extern int receiveMode;
extern int requestedType;
extern std::optional<UserRequest> userRequest;

extern juce::uint8 familyCode;
extern juce::uint8 modelCode;
extern int headerAdjust;

extern std::unique_ptr<MidiOutputPort> midiOutput;
extern int midiInputIndex;

extern juce::uint32 infoSize;
extern juce::uint32 totalBytes; // the size field of the last received Load

// The running transmit. Its type and number are fixed when New is sent, and it keeps its
// own byte counts, apart from what receiving writes into totalBytes.
extern TransmitState transmitState;
extern std::vector<juce::uint8> transmitImage;
extern std::size_t transmitTotalBytes;
extern std::size_t bytesRemaining;
extern int transmitType;
extern int transmitNumber;

// Every global declared here back to its value at start. The request queue and the
// live-edit address have resets of their own.
void resetProtocolGlobals();

// The header of an outgoing InfoRequest (family byte when headerAdjust is 0) and of every
// other outgoing object message (family byte when familyCode is not 0).
HeaderCodes infoRequestHeader();
HeaderCodes objectHeader();

// Sends one message at once through midiOutput; nothing while no output is open.
void sendSysEx (const SysExBytes& bytesBetweenF0AndF7);
void sendMidi (const juce::MidiMessage& message);

/** Held while an object editor is built: the property changes made while its controls are
    set up send no live edits. The outermost construction sets protocolReady when it ends;
    an editor built inside another editor's construction leaves it as the outer one had it.
*/
class ScopedEditorConstruction
{
public:
    ScopedEditorConstruction();
    ~ScopedEditorConstruction();

    JUCE_DECLARE_NON_COPYABLE (ScopedEditorConstruction)
};
