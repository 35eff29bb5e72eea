#include "LargeReceives.h"
#include "ProgramTestSupport.h"

#include "protocol/RequestQueue.h"

namespace
{
// FNV-1a over the bytes: a long image's fingerprint, to hold what it was sent back as.
juce::uint64 fingerprint (const std::vector<juce::uint8>& bytes)
{
    juce::uint64 hash = 0xcbf29ce484222325ull;

    for (const auto byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3ull;

    return hash;
}
} // namespace

class LargeReceiveTest : public ProgramTest
{
protected:
    // The Load as the protocol takes it from the MIDI input, into a new Program editor.
    std::vector<juce::uint8> receivedAndEmitted (const SysExBytes& load)
    {
        startNewProgram();

        receiveMode = RequestMode::User;
        deliver (receiver, load);
        deliverPostedMessages();
        return emitted();
    }
};

TEST_F (LargeReceiveTest, ALongListComesBackAsItCame)
{
    for (const auto& image : { LargeReceives::longNameRecord().bytes(), LargeReceives::longNameRecord (true).bytes(), LargeReceives::longSequencerRows().bytes() })
    {
        SCOPED_TRACE (image.size());
        EXPECT_EQ (receivedAndEmitted (LargeReceives::programLoad (image)), image);
    }
}

TEST_F (LargeReceiveTest, AnImageLongerThanItsDataIsSentBackAsBefore)
{
    // What each was sent back as when these were first received: its size and fingerprint.
    struct Case
    {
        const char* name;
        SysExBytes load;
        std::size_t size;
        juce::uint64 fingerprint;
    };

    const Case cases[] {
        { "VPS list", LargeReceives::oversizedVpsLoad(), 131388, 8740970833473652732ull },
        { "sequencer row", LargeReceives::oversizedSequencerLoad(), 66153, 15718282137128671826ull },
        { "parameter-info list", LargeReceives::oversizedInfoListLoad(), 70097, 10195586800996083883ull },
        { "CC sequencer", LargeReceives::oversizedCcSequencerLoad(), 70294, 7544487265907222951ull },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto out = receivedAndEmitted (c.load);
        EXPECT_EQ (out.size(), c.size);
        EXPECT_EQ (fingerprint (out), c.fingerprint);
    }
}

TEST_F (LargeReceiveTest, AChainLongerThanItsDataNamesTheRowsFromWhatItHolds)
{
    struct Case
    {
        const char* name;
        SysExBytes load;
        bool namesRows;
    };

    for (const auto& c : { Case { "values", LargeReceives::oversizedChainValuesLoad(), false },
                           Case { "parameters", LargeReceives::oversizedChainParametersLoad(), true } })
    {
        SCOPED_TRACE (c.name);
        const auto image = LargeReceives::chainOwner().bytes();
        ASSERT_EQ (receivedAndEmitted (LargeReceives::programLoad (image)), image);
        refuseUntilDependent (ObjectType::FxChain, LargeReceives::chainOwnerInsertChain);
        ASSERT_NE (awaitedRequest(), nullptr);
        deliver (receiver, c.load);
        deliverPostedMessages();

        // The chain's parameters 10 on, "Param 0" on, name the rows' destinations 10 on.
        for (int row = 0; row < 16; ++row)
            EXPECT_EQ (program->getParameters().getRowLabel (row).getText(), c.namesRows ? "INS:Param " + juce::String (row) : juce::String ("INS:")) << row;

        EXPECT_EQ (emitted(), image);
    }
}
