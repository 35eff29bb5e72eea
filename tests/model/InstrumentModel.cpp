#include "InstrumentModel.h"

#include "protocol/LiveEdit.h"

namespace
{
constexpr int loadFieldBytes = 10; // type, number, offset, size
constexpr int newFieldBytes = 7;   // type, number, size; the name follows
constexpr int newNameLength = 16;

bool isIdentityRequest (const juce::uint8* d, int n)
{
    return n >= 4 && d[0] == universalNonRealTime && d[2] == 0x06 && d[3] == 0x01;
}

} // namespace

//==============================================================================
void InstrumentModel::storeObject (int type, int number, const juce::String& name, std::vector<juce::uint8> image)
{
    objects[{ type, number }] = StoredObject { name, std::move (image) };
    ++storeCount;
}

std::optional<InstrumentModel::StoredObject> InstrumentModel::findObject (int type, int number) const
{
    const auto found = objects.find ({ type, number });

    if (found == objects.end())
        return std::nullopt;

    return found->second;
}

void InstrumentModel::clearRecords()
{
    step = 0;
    closeRequested = false;
    refusedLoads = 0;
    badChecksums = 0;
    received.clear();
    channelMessages.clear();
    liveEdits.clear();
    address = {};
    valueHigh = 0;
}

//==============================================================================
std::vector<juce::MidiMessage> InstrumentModel::receive (const juce::MidiMessage& message)
{
    received.push_back (message);

    if (message.isSysEx())
        return receiveSysEx (message.getSysExData(), message.getSysExDataSize());

    receiveChannelMessage (message);
    return {};
}

std::vector<juce::MidiMessage> InstrumentModel::receiveSysEx (const juce::uint8* d, int n)
{
    if (isIdentityRequest (d, n))
        return { sysExMessage (identityReply()) };

    int adjust = 0; // the header's shape does not matter here: both are read
    const auto message = recogniseObjectMessage (d, n, adjust);

    if (! message.has_value())
        return {};

    ++step;

    if (step == faults.closeAt)
    {
        closeRequested = true;
        return {};
    }

    auto answer = answerObjectMessage (d, n, *message);

    if (! answer.has_value() || step == faults.dropReplyAt)
        return {};

    return { sysExMessage (*answer) };
}

std::optional<SysExBytes> InstrumentModel::answerObjectMessage (const juce::uint8* d, int n, const ObjectMessage& message)
{
    const int fields = message.fields;

    if (step == faults.dnakAt)
        return reply (SysExCommand::Dnak);

    switch (objectFaultOf (d, n, message))
    {
        case ObjectFault::dnak:
            return reply (SysExCommand::Dnak);
        case ObjectFault::silent:
            return std::nullopt;
        case ObjectFault::none:
            break;
    }

    auto cut = [this] (std::optional<SysExBytes> answer) -> std::optional<SysExBytes>
    {
        if (answer.has_value())
            return applyReplyFaults (std::move (*answer), header().withFamily ? 7 : 6);

        return answer;
    };

    switch (message.command)
    {
        case SysExCommand::InfoRequest:
        case SysExCommand::DataRequest:
            if (n < fields + fieldBytesNeeded (message.command))
                return reply (SysExCommand::Dnak);

            if (message.command == SysExCommand::InfoRequest)
                return cut (answerInfoRequest (read14 (d, fields), read14 (d, fields + 2)));

            return cut (answerDataRequest (read14 (d, fields), read14 (d, fields + 2)));

        case SysExCommand::New:
            return cut (startTransmit (d, n, fields));
        case SysExCommand::Load:
            return cut (placeLoad (d, n, fields));

        case SysExCommand::Save:
            if (n >= fields + fieldBytesNeeded (SysExCommand::Save))
                save (read14 (d, fields), read14 (d, fields + 2));

            return std::nullopt;

        case SysExCommand::Dack:
        case SysExCommand::Dnak:
        case SysExCommand::InfoReply:
        default:
            return std::nullopt;
    }
}

InstrumentModel::ObjectFault InstrumentModel::objectFaultOf (const juce::uint8* d, int n, const ObjectMessage& message) const
{
    switch (message.command)
    {
        case SysExCommand::InfoRequest:
        case SysExCommand::DataRequest:
        case SysExCommand::New:
        case SysExCommand::Load:
        case SysExCommand::Save:
            break;
        case SysExCommand::Dack:
        case SysExCommand::Dnak:
        case SysExCommand::InfoReply:
        default:
            return ObjectFault::none;
    }

    if (n < message.fields + 4) // type and number
        return ObjectFault::none;

    const ObjectKey object { read14 (d, message.fields), read14 (d, message.fields + 2) };

    if (faults.silentObjects.count (object) != 0)
        return ObjectFault::silent;

    return faults.dnakObjects.count (object) != 0 ? ObjectFault::dnak : ObjectFault::none;
}

SysExBytes InstrumentModel::applyReplyFaults (SysExBytes answer, int fieldsAt) const
{
    if (step == faults.shortReplyAt)
    {
        const auto keep = static_cast<std::size_t> (fieldsAt + juce::jmax (0, faults.shortReplyFieldBytes));

        if (answer.size() > keep)
            answer.resize (keep);
    }

    return answer;
}

//==============================================================================
std::optional<SysExBytes> InstrumentModel::answerInfoRequest (int type, int number) const
{
    const auto found = objects.find ({ type, number });

    if (found == objects.end())
        return reply (SysExCommand::Dnak);

    SysExBytes fields;
    appendType (fields, replyType (type));
    appendNumber (fields, number);
    append21 (fields, static_cast<juce::uint32> (found->second.image.size()));
    fields.push_back (0x00);

    const auto& name = found->second.name;

    for (int i = 0; i < name.length(); ++i)
        fields.push_back (static_cast<juce::uint8> (name[i] & 0x7F));

    fields.push_back (0x00);
    return reply (SysExCommand::InfoReply, fields);
}

std::optional<SysExBytes> InstrumentModel::answerDataRequest (int type, int number) const
{
    const auto found = objects.find ({ type, number });

    if (found == objects.end())
        return reply (SysExCommand::Dnak);

    const auto& image = found->second.image;
    auto load = makeLoad (header(), replyType (type), number, 0, image.data(), image.size());

    if (faults.badLoadChecksum)
        load[load.size() - 2] = static_cast<juce::uint8> ((load[load.size() - 2] + 1) & 0x7F);

    return load;
}

std::optional<SysExBytes> InstrumentModel::startTransmit (const juce::uint8* d, int n, int fields)
{
    if (n < fields + newFieldBytes)
        return reply (SysExCommand::Dnak);

    Transmit t;
    t.type = read14 (d, fields);
    t.number = read14 (d, fields + 2);
    t.buffer.assign (read21 (d, fields + 4), 0);

    const int nameStart = fields + newFieldBytes;
    const int nameEnd = juce::jmin (n, nameStart + newNameLength);

    for (int i = nameStart; i < nameEnd; ++i)
        t.name += juce::String::charToString (static_cast<juce::juce_wchar> (d[i]));

    t.name = t.name.trimCharactersAtEnd (" ");
    transmit = std::move (t);
    return reply (SysExCommand::Dack);
}

std::optional<SysExBytes> InstrumentModel::placeLoad (const juce::uint8* d, int n, int fields)
{
    const int packedStart = fields + loadFieldBytes;
    const int checksumAt = n - 2;

    const bool belongs = transmit.has_value() && n >= packedStart + 2
                         && read14 (d, fields) == transmit->type && read14 (d, fields + 2) == transmit->number;

    if (! belongs)
    {
        ++refusedLoads;
        return reply (SysExCommand::Dnak);
    }

    const auto* packed = d + packedStart;
    const auto numPacked = static_cast<std::size_t> (checksumAt - packedStart);

    SysExBytes expected;
    appendChecksum (expected, packed, numPacked);

    if (expected[0] != d[checksumAt] || expected[1] != d[checksumAt + 1])
    {
        ++refusedLoads;
        ++badChecksums;
        return reply (SysExCommand::Dnak);
    }

    auto& buffer = transmit->buffer;
    const std::size_t offset = read21 (d, fields + 4);
    const std::size_t size = read21 (d, fields + 7);

    if (offset < buffer.size())
        unpackBytes (packed, numPacked, buffer.data() + offset, juce::jmin (size, buffer.size() - offset));

    return reply (SysExCommand::Dack);
}

void InstrumentModel::save (int type, int number)
{
    if (! transmit.has_value())
        return;

    storeObject (type, number, transmit->name, std::move (transmit->buffer));
    transmit.reset();
}

//==============================================================================
void InstrumentModel::receiveChannelMessage (const juce::MidiMessage& message)
{
    if (! message.isController() || message.getChannel() != 1)
    {
        channelMessages.push_back (message);
        return;
    }

    const int value = message.getControllerValue();

    switch (message.getControllerNumber())
    {
        case levelController:
            address.level = value;
            break;
        case layerController:
            address.layer = value;
            break;
        case blockController:
            address.block = value;
            break;
        case instanceController:
            address.instance = value;
            break;
        case paramController:
            address.param = value;
            break;
        case valueHighController:
            valueHigh = value;
            break;

        case valueLowController:
        {
            auto edit = address;
            edit.value = valueHigh * 128 + value - 8192;
            liveEdits.push_back (edit);
            break;
        }

        default:
            channelMessages.push_back (message);
            break;
    }
}

//==============================================================================
SysExBytes InstrumentModel::reply (SysExCommand command, const SysExBytes& fields) const
{
    return makeObjectMessage (header(), command, fields);
}

// 7E, device 00, 06 02, Kurzweil, family (2 bytes), member (2 bytes), version (4 bytes).
// A family of 0 puts the model code in the member's high byte, any other in its low byte.
SysExBytes InstrumentModel::identityReply() const
{
    const bool inLowByte = identity.family != 0;
    SysExBytes body { universalNonRealTime, 0x00, 0x06, 0x02, kurzweilId, identity.family, 0x00, inLowByte ? identity.model : juce::uint8 (0), inLowByte ? juce::uint8 (0) : identity.model };

    for (int i = 0; i < 4; ++i)
        body.push_back (i < identity.version.length() ? static_cast<juce::uint8> (identity.version[i] & 0x7F) : juce::uint8 (0));

    return body;
}

int InstrumentModel::replyType (int type) const
{
    return step == faults.otherTypeAt ? faults.otherType : type;
}

//==============================================================================
juce::String rawBytesAsHex (const juce::MidiMessage& message)
{
    return juce::String::toHexString (message.getRawData(), message.getRawDataSize()).toUpperCase();
}
