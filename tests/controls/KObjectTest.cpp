#include "support/ProtocolFixture.h"

#include "controls/KObject.h"
#include "protocol/ObjectKeys.h"

namespace
{
class CountingOutput final : public MidiOutputPort
{
public:
    explicit CountingOutput (int& closedCounter)
        : closed (closedCounter) {}
    ~CountingOutput() override { ++closed; }
    void sendMessageNow (const juce::MidiMessage&) override {}

private:
    int& closed;
};

class Editor : public KObject
{
public:
    void parseMyObject (const ImageView&, int&) override {}
    void emitMyObject (std::vector<juce::uint8>&) override {}
    void setDepName (juce::String) override {}
    void setBlockDepName (const ObjectRequest&, juce::String) override {}
};
} // namespace

TEST (KConst, recordsTheDisplaySizeOnceAndFallsBackWithoutADisplay)
{
    // Only the first construction in the process writes the line: this test must make it.
    ASSERT_FALSE (kconstListsBuilt) << "a KConst was built before this test, in its own program";

    testing::internal::CaptureStdout();
    Editor first;
    Editor second;
    const auto printed = testing::internal::GetCapturedStdout();

    EXPECT_TRUE (kconstListsBuilt);
    EXPECT_GT (screenWidth, 0);
    EXPECT_GT (screenHeight, 0);

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
    {
        EXPECT_EQ (screenWidth, fallbackScreenWidth);
        EXPECT_EQ (screenHeight, fallbackScreenHeight);
    }

    const auto line = juce::String (screenWidth) + " " + juce::String (screenHeight) + "\n";
    EXPECT_EQ (printed, line.toStdString());
}

TEST (KObject, startsWithDnakAndNothingElseAndTheFirstDestroyedClosesTheOutput)
{
    resetProtocolState();
    int closed = 0;

    {
        Editor program;
        Editor map;
        EXPECT_EQ (int (program.getObjectTree()[ObjectKeys::dnak]), 0);
        EXPECT_EQ (program.getObjectTree().getType().toString(), "model");

        for (const auto& key : { ObjectKeys::number, ObjectKeys::name, ObjectKeys::prevnumber })
            EXPECT_FALSE (program.getObjectTree().hasProperty (key));

        midiOutput = std::make_unique<CountingOutput> (closed);
    }

    EXPECT_EQ (closed, 1);
    EXPECT_EQ (midiOutput, nullptr);
}
