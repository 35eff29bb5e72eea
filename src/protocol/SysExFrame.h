#pragma once

#include "ProtocolTypes.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

/* The Kurzweil object message, as the bytes between F0 and F7:

     07, [family], model, 00, 5A, command, 00, fields...

   The family byte is there only when the header carries it. Numbers in the fields are
   7-bit groups, least significant first.
*/

using SysExBytes = std::vector<juce::uint8>;

struct HeaderCodes
{
    bool withFamily = false;
    juce::uint8 family = 0;
    juce::uint8 model = 0;
};

constexpr juce::uint8 kurzweilId = 0x07;
constexpr juce::uint8 productId = 0x5A;
constexpr juce::uint8 universalNonRealTime = 0x7E;

// The object numbers a number field's two 7-bit groups carry.
constexpr int maxObjectNumber = 16383;

constexpr bool fitsNumberField (int number)
{
    return number >= 0 && number <= maxObjectNumber;
}

// Field encodings. Every byte they append is a data byte, below 0x80: a number the field
// cannot carry is cut to its low 14 bits, so it cannot end the message on the wire.
void appendType (SysExBytes& out, int type);         // 2 bytes
void appendNumber (SysExBytes& out, int number);     // 2 bytes
void append21 (SysExBytes& out, juce::uint32 value); // 3 bytes: offsets and sizes
int read14 (const juce::uint8* d, int pos);          // type or number
juce::uint32 read21 (const juce::uint8* d, int pos); // offset or size

// 7-in-8 packing of Load data.
constexpr std::size_t packedSize (std::size_t numBytes)
{
    return 8 * (numBytes / 7) + (numBytes % 7 == 0 ? 0 : numBytes % 7 + 1);
}

SysExBytes packBytes (const juce::uint8* data, std::size_t numBytes);

/** The longest message the protocol carries, F0 and F7 included: a Load of the largest
    image a size field can announce, packed, behind a header with the family byte
    (07 F M 00 5A 01 00), its fields (type, number, offset, size) and the checksum. */
constexpr std::size_t maxObjectMessageSize = 1 + 7 + 10 + packedSize (maxObjectImageSize - 1) + 2 + 1;

/** Unpacks into out[0, outSize); reads nothing outside packed[0, numPacked), and leaves
    the output bytes that the packed data does not reach as they were.
*/
void unpackBytes (const juce::uint8* packed, std::size_t numPacked, juce::uint8* out, std::size_t outSize);

// The sum of the packed bytes, as it is sent: low 7 bits, then the next 7.
void appendChecksum (SysExBytes& out, const juce::uint8* packed, std::size_t numPacked);

// Outgoing messages (the bytes between F0 and F7).
SysExBytes makeObjectMessage (const HeaderCodes& header, SysExCommand command, const SysExBytes& fields);
SysExBytes makeInfoRequest (const HeaderCodes& header, int type, int number);
SysExBytes makeDataRequest (const HeaderCodes& header, int type, int number, juce::uint32 offset, juce::uint32 size);
SysExBytes makeLoad (const HeaderCodes& header, int type, int number, juce::uint32 offset, const juce::uint8* chunk, std::size_t size);
SysExBytes makeNew (const HeaderCodes& header, int type, int number, juce::uint32 size, const juce::String& name);
SysExBytes makeSave (const HeaderCodes& header, int type, int number);

const SysExBytes& identityRequest(); // 7E 7F 06 01

// A System Exclusive message from the bytes between F0 and F7, and back (empty for a
// message that is not System Exclusive).
juce::MidiMessage sysExMessage (const SysExBytes& body);
SysExBytes sysExBodyOf (const juce::MidiMessage& message);

/** An incoming Kurzweil object message: its command and where its fields start. */
struct ObjectMessage
{
    SysExCommand command;
    int fields;
};

/** Recognises an object message in the bytes after F0 (n of them, F7 not counted).

    For every Kurzweil message long enough to hold one, headerAdjust is set from the byte
    at position 3 (-1: no family byte), also when the message then turns out not to be an
    object message. Gives nothing for anything that is not a whole header.
*/
std::optional<ObjectMessage> recogniseObjectMessage (const juce::uint8* d, int n, int& headerAdjust);

/** How many field bytes a command's handling reads; a shorter message is ignored. */
int fieldBytesNeeded (SysExCommand command);

struct InfoReplyFields
{
    int type = 0;
    int number = 0;
    juce::uint32 size = 0;
    juce::String name;
};

// Needs fieldBytesNeeded (InfoReply) bytes at d[fields]; the name runs to a 0 byte, the end
// of the message or 20 characters, whichever comes first.
InfoReplyFields readInfoReply (const juce::uint8* d, int n, int fields);

struct LoadFields
{
    int type = 0;
    juce::uint32 size = 0;
    const juce::uint8* packed = nullptr; // the packed data, without the checksum
    std::size_t numPacked = 0;
};

LoadFields readLoad (const juce::uint8* d, int n, int fields);

/** The identity reply's fields, read only from a reply that really is one. */
struct IdentityReply
{
    juce::uint8 family = 0;
    juce::uint8 memberLow = 0;
    juce::uint8 memberHigh = 0;
    juce::uint8 version[4] {};
};

constexpr int identityReplyLength = 13; // bytes after F0 that the reply's fields need

std::optional<IdentityReply> readIdentityReply (const juce::uint8* d, int n);
