#include "SysExFrame.h"

void appendType (SysExBytes& out, int type)
{
    out.push_back (static_cast<juce::uint8> (type & 0x7F));
    out.push_back (static_cast<juce::uint8> ((type >> 7) & 0x7F));
}

void appendNumber (SysExBytes& out, int number)
{
    out.push_back (static_cast<juce::uint8> (number & 0x7F));
    out.push_back (static_cast<juce::uint8> ((number >> 7) & 0x7F));
}

void append21 (SysExBytes& out, juce::uint32 value)
{
    out.push_back (static_cast<juce::uint8> (value & 0x7F));
    out.push_back (static_cast<juce::uint8> ((value >> 7) & 0x7F));
    out.push_back (static_cast<juce::uint8> ((value >> 14) & 0x7F));
}

int read14 (const juce::uint8* d, int pos)
{
    return d[pos] + d[pos + 1] * 128;
}

juce::uint32 read21 (const juce::uint8* d, int pos)
{
    return juce::uint32 (d[pos]) + juce::uint32 (d[pos + 1]) * 128u + juce::uint32 (d[pos + 2]) * 16384u;
}

SysExBytes packBytes (const juce::uint8* data, std::size_t numBytes)
{
    SysExBytes out;
    out.reserve (packedSize (numBytes));

    for (std::size_t start = 0; start < numBytes; start += 7)
    {
        const auto m = std::min<std::size_t> (7, numBytes - start);
        const auto* b = data + start;

        out.push_back (static_cast<juce::uint8> (b[0] & 0x7F));

        for (std::size_t k = 1; k < m; ++k)
            out.push_back (static_cast<juce::uint8> (((b[k] << k) & 0x7F) | (b[k - 1] >> (8 - k))));

        // The bits of the group's last byte that are still left.
        out.push_back (static_cast<juce::uint8> (b[m - 1] >> (8 - m)));
    }

    return out;
}

void unpackBytes (const juce::uint8* packed, std::size_t numPacked, juce::uint8* out, std::size_t outSize)
{
    auto packedAt = [&] (std::size_t i)
    { return i < numPacked ? int (packed[i]) : 0; };

    for (std::size_t group = 0; group * 8 < numPacked; ++group)
    {
        for (std::size_t k = 0; k < 7; ++k)
        {
            const auto target = group * 7 + k;
            const auto source = group * 8 + k;

            if (target >= outSize)
                return;

            if (source >= numPacked)
                break;

            out[target] = static_cast<juce::uint8> (((packedAt (source) >> k) | (packedAt (source + 1) << (7 - k))) & 0xFF);
        }
    }
}

void appendChecksum (SysExBytes& out, const juce::uint8* packed, std::size_t numPacked)
{
    unsigned int sum = 0;

    for (std::size_t i = 0; i < numPacked; ++i)
        sum += packed[i];

    out.push_back (static_cast<juce::uint8> (sum & 0x7F));
    out.push_back (static_cast<juce::uint8> ((sum >> 7) & 0x7F));
}

SysExBytes makeObjectMessage (const HeaderCodes& header, SysExCommand command, const SysExBytes& fields)
{
    SysExBytes out { kurzweilId };

    if (header.withFamily)
        out.push_back (header.family);

    out.insert (out.end(), { header.model, 0x00, productId, static_cast<juce::uint8> (command), 0x00 });
    out.insert (out.end(), fields.begin(), fields.end());
    return out;
}

static SysExBytes typeAndNumber (int type, int number)
{
    SysExBytes fields;
    appendType (fields, type);
    appendNumber (fields, number);
    return fields;
}

SysExBytes makeInfoRequest (const HeaderCodes& header, int type, int number)
{
    return makeObjectMessage (header, SysExCommand::InfoRequest, typeAndNumber (type, number));
}

SysExBytes makeDataRequest (const HeaderCodes& header, int type, int number, juce::uint32 offset, juce::uint32 size)
{
    auto fields = typeAndNumber (type, number);
    append21 (fields, offset);
    append21 (fields, size);
    return makeObjectMessage (header, SysExCommand::DataRequest, fields);
}

SysExBytes makeLoad (const HeaderCodes& header, int type, int number, juce::uint32 offset, const juce::uint8* chunk, std::size_t size)
{
    auto fields = typeAndNumber (type, number);
    append21 (fields, offset);
    append21 (fields, static_cast<juce::uint32> (size));

    const auto packed = packBytes (chunk, size);
    fields.insert (fields.end(), packed.begin(), packed.end());
    appendChecksum (fields, packed.data(), packed.size());
    return makeObjectMessage (header, SysExCommand::Load, fields);
}

SysExBytes makeNew (const HeaderCodes& header, int type, int number, juce::uint32 size, const juce::String& name)
{
    auto fields = typeAndNumber (type, number);
    append21 (fields, size);

    for (int i = 0; i < 16; ++i)
        fields.push_back (i < name.length() ? static_cast<juce::uint8> (name[i] & 0x7F) : juce::uint8 (0x20));

    fields.insert (fields.end(), { 0x00, 0x00 });
    return makeObjectMessage (header, SysExCommand::New, fields);
}

SysExBytes makeSave (const HeaderCodes& header, int type, int number)
{
    return makeObjectMessage (header, SysExCommand::Save, typeAndNumber (type, number));
}

const SysExBytes& identityRequest()
{
    static const SysExBytes bytes { universalNonRealTime, 0x7F, 0x06, 0x01 };
    return bytes;
}

juce::MidiMessage sysExMessage (const SysExBytes& body)
{
    return juce::MidiMessage::createSysExMessage (body.data(), static_cast<int> (body.size()));
}

SysExBytes sysExBodyOf (const juce::MidiMessage& message)
{
    if (! message.isSysEx())
        return {};

    const auto* data = message.getSysExData();
    return SysExBytes (data, data + message.getSysExDataSize());
}

std::optional<ObjectMessage> recogniseObjectMessage (const juce::uint8* d, int n, int& headerAdjust)
{
    if (n < 4 || d[0] != kurzweilId)
        return std::nullopt;

    headerAdjust = d[3] == productId ? -1 : 0;

    // The whole header, up to the 00 after the command, must be there.
    if (n < 7 + headerAdjust || d[4 + headerAdjust] != productId)
        return std::nullopt;

    return ObjectMessage { static_cast<SysExCommand> (d[5 + headerAdjust]), 7 + headerAdjust };
}

int fieldBytesNeeded (SysExCommand command)
{
    switch (command)
    {
        case SysExCommand::InfoReply:
        case SysExCommand::New:
            return 7; // type, number, size
        case SysExCommand::Load:
            return 10; // type, number, offset, size
        case SysExCommand::DataRequest:
            return 10;
        case SysExCommand::InfoRequest:
        case SysExCommand::Save:
            return 4;
        case SysExCommand::Dack:
        case SysExCommand::Dnak:
            return 0;
    }

    return 0;
}

InfoReplyFields readInfoReply (const juce::uint8* d, int n, int fields)
{
    InfoReplyFields reply;
    reply.type = read14 (d, fields);
    reply.number = read14 (d, fields + 2);
    reply.size = read21 (d, fields + 4);

    const int nameStart = fields + 8;
    int nameEnd = nameStart;

    while (nameEnd < n && d[nameEnd] != 0 && nameEnd - nameStart < 20)
        ++nameEnd;

    // One character per byte: the bytes are no UTF-8 text, and JUCE takes a char* for ASCII.
    for (int i = nameStart; i < nameEnd; ++i)
        reply.name += juce::String::charToString (static_cast<juce::juce_wchar> (d[i]));

    return reply;
}

LoadFields readLoad (const juce::uint8* d, int n, int fields)
{
    LoadFields load;
    load.type = read14 (d, fields);
    load.size = read21 (d, fields + 7);

    const int dataStart = fields + 10;
    const int dataEnd = std::max (dataStart, n - 2); // the last two bytes are the checksum
    load.packed = d + dataStart;
    load.numPacked = static_cast<std::size_t> (dataEnd - dataStart);
    return load;
}

std::optional<IdentityReply> readIdentityReply (const juce::uint8* d, int n)
{
    // 7E, device, 06 02 (general information, identity reply), 07 (Kurzweil), ...
    if (n < identityReplyLength || d[0] != universalNonRealTime || d[2] != 0x06 || d[3] != 0x02 || d[4] != kurzweilId)
        return std::nullopt;

    IdentityReply reply;
    reply.family = d[5];
    reply.memberLow = d[7];
    reply.memberHigh = d[8];

    for (int i = 0; i < 4; ++i)
        reply.version[i] = d[9 + i];

    return reply;
}
