#include "ModBlockTestSupport.h"

#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "layer/Env.h"

#include <functional>
#include <map>

using namespace ModBlockImages;

namespace
{
class EnvTest : public ProtocolTest
{
protected:
    juce::ValueTree program { "model" };
};

const char* const titles[] { "Amplitude Envelope", "Envelope 2", "Envelope 3" };

std::unique_ptr<Env> envelope (int index, int layer, juce::ValueTree& program)
{
    return std::make_unique<Env> (titles[index], index, layer, &program);
}

EnvFields sampleEnvelope()
{
    EnvFields f;
    f.tag = 0x11;
    f.looptype = 3;
    f.loops = 5;
    f.levels = { 100, -1, 0x80, 50, 0x96, 0xFF, 0x9C };
    f.times = { 2, 3, 200, 255, 0, 4, 0x80 };
    return f;
}
} // namespace

TEST_F (EnvTest, EachEnvelopeReadsItsBytesQuietlyAndWritesThemBack)
{
    struct Case
    {
        int index;
        EnvFields fields;
        std::map<juce::String, int> stored;
    };

    auto allLoops = sampleEnvelope();
    allLoops.looptype = 7;
    allLoops.loops = 31;

    // The amplitude envelope reads its release 1 and 2 levels unsigned, the others signed.
    const std::vector<Case> cases {
        { 0, sampleEnvelope(), { { "envtag", 0x11 }, { "looptype", 3 }, { "loops", 5 }, { "att2level", -1 }, { "att3level", -128 }, { "rel1level", 150 }, { "rel2level", 255 }, { "rel3level", -100 }, { "att3time", 200 }, { "dectime", 255 }, { "rel3time", 128 } } },
        { 1, allLoops, { { "looptype", 7 }, { "loops", 31 }, { "rel1level", -106 }, { "rel2level", -1 }, { "rel3level", -100 } } },
        { 2, sampleEnvelope(), { { "att1level", 100 }, { "rel1level", -106 }, { "rel2level", -1 }, { "att1time", 2 } } },
    };

    for (const auto& c : cases)
    {
        log->clear();
        auto env = envelope (c.index, 0, program);
        const auto image = ModBlockImages::env (c.fields);
        EXPECT_EQ (parseAsReceived (*env, image.get()), 16);
        EXPECT_TRUE (log->messages.empty()) << c.index;

        for (const auto& [key, value] : c.stored)
            EXPECT_TRUE (env->getTree()[juce::Identifier (key)].equalsWithSameType (value)) << c.index << " " << key;

        const auto shown = propertiesOf (env->getTree());
        pumpMessages();
        EXPECT_TRUE (sameValuesAndTypes (shown, propertiesOf (env->getTree()))) << c.index;
        EXPECT_EQ (hex (emitted (*env)), hex (image.get())) << c.index;
        EXPECT_EQ (program.getNumProperties(), 0) << c.index;
    }

    EXPECT_EQ (hex (emitted (*envelope (1, 0, program))), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
}

TEST_F (EnvTest, ControlsShowWhatWasRead)
{
    auto amplitude = envelope (0, 0, program);
    auto second = envelope (1, 0, program);
    parseAsReceived (*amplitude, ModBlockImages::env (sampleEnvelope()).get());
    parseAsReceived (*second, ModBlockImages::env (sampleEnvelope()).get());

    const auto& controls = amplitude->getControls();
    EXPECT_EQ (controls.combo ("looptype")->getCombo().getText(), "Seg3Fw");
    EXPECT_EQ (controls.combo ("loops")->getCombo().getText(), "5x");
    EXPECT_EQ (amplitude->getLevelDial (4).getDial().getValue(), 150.0);
    EXPECT_EQ (second->getLevelDial (4).getDial().getValue(), -100.0);

    // Below 4 a time reads "0", but the amplitude envelope's first attack time shows its entry.
    EXPECT_EQ (textOf (amplitude->getTimeDial (0)), ".005s");
    EXPECT_EQ (textOf (second->getTimeDial (0)), "0s");
    EXPECT_EQ (textOf (second->getTimeDial (1)), "0s");
    EXPECT_EQ (textOf (amplitude->getTimeDial (2)), envTimeLabels[200] + "s");
}

TEST_F (EnvTest, TheDrawingTakesTimesBelowFourAsZero)
{
    for (const auto index : { 0, 2 })
    {
        auto env = envelope (index, 0, program);
        parseAsReceived (*env, ModBlockImages::env (sampleEnvelope()).get());

        // What the drawing is given, by hand: levels as read, times through their rule.
        EnvDisplay expected (745, 170, index == 0 ? 0.0f : 0.5f, index == 0 ? 150 : 100, 60.0f, 7, 5);
        const std::vector<float> seconds { index == 0 ? 0.005f : 0.0f, 0.0f, envTimeLabels[200].getFloatValue(), envTimeLabels[255].getFloatValue(), 0.0f, envTimeLabels[4].getFloatValue(), envTimeLabels[128].getFloatValue() };
        const std::vector<float> levels { 100, -1, -128, 50, index == 0 ? 150.0f : -106.0f, index == 0 ? 255.0f : -1.0f, -100 };

        for (int s = 0; s < 7; ++s)
        {
            expected.setSegmentTime (s, seconds[(size_t) s]);
            expected.setSegmentLevel (s, levels[(size_t) s]);
        }

        expected.setLoopType (3);
        EXPECT_EQ (env->getDisplay().getPointX(), expected.getPointX()) << index;
        EXPECT_EQ (env->getDisplay().getPointY(), expected.getPointY()) << index;
        EXPECT_EQ (env->getDisplay().getLoopStartPoint(), expected.getLoopStartPoint()) << index;
    }
}

TEST_F (EnvTest, AnOrganProgramsSecondEnvelopeKeepsTwoLevelsInTheProgram)
{
    program.setProperty (ProgramKeys::kb3, 1, nullptr);
    auto fields = sampleEnvelope();
    fields.levels[1] = 0xCE;
    fields.levels[2] = 60;
    const auto image = ModBlockImages::env (fields);

    for (const auto index : { 0, 1, 2 })
    {
        program.removeAllProperties (nullptr);
        program.setProperty (ProgramKeys::kb3, 1, nullptr);
        auto env = envelope (index, 0, program);
        parseAsReceived (*env, image.get());

        EXPECT_TRUE (env->getTree()["att2level"].equalsWithSameType (-50)) << index;
        EXPECT_TRUE (env->getTree()["att3level"].equalsWithSameType (60)) << index;

        if (index != 1)
        {
            EXPECT_FALSE (program.hasProperty (ProgramKeys::att2level)) << index;
            EXPECT_EQ (hex (emitted (*env)), hex (image.get())) << index;
            continue;
        }

        EXPECT_TRUE (program[ProgramKeys::att2level].equalsWithSameType (-50));
        EXPECT_TRUE (program[ProgramKeys::att3level].equalsWithSameType (60));

        // The organ pages edit the Program's copies; those are what is written back.
        program.setProperty (ProgramKeys::att2level, -7, nullptr);
        env->getTree().setProperty ("att3level", 1, nullptr);
        auto expected = image.get();
        expected[(size_t) image.offsetOf ("att2level")] = 0xF9;
        EXPECT_EQ (hex (emitted (*env)), hex (expected));
    }

    // Outside an organ Program the second envelope leaves the Program's tree alone.
    program.removeAllProperties (nullptr);
    auto env = envelope (1, 0, program);
    parseAsReceived (*env, image.get());
    EXPECT_EQ (program.getNumProperties(), 0);
}

TEST_F (EnvTest, AUsersEditSendsOneLiveEdit)
{
    using Prepare = std::function<void (juce::ValueTree&)>;

    struct Case
    {
        const char* name;
        int index;
        int layer;
        std::function<void (Env&)> edit;
        const char* sent;
        Prepare prepare = {}; // what the envelope holds before the edit
    };

    const auto typeTime = [] (int segment, juce::String text)
    { return [=] (Env& e)
      { typeInto (e.getTimeDial (segment), text); }; };
    const auto typeLevel = [] (int segment, juce::String text)
    { return [=] (Env& e)
      { typeInto (e.getLevelDial (segment).getDial(), text); }; };
    const auto choose = [] (const char* key, int id)
    { return [=] (Env& e)
      { e.getControls().combo (key)->getCombo().chooseItem (id); }; };
    const auto holding = [] (int looptype, int loops) -> Prepare
    { return [=] (juce::ValueTree& t)
      { t.setProperty ("looptype", looptype, nullptr); t.setProperty ("loops", loops, nullptr); }; };

    const std::vector<Case> cases {
        { "attack 1 time 200", 0, 0, typeTime (0, envTimeLabels[200]), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 00 B0 72 02 B0 76 3F B0 77 48" },
        { "amplitude attack 1 time 2", 0, 0, typeTime (0, ".005"), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 00 B0 72 02 B0 76 40 B0 77 02" },
        { "envelope 3 attack 1 time 2", 2, 0, typeTime (0, ".005"), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 02 B0 72 02 B0 76 40 B0 77 00" },
        { "envelope 2 attack 2 time 3", 1, 4, typeTime (1, "0.01"), "B0 6E 02 B0 6F 04 B0 70 09 B0 71 01 B0 72 04 B0 76 40 B0 77 00" },
        { "release 3 time 255", 1, 0, typeTime (6, envTimeLabels[255]), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 01 B0 72 0E B0 76 3F B0 77 7F" },
        { "amplitude release 1 level 150", 0, 3, typeLevel (4, "150"), "B0 6E 02 B0 6F 03 B0 70 09 B0 71 00 B0 72 09 B0 76 3F B0 77 16" },
        { "envelope 3 release 2 level -100", 2, 1, typeLevel (5, "-100"), "B0 6E 02 B0 6F 01 B0 70 09 B0 71 02 B0 72 0B B0 76 3F B0 77 1C" },
        { "envelope 2 decay level -100", 1, 0, typeLevel (3, "-100"), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 01 B0 72 07 B0 76 3F B0 77 1C" },
        { "loop type Seg3Fw with 5 loops", 1, 0, choose ("looptype", 4), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 01 B0 72 00 B0 76 40 B0 77 2B", holding (0, 5) },
        { "5 loops of Seg3Fw", 1, 0, choose ("loops", 6), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 01 B0 72 00 B0 76 40 B0 77 2B", holding (3, 0) },
        { "31 loops of Seg3Bid", 0, 0, choose ("loops", 32), "B0 6E 02 B0 6F 00 B0 70 09 B0 71 00 B0 72 00 B0 76 41 B0 77 7F", holding (7, 0) },
        { "mode Natural", 0, 2, choose ("envcflags", 2), "B0 6E 02 B0 6F 02 B0 70 06 B0 71 00 B0 72 00 B0 76 40 B0 77 01" },
    };

    for (const auto& c : cases)
    {
        for (const auto ready : { true, false })
        {
            protocolReady = false;
            auto env = envelope (c.index, c.layer, program);

            if (c.prepare != nullptr)
                c.prepare (env->getTree());

            resetLiveEditAddress();
            log->clear();
            protocolReady = ready;

            c.edit (*env);
            pumpMessages();
            EXPECT_EQ (sentHex (*log), ready ? juce::String (c.sent) : juce::String()) << c.name << (ready ? "" : ", protocol not ready");
        }
    }
}

TEST_F (EnvTest, TheTimeRuleChangesWhatIsSentAndDrawnNotWhatIsKept)
{
    protocolReady = true;
    auto second = envelope (1, 0, program);
    typeInto (second->getTimeDial (1), "0.01");

    EXPECT_EQ ((double) second->getTree()["att2time"], 3.0);
    EXPECT_EQ (textOf (second->getTimeDial (1)), "0s");
    EXPECT_EQ (hex (emitted (*second)).substring (15, 17), "03");

    EnvDisplay expected (745, 170, 0.5f, 100, 60.0f, 7, 5);
    expected.setSegmentTime (1, 0.0f);
    EXPECT_EQ (second->getDisplay().getPointX(), expected.getPointX());
}

TEST_F (EnvTest, NaturalModeHidesTheAmplitudeEnvelopesSegments)
{
    protocolReady = true;
    auto amplitude = envelope (0, 0, program);
    auto& mode = amplitude->getControls().combo ("envcflags")->getCombo();
    auto* modeBox = amplitude->getControls().combo ("envcflags");

    const auto visibleChildren = [&]
    {
        std::vector<juce::Component*> visible;

        for (auto* child : amplitude->getChildren())
            if (child->isVisible())
                visible.push_back (child);

        return visible;
    };

    const auto everything = visibleChildren();
    EXPECT_EQ (everything.size(), 21u); // title, 3 combos, 2 labels, 14 dials, the drawing
    EXPECT_FALSE (amplitude->getLevelDial (6).getDial().isVisible());
    EXPECT_TRUE (amplitude->getLevelDial (6).getCaption().isVisible());

    mode.chooseItem (2);
    const auto natural = visibleChildren();
    ASSERT_EQ (natural.size(), 2u);
    EXPECT_EQ (natural[1], modeBox);

    mode.chooseItem (1);
    EXPECT_EQ (visibleChildren(), everything);
    EXPECT_FALSE (amplitude->getLevelDial (6).getDial().isVisible());

    // The other envelopes build a mode combo box but never show it.
    auto third = envelope (2, 0, program);
    EXPECT_EQ (third->getControls().combo ("envcflags")->getParentComponent(), nullptr);
    EXPECT_TRUE (third->getLevelDial (6).getDial().isVisible());
}

TEST_F (EnvTest, ControlsSitWhereTheLayoutPutsThem)
{
    auto env = envelope (0, 0, program);
    const auto& controls = env->getControls();

    EXPECT_EQ (env->getBounds(), juce::Rectangle<int> (0, 0, 1410, 190));
    EXPECT_EQ (controls.get ("looptype")->getBounds(), juce::Rectangle<int> (10, 20, 150, 40));
    EXPECT_EQ (controls.get ("loops")->getBounds(), juce::Rectangle<int> (10, 60, 150, 40));
    EXPECT_EQ (controls.get ("envcflags")->getBounds(), juce::Rectangle<int> (10, 100, 150, 40));
    EXPECT_EQ (env->getDisplay().getBounds(), juce::Rectangle<int> (660, 20, 745, 170));

    const int x[] { 195, 260, 325, 390, 455, 520, 585 };

    for (int s = 0; s < Env::numSegments; ++s)
    {
        EXPECT_EQ (env->getTimeDial (s).getBounds(), juce::Rectangle<int> (x[s], 10, 75, 85)) << s;
        EXPECT_EQ (env->getLevelDial (s).getBounds(), juce::Rectangle<int> (x[s], 95, 75, 95)) << s;
    }

    std::vector<juce::Rectangle<int>> labels;

    for (auto* child : env->getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            labels.push_back (label->getBounds());

    EXPECT_EQ (labels, (std::vector<juce::Rectangle<int>> { { 160, 35, 40, 20 }, { 160, 130, 40, 20 } }));
}
