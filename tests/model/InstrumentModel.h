#pragma once

#include "protocol/SysExFrame.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

/** The instrument's side of the object protocol, for tests: it answers what the system
    sends as a Kurzweil instrument does, holds objects by (type, number) and records what
    it was sent.

    Feed it one received message at a time with receive(); it gives back its replies and
    never sends anything on its own. It is plain data with no lock: ModelSocketServer
    guards it when it runs on a socket.

    It serves objects of every type by number with their names: Programs, maps,
    Algorithms, FX chains, keymaps and songs alike.

    Replies:
    - Identity Request (7E, any device, 06 01): the identity reply of its Identity.
    - InfoRequest: InfoReply (type, number, size, 00, name, 00), or Dnak for an object it
      does not hold.
    - DataRequest: one Load of the whole image at offset 0, or Dnak.
    - New: starts a transmit into a zeroed buffer of the announced size; Dack.
    - Load: Dnak (counted) for a bad checksum, a Load that does not belong to the running
      transmit (another type or number than New announced, or no transmit at all) or one
      too short for its fields; else the chunk is unpacked at its offset, as far as the
      buffer reaches, and answered with Dack.
    - Save: stores the buffer under the Save's (type, number), with New's name without
      its trailing blanks, and ends the transmit; no reply. A Save with no transmit
      running stores nothing.
    - An InfoRequest, DataRequest, New or Load too short for its fields is answered with
      Dnak; any other command, and a short Save, is ignored.
    Its own headers carry the family byte exactly when its family is not 0; it reads the
    system's headers with or without one.

    Live edits: Control Changes 110 to 114 on channel 1 set level, layer, block, instance
    and param; 118 sets the value's high 7 bits; each 119 gives the low 7 bits and records
    one LiveEdit with the 14-bit value - 8192. The address and the high bits start at 0 and
    hold until changed. Every other message that is not System Exclusive (plain Control
    Changes, Program Changes, any other channel) is recorded as it came.
*/
class InstrumentModel
{
public:
    struct Identity
    {
        juce::uint8 family = 0x00;
        juce::uint8 model = 0x40;      // a PC3
        juce::String version = "1.00"; // the first 4 characters are sent, filled up with 0
    };

    struct StoredObject
    {
        juce::String name;
        std::vector<juce::uint8> image;

        bool operator== (const StoredObject& other) const { return name == other.name && image == other.image; }
    };

    using ObjectKey = std::pair<int, int>; // type, number

    struct LiveEdit
    {
        int level = 0, layer = 0, block = 0, instance = 0, param = 0, value = 0;

        bool operator== (const LiveEdit& o) const
        {
            return level == o.level && layer == o.layer && block == o.block && instance == o.instance && param == o.param && value == o.value;
        }
    };

    /** Faults, most of them on one "step": the k-th object message (Kurzweil System
        Exclusive with a whole header) received, counting from 1, whatever its command. 0
        switches a fault off.

        - dropReplyAt: the step is handled, but its reply is not sent.
        - dnakAt: the step is refused: answered with Dnak and not acted on (nothing stored,
          no transmit started, no chunk placed), also a Save, which is otherwise silent.
        - otherTypeAt: the InfoReply or Load answering the step carries otherType in place
          of the object's type; any other reply is sent as usual.
        - shortReplyAt: the reply to the step is cut off shortReplyFieldBytes bytes after
          its header (0: the header alone); a reply that is not longer stays whole.
        - closeAt: the step is not acted on and gets no reply; the connection it came on
          is closed (takeCloseRequest() tells the server so, once).
        - badLoadChecksum: every Load the model sends has a wrong checksum (the rest of
          the message is right).
        - dnakObjects, silentObjects: every InfoRequest, DataRequest, New, Load and Save
          that names one of these objects (type, number) is refused with Dnak, or gets no
          reply; either way it is not acted on.

        A closed or dropped step gets no reply, whatever else names it; a refused one gets a
        whole Dnak. otherTypeAt and shortReplyAt on one step both apply.
    */
    struct Faults
    {
        int dropReplyAt = 0;
        int dnakAt = 0;
        int otherTypeAt = 0;
        int otherType = 105; // a Pressure map
        int shortReplyAt = 0;
        int shortReplyFieldBytes = 0;
        int closeAt = 0;
        bool badLoadChecksum = false;
        std::set<ObjectKey> dnakObjects;
        std::set<ObjectKey> silentObjects;
    };

    InstrumentModel() = default;
    explicit InstrumentModel (const Identity& identityToUse)
        : identity (identityToUse) {}

    void setIdentity (const Identity& newIdentity) { identity = newIdentity; }
    const Identity& getIdentity() const { return identity; }

    // The header of the model's own object messages.
    HeaderCodes header() const { return { identity.family != 0, identity.family, identity.model }; }

    void setFaults (const Faults& newFaults) { faults = newFaults; }
    const Faults& getFaults() const { return faults; }

    // Objects. Storing one counts as a change in getStoreCount(), as a Save does.
    void storeObject (int type, int number, const juce::String& name, std::vector<juce::uint8> image);
    std::optional<StoredObject> findObject (int type, int number) const;
    const std::map<ObjectKey, StoredObject>& getObjects() const { return objects; }
    int getStoreCount() const { return storeCount; }

    // Handles one received message and gives the replies, in the order they are sent.
    std::vector<juce::MidiMessage> receive (const juce::MidiMessage& message);

    // What was received.
    const std::vector<juce::MidiMessage>& getReceivedMessages() const { return received; }
    const std::vector<LiveEdit>& getLiveEdits() const { return liveEdits; }
    const std::vector<juce::MidiMessage>& getChannelMessages() const { return channelMessages; }
    int getObjectMessageCount() const { return step; }
    int getRefusedLoadCount() const { return refusedLoads; } // bad checksum or not part of the transmit
    int getBadChecksumCount() const { return badChecksums; }
    bool isTransmitRunning() const { return transmit.has_value(); }

    // True once after the closeAt step was received: the connection is to be closed.
    bool takeCloseRequest() { return std::exchange (closeRequested, false); }

    // Forgets what was received (objects, identity and faults stay).
    void clearRecords();

private:
    struct Transmit
    {
        int type = 0;
        int number = 0;
        juce::String name;
        std::vector<juce::uint8> buffer;
    };

    std::vector<juce::MidiMessage> receiveSysEx (const juce::uint8* d, int n);
    std::optional<SysExBytes> answerObjectMessage (const juce::uint8* d, int n, const ObjectMessage& message);

    enum class ObjectFault
    {
        none,
        dnak,
        silent
    };

    ObjectFault objectFaultOf (const juce::uint8* d, int n, const ObjectMessage& message) const;
    SysExBytes applyReplyFaults (SysExBytes reply, int fieldsAt) const;
    void receiveChannelMessage (const juce::MidiMessage& message);

    std::optional<SysExBytes> answerInfoRequest (int type, int number) const;
    std::optional<SysExBytes> answerDataRequest (int type, int number) const;
    std::optional<SysExBytes> startTransmit (const juce::uint8* d, int n, int fields);
    std::optional<SysExBytes> placeLoad (const juce::uint8* d, int n, int fields);
    void save (int type, int number);

    SysExBytes reply (SysExCommand command, const SysExBytes& fields = {}) const;
    SysExBytes identityReply() const;
    int replyType (int type) const;

    Identity identity;
    Faults faults;
    std::map<ObjectKey, StoredObject> objects;
    int storeCount = 0;
    std::optional<Transmit> transmit;

    int step = 0;
    bool closeRequested = false;
    int refusedLoads = 0;
    int badChecksums = 0;
    std::vector<juce::MidiMessage> received;
    std::vector<juce::MidiMessage> channelMessages;
    std::vector<LiveEdit> liveEdits;
    LiveEdit address;
    int valueHigh = 0;
};

// "F0 7E 7F 06 01 F7": a message's raw bytes as hex text, as the logs show them.
juce::String rawBytesAsHex (const juce::MidiMessage& message);
