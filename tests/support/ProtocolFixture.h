#pragma once

#include "CapturingMidiOutput.h"
#include "protocol/KObjectProtocol.h"

#include <gtest/gtest.h>

/** Stands in for an editor: an object of one type with a tree, an image to emit, and a
    record of what the protocol handed it. */
class TestObject : public KObjectProtocol
{
public:
    explicit TestObject (int objectType)
        : type (objectType) {}

    // The MIDI input thread may call in until the callback is gone.
    ~TestObject() override { closeMidiInput(); }

    void makeCurrent()
    {
        currentObject = this;
        currentObjectType = type;
    }

    juce::ValueTree& getObjectTree() override { return tree; }

    void parseMyObject (const ImageView& image, int& pos) override
    {
        std::vector<juce::uint8> bytes;

        for (std::size_t i = 0; i < image.getSize(); ++i)
            bytes.push_back (image.byteAt (static_cast<int> (i)));

        parsedImages.push_back (bytes);
        pos = static_cast<int> (image.getSize());

        if (onParse)
            onParse();
    }

    void emitMyObject (std::vector<juce::uint8>& out) override
    {
        out.insert (out.end(), imageToEmit.begin(), imageToEmit.end());
    }

    void setDepName (juce::String name) override { depNames.push_back (name); }

    int type;
    juce::ValueTree tree { "model" };
    std::vector<std::vector<juce::uint8>> parsedImages;
    std::vector<juce::String> depNames;
    std::vector<juce::uint8> imageToEmit;
    std::function<void()> onParse;
};

// Every state of the object protocol back to its value at start (its globals, the request
// queue, the live-edit address): tests run many exchanges in one process.
void resetProtocolState();

// Runs the message loop until the condition holds (true) or the time is up (false).
bool dispatchUntil (const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the message loop for a while.
void dispatchFor (int milliseconds);

/** A clean protocol with an output that records what is sent. */
class ProtocolTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The bytes between F0 and F7 of the System Exclusive messages sent so far.
    std::vector<SysExBytes> sentSysEx() const { return log->sysEx(); }

    std::shared_ptr<CapturingMidiOutput::Log> log = std::make_shared<CapturingMidiOutput::Log>();
};

// Lets test failures show a juce::String as its text.
namespace juce
{
inline void PrintTo (const String& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
} // namespace juce

// Hex text of some bytes, "07 00 5A", for readable expectations.
juce::String hex (const std::vector<juce::uint8>& bytes);
std::vector<juce::uint8> bytesFromHex (const juce::String& text);

/** The instrument's side of a few replies, for tests that feed the protocol by hand. */
namespace Replies
{
// Headers as a PC3 sends them: no family byte.
inline const HeaderCodes pc3 { false, 0x00, 0x40 };

SysExBytes infoReply (int type, int number, juce::uint32 size, const juce::String& name);
SysExBytes load (int type, const std::vector<juce::uint8>& image, juce::uint32 offset = 0);
SysExBytes dack();
SysExBytes dnak();
} // namespace Replies

// Hands one message (the bytes between F0 and F7) to the receiver on this thread.
void deliver (KObjectProtocol& receiver, const SysExBytes& body);
