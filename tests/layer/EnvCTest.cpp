#include "ModBlockTestSupport.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "layer/Env.h"
#include "layer/EnvC.h"

#include <functional>

using namespace ModBlockImages;

namespace
{
class EnvCTest : public ProtocolTest
{
protected:
    juce::ValueTree program { "model" };
    Env amplitude { "Amplitude Envelope", 0, 3, &program };
    EnvC control { 3, &amplitude.getTree() };
};

EnvCFields sampleControl()
{
    EnvCFields f;
    f.tag = 0x21;
    f.flags = 0;
    f.attack = { 0x00, 0xD5, 0x2B, 1, 0x80 };
    f.decay = { 0x7F, 0x01, 0, 0xFF, 0xFF };
    f.release = { 0xC0, 0x10, 0, 128, 0x2A };
    f.impacttag = 0x22;
    f.impact = { 0x88, 100, 0x78, 255, 0x9C };
    return f;
}

juce::String sourceLabel (int source)
{
    const auto found = std::find (layerControlSourceIds.begin(), layerControlSourceIds.end(), source);
    return layerControlSourceLabels[(size_t) std::distance (layerControlSourceIds.begin(), found)];
}

juce::String shownText (EnvC& block, const char* key)
{
    if (auto* dial = block.getControls().dial (key))
        return textOf (dial->getDial());

    return block.getControls().combo (key)->getCombo().getText();
}
} // namespace

TEST_F (EnvCTest, ReadsItsBytesQuietlyAndWritesThemBack)
{
    const auto image = envC (sampleControl());
    const auto before = propertiesOf (amplitude.getTree());
    EXPECT_EQ (parseAsReceived (control, image.get()), 21);
    EXPECT_TRUE (log->messages.empty());

    const auto shown = propertiesOf (control.getTree());
    pumpMessages();
    EXPECT_TRUE (sameValuesAndTypes (shown, propertiesOf (control.getTree())));
    EXPECT_EQ (hex (emitted (control)), hex (image.get()));

    // The flag went to the amplitude envelope, as an int; nothing else did.
    auto after = propertiesOf (amplitude.getTree());
    ASSERT_EQ (after.size(), before.size() + 1);
    EXPECT_TRUE (amplitude.getTree()["envcflags"].equalsWithSameType (0));
    EXPECT_FALSE (control.getTree().hasProperty ("envcflags"));
}

TEST_F (EnvCTest, RateFieldsAreKeptAsTheirFactorsIndex)
{
    struct Case
    {
        const char* key;
        int stored;
        juce::String shown;
    };

    // The image's 0 is the index of "1.0"; the impact's fields are kept as read. An index
    // past the dial's range is kept as read and shown at the range's end.
    const std::vector<Case> cases {
        { "attackadjust", 43, "1.0x" },
        { "attackkeytrack", 0, "0.018x" },
        { "attackveltrack", 86, "50.0x" },
        { "attackdepth", -85, "0.018x" },
        { "decayadjust", 170, "50.0x" },
        { "decaydepth", 42, envAdjustLabels[42] + "x" },
        { "releaseadjust", -21, "0.018x" },
        { "releasedepth", 85, envAdjustLabels[85] + "x" },
        { "impactadjust", -120, "-24.0dB" },
        { "impactkeytrack", 100, "2.00dB" },
        { "impactveltrack", 120, "24.0dB" },
        { "impactdepth", -100, "-20.0dB" },
        { "attacksource", 1, sourceLabel (1) },
        { "releasesource", 128, sourceLabel (128) },
    };

    parseAsReceived (control, envC (sampleControl()).get());

    for (const auto& c : cases)
    {
        EXPECT_TRUE (control.getTree()[c.key].equalsWithSameType (c.stored)) << c.key;
        EXPECT_EQ (shownText (control, c.key), c.shown) << c.key;
    }
}

TEST_F (EnvCTest, TheModeFlagIsTheAmplitudeEnvelopes)
{
    auto fields = sampleControl();
    fields.flags = 1;
    parseAsReceived (control, envC (fields).get());

    EXPECT_TRUE (amplitude.getTree()["envcflags"].equalsWithSameType (1));
    EXPECT_EQ (amplitude.getControls().combo ("envcflags")->getCombo().getText(), "Natural");
    EXPECT_FALSE (amplitude.getTimeDial (0).isVisible());
    EXPECT_TRUE (log->messages.empty());

    // What is written back is the envelope's flag as it is now.
    amplitude.getTree().setProperty ("envcflags", 0, nullptr);
    EXPECT_EQ (emitted (control)[1], 0x00);
}

TEST_F (EnvCTest, ABlockNeverReadWritesUnityFactors)
{
    EnvC fresh (0, nullptr);
    EXPECT_EQ (hex (emitted (fresh)), "00 00 D5 D5 D5 00 D5 D5 D5 00 D5 D5 D5 00 D5 00 00 00 00 00 00");
}

TEST_F (EnvCTest, AUsersEditSendsOneLiveEdit)
{
    struct Case
    {
        const char* key;
        std::function<void (EnvC&)> edit;
        const char* sent;
    };

    const auto type = [] (const char* key, juce::String text)
    { return [=] (EnvC& b)
      { typeInto (b.getControls().dial (key)->getDial(), text); }; };
    const auto choose = [] (const char* key, int source)
    { return [=] (EnvC& b)
      { b.getControls().combo (key)->getCombo().chooseItem (itemIdOf (layerControlSourceIds, source)); }; };

    const std::vector<Case> cases {
        { "attackadjust", type ("attackadjust", "0.018"), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 01 B0 76 3F B0 77 55" },
        { "attackveltrack", type ("attackveltrack", "1.0"), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 03 B0 76 40 B0 77 00" },
        { "attacksource", choose ("attacksource", 2), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 04 B0 76 40 B0 77 02" },
        { "decaysource", choose ("decaysource", 1), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 08 B0 76 40 B0 77 01" },
        { "decaydepth", type ("decaydepth", "50.0"), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 09 B0 76 40 B0 77 2B" },
        { "releasedepth", type ("releasedepth", "50.0"), "B0 6E 02 B0 6F 03 B0 70 06 B0 71 00 B0 72 0D B0 76 40 B0 77 2B" },
        { "impactadjust", type ("impactadjust", "-24.0"), "B0 6E 02 B0 6F 03 B0 70 07 B0 71 00 B0 72 00 B0 76 3F B0 77 08" },
        { "impactkeytrack", type ("impactkeytrack", "0.02"), "B0 6E 02 B0 6F 03 B0 70 07 B0 71 00 B0 72 01 B0 76 40 B0 77 01" },
        { "impactsource", choose ("impactsource", 1), "B0 6E 02 B0 6F 03 B0 70 07 B0 71 00 B0 72 03 B0 76 40 B0 77 01" },
        { "impactdepth", type ("impactdepth", "24.0"), "B0 6E 02 B0 6F 03 B0 70 07 B0 71 00 B0 72 04 B0 76 40 B0 77 78" },
    };

    for (const auto& c : cases)
    {
        for (const auto ready : { true, false })
        {
            protocolReady = false;
            EnvC block (3, &amplitude.getTree());
            // Start away from the values the cases choose.
            parseAsReceived (block, envC ({}).get());
            protocolReady = false;
            block.getTree().setProperty (c.key, 20, nullptr);
            resetLiveEditAddress();
            log->clear();
            protocolReady = ready;

            c.edit (block);
            pumpMessages();
            EXPECT_EQ (sentHex (*log), ready ? juce::String (c.sent) : juce::String()) << c.key << (ready ? "" : ", protocol not ready");
        }
    }
}

TEST_F (EnvCTest, ControlsSitInTwoRowsOfTwoGroups)
{
    struct Case
    {
        EnvC::Stage stage;
        EnvC::Column column;
        juce::Point<int> at;
    };

    const std::vector<Case> cases {
        { EnvC::attack, EnvC::source, { 10, 45 } },
        { EnvC::attack, EnvC::adjust, { 160, 5 } },
        { EnvC::attack, EnvC::keyTrack, { 235, 5 } },
        { EnvC::attack, EnvC::velTrack, { 310, 5 } },
        { EnvC::attack, EnvC::depth, { 385, 5 } },
        { EnvC::decay, EnvC::source, { 490, 45 } },
        { EnvC::decay, EnvC::adjust, { 640, 5 } },
        { EnvC::decay, EnvC::keyTrack, { 715, 5 } },
        { EnvC::decay, EnvC::depth, { 865, 5 } },
        { EnvC::release, EnvC::source, { 10, 120 } },
        { EnvC::release, EnvC::adjust, { 160, 100 } },
        { EnvC::release, EnvC::keyTrack, { 235, 100 } },
        { EnvC::release, EnvC::depth, { 385, 100 } },
        { EnvC::impact, EnvC::source, { 490, 120 } },
        { EnvC::impact, EnvC::adjust, { 640, 100 } },
        { EnvC::impact, EnvC::keyTrack, { 715, 100 } },
        { EnvC::impact, EnvC::velTrack, { 790, 100 } },
        { EnvC::impact, EnvC::depth, { 865, 100 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (control.getControl (c.stage, c.column)->getPosition(), c.at) << c.stage << " " << c.column;

    EXPECT_EQ (control.getControl (EnvC::decay, EnvC::velTrack), nullptr);
    EXPECT_EQ (control.getControl (EnvC::release, EnvC::velTrack), nullptr);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (0, 0, 1410, 195));

    std::vector<std::pair<juce::String, juce::Rectangle<int>>> labels;

    for (auto* child : control.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            labels.emplace_back (label->getText(), label->getBounds());

    const std::vector<std::pair<juce::String, juce::Rectangle<int>>> expected {
        { "Envelope Control", { 10, 5, 140, 20 } },
        { "Attack", { 10, 25, 60, 20 } },
        { "Decay", { 490, 25, 60, 20 } },
        { "Release", { 10, 100, 60, 20 } },
        { "Impact", { 490, 100, 60, 20 } },
    };
    EXPECT_EQ (labels, expected);
}
