#include "KB3TestSupport.h"

#include "kb3/KB3.h"
#include "kb3/KB3Keys.h"
#include "kb3/KB3Main.h"

#include <functional>

namespace
{
class KB3MainTest : public KB3Test
{
protected:
    juce::ValueTree program { "model" };
    KB3 kb3 { &program };
    KB3Main& page = kb3.getMainPage();

    juce::ValueTree& tree() { return page.getTree(); }
    KLabeledDial& dial (const juce::Identifier& key) { return *page.getControls().dial (key); }
    KLabeledComboBox& combo (const juce::Identifier& key) { return *page.getControls().combo (key); }

    // Stores a value as a received block does: shown, not sent.
    void receive (const juce::Identifier& key, int value)
    {
        const juce::ScopedValueSetter<bool> parsing (protocolReady, false);
        tree().setProperty (key, value, nullptr);
    }
};
} // namespace

TEST_F (KB3MainTest, AUsersEditIsSentAtItsKeysAddress)
{
    struct Case
    {
        const char* what;
        std::function<void()> edit;
        const char* sent;
    };

    const std::vector<Case> cases {
        { "drawbar 3 at 100", [this]
          { typeInto (page.getDrawbar (3), "100"); },
          "B0 6E 01 B0 6F 01 B0 70 09 B0 71 03 B0 72 01 B0 76 40 B0 77 1B" },
        { "the 16' drawbar at 0, its own instance", [this]
          { typeInto (page.getDrawbar (0), "0"); },
          "" },
        { "the 16' drawbar at 127", [this]
          { typeInto (page.getDrawbar (0), "127"); },
          "B0 6E 01 B0 6F 01 B0 70 09 B0 71 18 B0 72 01 B0 76 40 B0 77 00" },
        { "tuning of drawbar 8 at -12", [this]
          { typeInto (page.getTuneDial (8).getDial(), "-12"); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 15 B0 76 3F B0 77 74" },
        { "lower transpose -120", [this]
          { typeInto (dial (KB3Keys::lotune).getDial(), "-120"); },
          "B0 6E 03 B0 6F 00 B0 70 01 B0 71 00 B0 72 2B B0 76 3F B0 77 08" },
        { "upper volume -96", [this]
          { typeInto (dial (KB3Keys::balance).getDial(), "-96"); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 18 B0 76 3F B0 77 20" },
        { "tone wheels 91", [this]
          { typeInto (dial (KB3Keys::nwheels).getDial(), "91"); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 02 B0 76 40 B0 77 5B" },
        { "organ map Olim's", [this]
          { choose (combo (KB3Keys::resmap), 3); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 0C B0 76 40 B0 77 03" },
        { "wheel volume map Bright", [this]
          { choose (combo (KB3Keys::volmap), 1); },
          "B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 16 B0 76 40 B0 77 01" },
    };

    for (const auto& c : cases)
    {
        forgetWhatWasSent();
        c.edit();
        EXPECT_EQ (sentHex (*log), c.sent) << c.what;
    }

    EXPECT_EQ (textOf (page.getTuneDial (8).getDial()), "-12");
    EXPECT_EQ (page.getTuneDial (8).getCaption().getText(), "1'");
}

TEST_F (KB3MainTest, TheNextDrawbarSendsOnlyTheChangedPartOfItsAddress)
{
    typeInto (page.getDrawbar (3), "100");
    log->clear();
    typeInto (page.getDrawbar (4), "100");
    EXPECT_EQ (sentHex (*log), "B0 71 04 B0 72 01 B0 76 40 B0 77 1B");
}

TEST_F (KB3MainTest, StepsAreSentCountedFromTheTop)
{
    receive (KB3Keys::barquant, 1);
    receive (KB3Keys::drawbars[0], 8);
    EXPECT_EQ (page.getDrawbar (0).getMaximum(), 8.0);

    juce::StringArray sent;

    for (int step = 0; step <= 8; ++step)
    {
        log->clear();
        typeInto (page.getDrawbar (0), juce::String (step));
        const auto messages = log->channelMessages();
        ASSERT_FALSE (messages.empty()) << step;
        sent.add (juce::String ((messages[messages.size() - 2][2] << 7 | messages.back()[2]) - 8192));
    }

    EXPECT_EQ (sent.joinIntoString (" "), "127 111 95 79 63 47 31 15 0");
}

/* A user's switch converts the drawbars, so that what is written is what the sliders show:
   100 becomes step 6 (written 0x60), and step 6 becomes 96 again; bytes above 127 show as the
   top and become step 8 (255 once wrapped round to step 0), a step above 8 becomes 127. */
TEST_F (KB3MainTest, AUsersSwitchOfStepsConvertsTheDrawbars)
{
    const int levels[] { 0, 14, 15, 100, 112, 127, 3, 200, 255 };

    for (int i = 0; i < 9; ++i)
        receive (KB3Keys::drawbars[i], levels[i]);

    forgetWhatWasSent();
    choose (combo (KB3Keys::barquant), 1);

    juce::StringArray steps, shown;

    for (int i = 0; i < 9; ++i)
    {
        steps.add (page.getTree()[KB3Keys::drawbars[i]].toString());
        shown.add (juce::String (page.getDrawbar (i).getValue()));
    }

    EXPECT_EQ (steps.joinIntoString (" "), "0 0 1 6 7 8 0 8 8");
    EXPECT_EQ (shown.joinIntoString (" "), "0 0 1 6 7 8 0 8 8");
    EXPECT_EQ (page.getDrawbar (3).getMaximum(), 8.0);
    EXPECT_TRUE (sentHex (*log).startsWith ("B0 6E 03 B0 6F 00 B0 70 00 B0 71 00 B0 72 07 B0 76 40 B0 77 01 "));
    EXPECT_TRUE (sentHex (*log).contains ("B0 71 03 B0 72 01 B0 76 40 B0 77 1F")) << "step 6 is sent as 31";

    receive (KB3Keys::drawbars[6], 12);
    EXPECT_EQ (page.getDrawbar (6).getValue(), 8.0);
    choose (combo (KB3Keys::barquant), 0);
    steps.clear();

    for (int i = 0; i < 9; ++i)
        steps.add (page.getTree()[KB3Keys::drawbars[i]].toString());

    EXPECT_EQ (steps.joinIntoString (" "), "0 0 16 96 112 127 127 127 127");
    EXPECT_EQ (page.getDrawbar (3).getMaximum(), 127.0);
    EXPECT_EQ (page.getDrawbar (3).getValue(), 96.0);
}

TEST_F (KB3MainTest, AReceivedSwitchOfStepsConvertsNothing)
{
    receive (KB3Keys::drawbars[2], 100);
    receive (KB3Keys::barquant, 1);
    EXPECT_EQ (page.getTree()[KB3Keys::drawbars[2]], juce::var (100));
    EXPECT_EQ (page.getDrawbar (2).getMaximum(), 8.0);
    EXPECT_EQ (combo (KB3Keys::barquant).getCombo().getSelectedId(), 2);
    EXPECT_TRUE (log->messages.empty());
}
