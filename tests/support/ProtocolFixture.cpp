#include "ProtocolFixture.h"

#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

void resetProtocolState()
{
    currentObject = nullptr;
    currentObjectType = ObjectType::None;
    protocolReady = false;
    clearRequestQueue();
    receiveMode = RequestMode::User;
    requestedType = 0;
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
    resetLiveEditAddress();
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
