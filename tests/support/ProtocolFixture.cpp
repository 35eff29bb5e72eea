#include "ProtocolFixture.h"

#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

void resetProtocolState()
{
    resetProtocolGlobals();
    clearRequestQueue();
    resetLiveEditAddress();
}

bool dispatchUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}

void dispatchFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

void ProtocolTest::SetUp()
{
    resetProtocolState();
    midiOutput = std::make_unique<CapturingMidiOutput> (log);
}

void ProtocolTest::TearDown()
{
    resetProtocolState();
}

juce::String hex (const std::vector<juce::uint8>& bytes)
{
    return juce::String::toHexString (bytes.data(), static_cast<int> (bytes.size())).toUpperCase();
}

std::vector<juce::uint8> bytesFromHex (const juce::String& text)
{
    std::vector<juce::uint8> bytes;

    for (const auto& token : juce::StringArray::fromTokens (text, " ", ""))
        if (token.isNotEmpty())
            bytes.push_back (static_cast<juce::uint8> (token.getHexValue32()));

    return bytes;
}

namespace Replies
{
SysExBytes infoReply (int type, int number, juce::uint32 size, const juce::String& name)
{
    SysExBytes fields;
    appendType (fields, type);
    appendNumber (fields, number);
    append21 (fields, size);
    fields.push_back (0);

    for (int i = 0; i < name.length(); ++i)
        fields.push_back (static_cast<juce::uint8> (name[i]));

    fields.push_back (0);
    return makeObjectMessage (pc3, SysExCommand::InfoReply, fields);
}

SysExBytes load (int type, const std::vector<juce::uint8>& image, juce::uint32 offset)
{
    return makeLoad (pc3, type, 1, offset, image.data(), image.size());
}

SysExBytes dack()
{
    return makeObjectMessage (pc3, SysExCommand::Dack, {});
}

SysExBytes dnak()
{
    return makeObjectMessage (pc3, SysExCommand::Dnak, {});
}
} // namespace Replies

void deliver (KObjectProtocol& receiver, const SysExBytes& body)
{
    receiver.handleIncomingSysEx (sysExMessage (body));
}
