#include "KB3TestSupport.h"

#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Keys.h"

#include <functional>

namespace
{
class KB3EPKTest : public KB3Test
{
protected:
    juce::ValueTree program { "model" };
    KB3EPK page { &program };

    KLabeledDial& dial (const juce::Identifier& key) { return *page.getControls().dial (key); }
    KLabeledComboBox& combo (const juce::Identifier& key) { return *page.getControls().combo (key); }
    KToggleButton& toggle (const juce::Identifier& key) { return *page.getControls().toggle (key); }
};
} // namespace

TEST_F (KB3EPKTest, AUsersEditIsSentAtItsKeysAddress)
{
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        const char* sent;
    };

    const std::vector<Case> cases {
        { "low shelf frequency 57", [this]
          { typeInto (dial (KB3Keys::bass_f).getDial(), "57"); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 1A B0 76 40 B0 77 39" },
        { "high shelf width -10", [this]
          { typeInto (dial (KB3Keys::treb_q).getDial(), "-20"); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 24 B0 76 3F B0 77 76" },
        { "organ level of row 2 -5", [this]
          { typeInto (dial (KB3Keys::perclcomp[2]).getDial(), "-0.5"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 17 B0 76 3F B0 77 7B" },
        { "percussion level of row 3 240", [this]
          { typeInto (dial (KB3Keys::perclevel[3]).getDial(), "24.0"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 10 B0 76 41 B0 77 70" },
        { "percussion velocity tracking 50", [this]
          { typeInto (dial (KB3Keys::percvel).getDial(), "50"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 0C B0 76 40 B0 77 32" },
        { "key click on", [this]
          { click (toggle (KB3Keys::keynoise)); },
          "B0 6E 01 B0 6F 01 B0 70 09 B0 71 11 B0 72 01 B0 76 40 B0 77 7F" },
        { "note attack PercHard", [this]
          { choose (combo (KB3Keys::keyclick), 2); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 27 B0 76 40 B0 77 02" },
        { "noise volume 0 dB", [this]
          { typeInto (dial (KB3Keys::noizlevel).getDial(), "0.0"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 02 B0 76 41 B0 77 40" },
        { "noise random 100", [this]
          { typeInto (dial (KB3Keys::noizran).getDial(), "100"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 29 B0 76 40 B0 77 64" },
        { "retrigger threshold", [this]
          { typeInto (dial (KB3Keys::noizrtrig).getDial(), "-95.5"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 19 B0 76 40 B0 77 01" },
    };

    for (const auto& c : cases)
    {
        forgetWhatWasSent();
        c.edit();
        EXPECT_EQ (sentHex (*log), c.sent) << c.what;
    }

    EXPECT_EQ (page.getFrequencyReadout (0).getText(), "440 Hz");
    EXPECT_TRUE (toggle (KB3Keys::keynoise).getToggleState());
}

/* The noise decay's field is one byte: its dial stops at 255, the longest decay, where a
   dial that went on to 256 wrote a byte of 0. */
TEST_F (KB3EPKTest, TheNoiseDecayStopsAtTheLongestItsByteHolds)
{
    auto& decay = dial (KB3Keys::noizdecay).getDial();
    EXPECT_EQ (decay.getMaximum(), 255.0);

    typeInto (decay, "1.285");
    EXPECT_EQ (storedInt (page.getTree()[KB3Keys::noizdecay]), 255);
    EXPECT_EQ (textOf (decay), "1.280s");
    EXPECT_EQ (sentHex (*log), "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 03 B0 76 41 B0 77 7F");
}

TEST_F (KB3EPKTest, PercussionSwitchesAreControlChangesThatNeedNoReadyProtocol)
{
    protocolReady = false;

    click (toggle (KB3Keys::percmode));
    EXPECT_EQ (sentHex (*log), "B0 55 7F");
    click (toggle (KB3Keys::percmode));
    EXPECT_EQ (sentHex (*log), "B0 55 7F B0 55 00");

    struct Case
    {
        const juce::Identifier& key;
        int value;
        const char* sent;
    };

    for (const auto& c : { Case { KB3Keys::percloud, 1, "B0 56 7F" }, Case { KB3Keys::percfast, 1, "B0 57 7F" }, Case { KB3Keys::percharm, 1, "B0 59 7F" }, Case { KB3Keys::percharm, 0, "B0 59 00" } })
    {
        log->clear();
        choose (combo (c.key), c.value);
        EXPECT_EQ (sentHex (*log), c.sent) << c.key.toString();
    }

    // Any low byte but 0 is on; the switch shows what was set.
    log->clear();
    page.getTree().setProperty (KB3Keys::percloud, 2, nullptr);
    page.getTree().setProperty (KB3Keys::percmode, 256, nullptr);
    EXPECT_EQ (sentHex (*log), "B0 56 7F B0 55 00");
    EXPECT_FALSE (toggle (KB3Keys::percmode).getToggleState());
}

TEST_F (KB3EPKTest, AReceivedBlockShowsItsSwitchesWithoutSendingThem)
{
    protocolReady = false;
    {
        const KB3EPK::ReceivedBlock receiving (page);
        page.getTree().setProperty (KB3Keys::percmode, 1, nullptr);
        page.getTree().setProperty (KB3Keys::percloud, 1, nullptr);
    }

    EXPECT_TRUE (log->messages.empty());
    EXPECT_TRUE (toggle (KB3Keys::percmode).getToggleState());
    EXPECT_EQ (combo (KB3Keys::percloud).getCombo().getSelectedId(), 2);

    click (toggle (KB3Keys::percmode));
    EXPECT_EQ (sentHex (*log), "B0 55 00");
}

TEST_F (KB3EPKTest, DialsAndReadoutsShowStoredValuesInTheirUnits)
{
    struct Case
    {
        const juce::Identifier& key;
        int value;
        juce::String shown;
    };

    const std::vector<Case> cases {
        { KB3Keys::noizlevel, 0, "-96.0dB" },
        { KB3Keys::noizlevel, 192, "0.0dB" },
        { KB3Keys::noizrtrig, 0, "-96.0dB" },
        { KB3Keys::noizdecay, 0, "0.005s" },
        { KB3Keys::noizdecay, 255, "1.280s" },
        { KB3Keys::bass_g, -120, "-24.0dB" },
        { KB3Keys::treb_g, 120, "24.0dB" },
        { KB3Keys::par1_q, -64, "-128ST" },
        { KB3Keys::perclevel[0], 240, "24.0dB" },
        { KB3Keys::percdecay[1], 254, kb3PercDecayLabels[254] + "s" },
        { KB3Keys::percbarh, 1, "Drawbar 1" },
        { KB3Keys::percvel, 100, "100%" },
        { KB3Keys::noizpitch, 120, "120" },
    };

    for (const auto& c : cases)
    {
        page.getTree().setProperty (c.key, c.value, nullptr);
        EXPECT_EQ (textOf (dial (c.key).getDial()), c.shown) << c.key.toString() << " " << c.value;
    }

    struct Readout
    {
        const juce::Identifier& key;
        int band;
        int value;
        const char* shown;
    };

    for (const auto& r : { Readout { KB3Keys::bass_f, 0, 0, "16 Hz" }, Readout { KB3Keys::par1_f, 1, 45, "220 Hz" }, Readout { KB3Keys::par2_f, 2, 57, "440 Hz" }, Readout { KB3Keys::treb_f, 3, 127, "25088 Hz" }, Readout { KB3Keys::treb_f, 3, -12, "8 Hz" } })
    {
        page.getTree().setProperty (r.key, r.value, nullptr);
        EXPECT_EQ (page.getFrequencyReadout (r.band).getText(), r.shown) << r.value;
    }
}

TEST_F (KB3EPKTest, TheEnvelopeDialsShowForVersionsThatHaveThem)
{
    struct Case
    {
        int major, minor;
        bool shown;
    };

    EXPECT_FALSE (page.getKeyDial().isVisible());

    for (const auto& c : { Case { 4, 6, true }, Case { 4, 5, false }, Case { 4, 9, true }, Case { 5, 0, false }, Case { 3, 7, false } })
    {
        program.setProperty (ProgramKeys::programversmaj, c.major, nullptr);
        program.setProperty (ProgramKeys::programversmin, c.minor, nullptr);
        int pos = 17;
        page.parseMyObject (ImageView (nullptr, 0), pos);
        EXPECT_EQ (pos, 17);
        EXPECT_EQ (page.getKeyDial().isVisible(), c.shown) << c.major << "." << c.minor;
        EXPECT_EQ (page.getKeyTrackDial().isVisible(), c.shown) << c.major << "." << c.minor;
    }

    // They write the Program's tree, where the Program sends them; the page sends nothing.
    EXPECT_EQ (page.getKeyDial().getCaption().getText(), "Key");
    EXPECT_EQ (page.getKeyTrackDial().getCaption().getText(), "KeyTrack Amt");
    typeInto (page.getKeyTrackDial().getDial(), "-5.0");
    EXPECT_EQ (storedInt (program[ProgramKeys::att2level]), -50);
    program.setProperty (ProgramKeys::att3level, 60, nullptr);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (page.getTree().getNumProperties(), 0);

    std::vector<juce::uint8> out;
    page.emitMyObject (out);
    EXPECT_TRUE (out.empty());
}
