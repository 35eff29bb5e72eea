#include "KB3TestSupport.h"

#include "constants/ProgramKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Keys.h"
#include "kb3/KB3Layer.h"
#include "kb3/KB3Main.h"
#include "kb3/KB3Mod.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"

#include <memory>

namespace
{
// Counts every property change of the trees an organ block spreads over.
struct ChangeCounters
{
    explicit ChangeCounters (KB3& kb3, juce::ValueTree& program)
        : own (kb3.getTree()), main (kb3.getMainPage().getTree()), epk (kb3.getEpkPage().getTree()), programTree (program)
    {
    }

    int total() const { return own.changes + main.changes + epk.changes + programTree.changes; }

    PropertyChangeCounter own, main, epk, programTree;
};

class KB3SectionTest : public KB3Test
{
protected:
    juce::ValueTree program { "model" };
    std::unique_ptr<KB3> kb3 = std::make_unique<KB3> (&program);

    juce::ValueTree& epkTree() { return kb3->getEpkPage().getTree(); }
    juce::ValueTree& mainTree() { return kb3->getMainPage().getTree(); }
    juce::ValueTree& layerTree() { return kb3->getOrganLayer().getTree(); }

    // Parses as the Program does, with the protocol not ready; returns the position after it.
    int receive (const std::vector<juce::uint8>& image)
    {
        const juce::ScopedValueSetter<bool> parsing (protocolReady, false);
        int pos = 0;
        kb3->parseMyObject (ImageView (image), pos);
        return pos;
    }

    std::vector<juce::uint8> emitted()
    {
        std::vector<juce::uint8> out;
        kb3->emitMyObject (out);
        return out;
    }
};

KB3BlockImage organProgram()
{
    KB3BlockImage b;
    b.tag = 0x4B;
    b.version = 3;
    b.nwheels = 91;
    b.nopreamp = 0x01;
    b.keynoise = 0xFF;
    b.toneleak = 40;
    b.resmap = 1;
    b.bartones = { 0, 1, 2, 3, 4, 5, 6, 7, -12 };
    b.volmap = 2;
    b.volume = -6;
    b.balance = -10;
    b.bass_g = -120;
    b.bass_f = 57;
    b.treb_q = 64;
    b.noizdecay = 255;
    b.percmode = 1;
    b.percharm = 1;
    b.percfast = 1;
    b.percloud = 1;
    b.percbarl = 4;
    b.perclcomp = { -5, 0, 5, 120 };
    b.leakmode = 1;
    b.chorusctl = -3;
    b.drawbars = { 127, 100, 0, 64, 0, 0, 0, 0, 255 };
    b.lotune = -120;
    b.kb3 = { 1, 2, 3, 4 };
    return b;
}
} // namespace

TEST_F (KB3SectionTest, AReceivedBlockIsShownQuietlyAndWrittenBackByteForByte)
{
    const auto image = organProgram().build();
    ChangeCounters counters (*kb3, program);

    EXPECT_EQ (receive (image.get()), 92);
    EXPECT_TRUE (log->messages.empty()) << "no live edit and no percussion switch: " << sentHex (*log);

    const auto check = [&] (const char* when)
    {
        EXPECT_EQ (program[ProgramKeys::nopreamp], juce::var (0)) << when;
        EXPECT_EQ (program[ProgramKeys::volume], juce::var (-6)) << when;
        EXPECT_EQ (program[ProgramKeys::toneleak], juce::var (40)) << when;
        EXPECT_EQ (program[ProgramKeys::leakmode], juce::var (1)) << when;
        EXPECT_EQ (kb3->getTree()["chorusctl"], juce::var (-3)) << when;
        EXPECT_EQ (textOf (kb3->getMainPage().getDrawbar (1)), "100") << when;
        EXPECT_EQ (textOf (kb3->getMainPage().getTuneDial (8).getDial()), "-12") << when;
        EXPECT_EQ (kb3->getEpkPage().getFrequencyReadout (0).getText(), "440 Hz") << when;
        EXPECT_TRUE (kb3->getEpkPage().getControls().toggle (KB3Keys::percmode)->getToggleState()) << when;
        EXPECT_TRUE (kb3->getEpkPage().getControls().toggle (KB3Keys::keynoise)->getToggleState()) << when;
        EXPECT_EQ (hex (emitted()), hex (image.get())) << when;
    };

    check ("at once");
    const auto changes = counters.total();
    pumpMessages();
    check ("after the loop ran");
    EXPECT_EQ (counters.total(), changes) << "showing wrote nothing back";
    EXPECT_TRUE (log->messages.empty());

    // The same Program again changes nothing, so nothing runs and nothing is sent, even ready.
    protocolReady = true;
    int pos = 0;
    kb3->parseMyObject (ImageView (image.get()), pos);
    EXPECT_EQ (pos, 92);
    EXPECT_EQ (counters.total(), changes);
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (KB3SectionTest, EveryProgramCarriesTheBlockOrganProgramOrNot)
{
    const auto image = organProgram().build();

    for (const int organ : { 0, 1 })
    {
        program.setProperty (ProgramKeys::kb3, organ, nullptr);
        ImageBuilder within;
        within.fill ("before", 3, 0x77).append ("kb3", organProgram().build()).fill ("layers", 2, 0x66);
        int pos = 3;
        kb3->parseMyObject (ImageView (within.get()), pos);
        EXPECT_EQ (pos, 95) << organ;
        EXPECT_EQ (hex (emitted()), hex (image.get())) << organ;
    }
}

TEST_F (KB3SectionTest, AUsersSwitchOfStepsWritesWhatTheSlidersShow)
{
    KB3BlockImage block;
    block.drawbars[3] = 100;
    receive (block.build().get());
    const auto at = (size_t) block.build().offsetOf ("drawbars3");

    choose (*kb3->getMainPage().getControls().combo (KB3Keys::barquant), 1);
    EXPECT_EQ (textOf (kb3->getMainPage().getDrawbar (3)), "6");
    EXPECT_EQ (emitted()[at], 0x60);
    EXPECT_EQ (emitted()[(size_t) block.build().offsetOf ("barquant")], 0xFF);

    choose (*kb3->getMainPage().getControls().combo (KB3Keys::barquant), 0);
    EXPECT_EQ (textOf (kb3->getMainPage().getDrawbar (3)), "96");
    EXPECT_EQ (emitted()[at], 96);
}

TEST_F (KB3SectionTest, TheLongestNoiseDecayIsWrittenAsTheLongest)
{
    typeInto (kb3->getEpkPage().getControls().dial (KB3Keys::noizdecay)->getDial(), "1.285");
    EXPECT_EQ (emitted()[(size_t) KB3BlockImage().build().offsetOf ("noizdecay")], 0xFF);
}

TEST_F (KB3SectionTest, ReceivedPercussionSwitchesAreNotSentButAUsersAre)
{
    protocolReady = false;
    KB3BlockImage block;
    block.percmode = 1;
    block.percloud = 1;
    block.percfast = 1;
    block.percharm = 1;
    receive (block.build().get());
    EXPECT_TRUE (log->messages.empty()) << sentHex (*log);

    receive (KB3BlockImage().build().get());
    EXPECT_TRUE (log->messages.empty()) << sentHex (*log);

    click (*kb3->getEpkPage().getControls().toggle (KB3Keys::percmode));
    EXPECT_EQ (sentHex (*log), "B0 55 7F");
}

TEST_F (KB3SectionTest, TheOrganLayerSendsItsKeymapTransposeAndPitch)
{
    TestObject requester { ObjectType::Program };
    kb3->setRequester (&requester);
    auto& layer = kb3->getOrganLayer();
    EXPECT_EQ (layer.getRequester(), &requester);

    struct Case
    {
        const char* typed;
        const char* sent;
    };

    // Coarse pitch goes out in steps of two semitones, rounded toward 0.
    auto& coarse = layer.getCseg().getPitchDial()->getDial();

    for (const auto& c : { Case { "-3", "B0 6E 02 B0 6F 00 B0 70 0A B0 71 00 B0 72 0F B0 76 3F B0 77 7F" },
                           Case { "127", "B0 6E 02 B0 6F 00 B0 70 0A B0 71 00 B0 72 0F B0 76 40 B0 77 3F" },
                           Case { "-128", "B0 6E 02 B0 6F 00 B0 70 0A B0 71 00 B0 72 0F B0 76 3F B0 77 40" } })
    {
        forgetWhatWasSent();
        typeInto (coarse, c.typed);
        EXPECT_EQ (sentHex (*log), c.sent) << c.typed;
    }

    forgetWhatWasSent();
    typeInto (layer.getControls().dial (LayerKeys::transpose)->getDial(), "-35");
    EXPECT_EQ (sentHex (*log), "B0 6E 02 B0 6F 00 B0 70 0A B0 71 00 B0 72 01 B0 76 40 B0 77 05") << "-35 shown is 5 kept";

    // Keymap 0 still asks for its name, so that the label can say "None".
    layerTree().setProperty (LayerKeys::keymap1, 9, nullptr);
    forgetWhatWasSent();
    layer.setBlockDepName ({ ObjectType::Keymap, 9 }, "Upper");
    typeInto (layer.getControls().dial (LayerKeys::keymap1)->getDial(), "0");
    EXPECT_EQ (sentHex (*log), "B0 6E 02 B0 6F 00 B0 70 0A B0 71 00 B0 72 0A B0 76 40 B0 77 00");
    ASSERT_EQ (sentSysEx().size(), 1u);
    EXPECT_EQ (hex (sentSysEx()[0]), hex (makeInfoRequest (infoRequestHeader(), ObjectType::Keymap, 0)));
    EXPECT_TRUE (layer.awaitsKeymapName (1));
    layer.setBlockDepName ({ ObjectType::Keymap, 0 }, "Not found");
    EXPECT_EQ (layer.getKeymapNameLabel (1).getText(), "None");
    EXPECT_FALSE (layer.awaitsKeymapName (1));

    // Turned on before the first name comes, the label waits for its own number's.
    typeInto (layer.getControls().dial (LayerKeys::keymap1)->getDial(), "9");
    typeInto (layer.getControls().dial (LayerKeys::keymap1)->getDial(), "12");
    layer.setBlockDepName ({ ObjectType::Keymap, 9 }, "Upper");
    EXPECT_EQ (layer.getKeymapNameLabel (1).getText(), "None");
    layer.setBlockDepName ({ ObjectType::Keymap, 12 }, "Tonewheel");
    EXPECT_EQ (layer.getKeymapNameLabel (1).getText(), "Tonewheel");
    EXPECT_FALSE (layer.awaitsKeymapName (1));
}

TEST_F (KB3SectionTest, TheOrganLayerPassesOnItsChainAndSendsNothingElse)
{
    auto& layer = kb3->getOrganLayer();

    layerTree().setProperty ("received", 1, nullptr);
    EXPECT_EQ (program[ProgramKeys::received], juce::var (1));
    layerTree().setProperty ("received", 0, nullptr);
    EXPECT_EQ (program[ProgramKeys::received], juce::var (0));

    forgetWhatWasSent();
    typeInto (layer.getControls().dial (LayerKeys::lowkey)->getDial(), "40");
    layerTree().setProperty (LayerKeys::stereo, 1, nullptr);
    layerTree().setProperty (LayerKeys::timbreshift, 12, nullptr);
    layerTree().setProperty (LayerKeys::stereo, 0, nullptr);
    EXPECT_TRUE (log->messages.empty()) << sentHex (*log);

    // Nor do those changes undo what the main page made of the layer's controls.
    EXPECT_EQ (layer.getControls().dial (LayerKeys::keymap1)->getCaption().getText(), "Upper TW Keymap");
    EXPECT_EQ (layer.getCseg().getPitchDial()->getDial().getMinimum(), -128.0);

    // While the layer is not ready it ignores its tree.
    layer.ready = false;
    layerTree().setProperty ("received", 1, nullptr);
    EXPECT_EQ (program[ProgramKeys::received], juce::var (0));
    layer.ready = true;
}

TEST_F (KB3SectionTest, TheMainPageShowsTheLayersControlsAsItsOwn)
{
    auto& page = kb3->getMainPage();
    auto& layer = kb3->getOrganLayer();
    auto& transpose = *layer.getControls().dial (LayerKeys::transpose);

    struct Adopted
    {
        juce::Component& control;
        const char* caption;
    };

    const Adopted adopted[] {
        { *layer.getControls().dial (LayerKeys::keymap1), "Upper TW Keymap" },
        { transpose, "Upper Xpose" },
        { *layer.getCseg().getPitchDial(), "Coarse" },
        { *layer.getCseg().getControls().dial (CsegKeys::fine), "Fine" },
        { *layer.getCseg().getControls().get (CsegKeys::maxdepth), nullptr },
        { layer.getSegment (0).getDial (HsegKeys::coarse), nullptr },
        { layer.getSegment (0).getCombo (HsegKeys::depthcontrol), nullptr },
        { layer.getKeymapNameLabel (1), nullptr },
    };

    for (const auto& a : adopted)
    {
        EXPECT_EQ (a.control.getParentComponent(), &page) << (a.caption != nullptr ? a.caption : "");
        EXPECT_TRUE (a.control.isVisible());

        if (a.caption != nullptr)
        {
            EXPECT_EQ (dynamic_cast<KLabeledDial&> (a.control).getCaption().getText(), a.caption);
        }
    }

    EXPECT_EQ (transpose.getDial().getMinimum(), -128.0);
    EXPECT_EQ (transpose.getDial().getMaximum(), 127.0);
    layerTree().setProperty (LayerKeys::transpose, 40, nullptr);
    EXPECT_EQ (textOf (transpose.getDial()), "0ST");
    EXPECT_EQ (layerTree()[LayerKeys::transpose], juce::var (40));
}

TEST_F (KB3SectionTest, TheModulationPageSwapsInTheProgramsBlocks)
{
    auto& page = kb3->getModPage();
    auto& layer = kb3->getOrganLayer();

    struct Pair
    {
        juce::Component& layerBlock;
        juce::Component& programBlock;
    };

    const Pair pairs[] {
        { layer.getLfo (1), layer.getProgramLfo() },
        { layer.getAsr (1), layer.getProgramAsr() },
        { layer.getFun (1), layer.getProgramFun (1) },
        { layer.getFun (3), layer.getProgramFun (3) },
    };

    const auto shows = [&] (bool programLevel)
    {
        for (const auto& p : pairs)
        {
            if ((p.layerBlock.getParentComponent() == &page) == programLevel || (p.programBlock.getParentComponent() == &page) != programLevel)
                return false;

            if (p.layerBlock.getPosition() != p.programBlock.getPosition())
                return false;
        }

        return true;
    };

    EXPECT_TRUE (shows (false));
    EXPECT_EQ (layer.getLfo (0).getParentComponent(), &page);
    EXPECT_EQ (layer.getFun (2).getParentComponent(), &page);

    page.getTree().setProperty (KB3Keys::globalflaglayer, 1, nullptr);
    EXPECT_TRUE (shows (true));
    EXPECT_TRUE (layer.getProgramLfo().isVisible());
    const auto children = page.getNumChildComponents();

    page.getTree().setProperty (KB3Keys::globalflaglayer, 2, nullptr);
    EXPECT_TRUE (shows (true));
    EXPECT_EQ (page.getNumChildComponents(), children);

    page.getTree().setProperty (KB3Keys::globalflaglayer, 0, nullptr);
    EXPECT_TRUE (shows (false));
    EXPECT_EQ (page.getNumChildComponents(), children);

    // Other keys and other trees change nothing.
    page.getTree().setProperty (LayerKeys::globalflaglayer.toString() + "x", 1, nullptr);
    layerTree().setProperty (LayerKeys::globalflaglayer, 1, nullptr);
    EXPECT_TRUE (shows (false));
}

TEST_F (KB3SectionTest, ASectionBuiltAndDestroyedTwiceLeavesEveryControlToItsOwner)
{
    for (int round = 0; round < 2; ++round)
    {
        kb3 = std::make_unique<KB3> (&program);
        receive (organProgram().build().get());
        kb3->getModPage().getTree().setProperty (KB3Keys::globalflaglayer, round, nullptr);
        EXPECT_EQ (kb3->getWidth(), 920);
        EXPECT_EQ (kb3->getHeight(), 700);
        EXPECT_EQ (kb3->getNumChildComponents(), 0);
    }

    kb3.reset();
    SUCCEED();
}
