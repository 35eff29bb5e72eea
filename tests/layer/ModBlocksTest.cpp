#include "ModBlockTestSupport.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "layer/ASR.h"
#include "layer/FUN.h"
#include "layer/LFO.h"

#include <functional>
#include <map>
#include <memory>

using namespace ModBlockImages;

namespace
{
class ModBlocksTest : public ProtocolTest
{
};

using BlockMaker = std::function<std::unique_ptr<ModBlock>()>;

BlockMaker asrOf (const char* modelType, int index, int layer)
{
    return [=]
    { return std::make_unique<ASR> (modelType, index, layer); };
}

BlockMaker funOf (const char* modelType, int index, int layer)
{
    return [=]
    { return std::make_unique<FUN> (modelType, index, layer); };
}

BlockMaker lfoOf (const char* modelType, int index, int layer)
{
    return [=]
    { return std::make_unique<LFO> (modelType, index, layer); };
}
} // namespace

TEST_F (ModBlocksTest, EachVariantReadsItsBytesQuietlyAndWritesThemBack)
{
    struct Case
    {
        const char* name;
        BlockMaker make;
        ImageBuilder image;
        std::map<juce::String, int> stored;
    };

    const std::vector<Case> cases {
        { "ASR", asrOf ("", 0, 0), asr ({ 5, 1, 2, 3, 4, 5 }), { { "tag", 5 }, { "trigger", 1 }, { "mode", 2 }, { "delay", 3 }, { "attack", 4 }, { "release", 5 } } },
        { "GASR", asrOf ("g", 1, 4), asr ({ 0xFF, 128, 1, 249, 0x80, 255 }), { { "tag", 255 }, { "trigger", 128 }, { "mode", 1 }, { "delay", 249 }, { "attack", 128 }, { "release", 255 } } },
        { "FUN", funOf ("", 2, 1), fun ({ 7, 70, 128, 255 }), { { "tag", 7 }, { "function", 70 }, { "inputa", 128 }, { "inputb", 255 } } },
        { "GFUN", funOf ("g", 3, 2), fun ({ 0x80, 1, 2, 3 }), { { "tag", 128 }, { "function", 1 }, { "inputa", 2 }, { "inputb", 3 } } },
        { "LFO", lfoOf ("", 1, 31), lfo ({ 9, 255, 0, 184, 3, 58 }), { { "tag", 9 }, { "ratecontrol", 255 }, { "minrate", 0 }, { "maxrate", 184 }, { "phase", 3 }, { "shape", 58 } } },
        { "GLFO", lfoOf ("g", 1, 0), lfo ({ 0, 1, 188, 185, 0, 0x80 }), { { "tag", 0 }, { "ratecontrol", 1 }, { "minrate", 188 }, { "maxrate", 185 }, { "phase", 0 }, { "shape", 128 } } },
    };

    for (const auto& c : cases)
    {
        log->clear();
        auto block = c.make();
        EXPECT_EQ (block->getTree().getNumProperties(), 0) << c.name << ": building writes nothing";
        EXPECT_EQ (parseAsReceived (*block, c.image.get()), c.image.size()) << c.name;
        EXPECT_TRUE (log->messages.empty()) << c.name;

        for (const auto& [key, value] : c.stored)
            EXPECT_TRUE (block->getTree()[juce::Identifier (key)].equalsWithSameType (value)) << c.name << " " << key;

        const auto shown = propertiesOf (block->getTree());
        pumpMessages();
        EXPECT_TRUE (sameValuesAndTypes (shown, propertiesOf (block->getTree()))) << c.name;
        EXPECT_EQ (hex (emitted (*block)), hex (c.image.get())) << c.name;
    }
}

TEST_F (ModBlocksTest, ABlockNeverReadWritesZeros)
{
    EXPECT_EQ (hex (emitted (*asrOf ("", 0, 0)())), "00 00 00 00 00 00");
    EXPECT_EQ (hex (emitted (*funOf ("g", 1, 0)())), "00 00 00 00");
    EXPECT_EQ (hex (emitted (*lfoOf ("", 1, 0)())), "00 00 00 00 00 00");
}

TEST_F (ModBlocksTest, TheModelTypeGAloneMakesTheProgramLevelVariant)
{
    struct Case
    {
        BlockMaker make;
        const char* title;
        bool programLevel;
        const char* sourceKey;
        size_t sources;
    };

    const std::vector<Case> cases {
        { lfoOf ("", 0, 0), "LFO 1", false, "ratecontrol", layerControlSourceLabels.size() },
        { lfoOf ("g", 1, 0), "GLFO 2", true, "ratecontrol", globalControlSourceLabels.size() },
        { funOf ("g", 3, 0), "GFUN 4", true, "inputa", globalFunInputLabels.size() },
        { funOf ("gg", 0, 0), "FUN 1", false, "inputb", layerFunInputLabels.size() },
        { asrOf ("G", 1, 0), "ASR 2", false, "trigger", layerControlSourceLabels.size() },
        { asrOf ("g", 1, 0), "GASR 2", true, "trigger", globalControlSourceLabels.size() },
    };

    for (const auto& c : cases)
    {
        const auto block = c.make();
        EXPECT_EQ (block->getTitle().getTitleText(), c.title);
        EXPECT_EQ (block->isProgramLevel(), c.programLevel) << c.title;
        EXPECT_EQ ((size_t) block->getControls().combo (c.sourceKey)->getCombo().getNumItems(), c.sources) << c.title;
    }
}

TEST_F (ModBlocksTest, ControlsShowTheStoredValues)
{
    struct Case
    {
        BlockMaker make;
        const char* key;
        int value;
        juce::String shown;
    };

    const auto sourceName = [] (const std::vector<juce::String>& labels, const std::vector<int>& ids, int source)
    {
        return labels[(size_t) std::distance (ids.begin(), std::find (ids.begin(), ids.end(), source))];
    };

    // Times below 4 read as the first entry.
    const std::vector<Case> cases {
        { asrOf ("", 0, 0), "delay", 3, "0s" },
        { asrOf ("", 0, 0), "release", 4, envTimeLabels[4] + "s" },
        { asrOf ("", 0, 0), "attack", 249, envTimeLabels[249] + "s" },
        { asrOf ("", 0, 0), "mode", 2, "Rpt" },
        { asrOf ("g", 1, 0), "trigger", 255, sourceName (globalControlSourceLabels, globalControlSourceIds, 255) },
        { funOf ("", 0, 0), "function", 70, "a*(1-b)" },
        { funOf ("g", 3, 0), "inputa", 128, "-ON" },
        { lfoOf ("", 0, 0), "maxrate", 184, "24.0Hz" },
        { lfoOf ("", 0, 0), "minrate", 0, "0.00Hz" },
        { lfoOf ("", 0, 0), "shape", 58, "12 Step" },
        { lfoOf ("", 0, 0), "phase", 3, "270 Degrees" },
    };

    for (const auto& c : cases)
    {
        auto block = c.make();
        block->getTree().setProperty (c.key, c.value, nullptr);

        const auto& controls = block->getControls();
        const auto text = controls.dial (c.key) != nullptr ? textOf (controls.dial (c.key)->getDial())
                                                           : controls.combo (c.key)->getCombo().getText();
        EXPECT_EQ (text, c.shown) << c.key << " " << c.value;
    }
}

TEST_F (ModBlocksTest, AUsersEditSendsOneLiveEditAtTheVariantsAddress)
{
    struct Case
    {
        const char* name;
        BlockMaker make;
        std::function<void (ModBlock&)> edit;
        const char* sent;
    };

    const auto choose = [] (const char* key, int id)
    { return [=] (ModBlock& b)
      { b.getControls().combo (key)->getCombo().chooseItem (id); }; };
    const auto type = [] (const char* key, juce::String text)
    { return [=] (ModBlock& b)
      { typeInto (b.getControls().dial (key)->getDial(), text); }; };

    const std::vector<Case> cases {
        { "GFUN 4 of layer 2, input b", funOf ("g", 3, 2), choose ("inputb", itemIdOf (globalFunInputIds, 1)), "B0 6E 01 B0 6F 02 B0 70 03 B0 71 01 B0 72 02 B0 76 40 B0 77 01" },
        { "GFUN 2 of layer 2, input b", funOf ("g", 1, 2), choose ("inputb", itemIdOf (globalFunInputIds, 1)), "B0 6E 01 B0 6F 02 B0 70 03 B0 71 00 B0 72 02 B0 76 40 B0 77 01" },
        { "FUN 3 of layer 1, function", funOf ("", 2, 1), choose ("function", itemIdOf (funFunctionIds, 70)), "B0 6E 02 B0 6F 01 B0 70 04 B0 71 02 B0 72 00 B0 76 40 B0 77 46" },
        { "ASR 2 of layer 0, attack", asrOf ("", 1, 0), type ("attack", envTimeLabels[10]), "B0 6E 02 B0 6F 00 B0 70 03 B0 71 01 B0 72 03 B0 76 40 B0 77 0A" },
        { "GASR 2 of layer 5, trigger", asrOf ("g", 1, 5), choose ("trigger", itemIdOf (globalControlSourceIds, 1)), "B0 6E 01 B0 6F 05 B0 70 02 B0 71 00 B0 72 00 B0 76 40 B0 77 01" },
        { "ASR 1 of layer 0, mode", asrOf ("", 0, 0), choose ("mode", 2), "B0 6E 02 B0 6F 00 B0 70 03 B0 71 00 B0 72 01 B0 76 40 B0 77 01" },
        { "LFO 1 of layer 31, max rate", lfoOf ("", 0, 31), type ("maxrate", "24.0"), "B0 6E 02 B0 6F 1F B0 70 05 B0 71 00 B0 72 02 B0 76 41 B0 77 38" },
        { "GLFO 2 of layer 3, shape", lfoOf ("g", 1, 3), choose ("shape", itemIdOf (lfoShapeIds, 58)), "B0 6E 01 B0 6F 03 B0 70 04 B0 71 00 B0 72 04 B0 76 40 B0 77 3A" },
        { "LFO 2 of layer 0, phase", lfoOf ("", 1, 0), choose ("phase", 4), "B0 6E 02 B0 6F 00 B0 70 05 B0 71 01 B0 72 03 B0 76 40 B0 77 03" },
    };

    for (const auto& c : cases)
    {
        for (const auto ready : { true, false })
        {
            resetLiveEditAddress();
            log->clear();
            protocolReady = ready;
            auto block = c.make();
            c.edit (*block);
            pumpMessages();
            EXPECT_EQ (sentHex (*log), ready ? juce::String (c.sent) : juce::String()) << c.name << (ready ? "" : ", protocol not ready");
        }
    }
}

TEST_F (ModBlocksTest, TheAsrDrawsItsTimesAndAHoldPlateau)
{
    ASR block ("", 0, 0);
    EnvDisplay expected (315, 95, 0.0f, 0, 30.0f, 3, 0);
    protocolReady = true;

    typeInto (block.getControls().dial ("attack")->getDial(), envTimeLabels[100]);
    expected.setSegmentTime (1, envTimeLabels[100].getFloatValue());
    EXPECT_EQ (block.getDisplay().getPointX(), expected.getPointX());

    // Unlike its dial, the drawing takes a time below 4 as the seconds it stands for.
    block.getTree().setProperty ("delay", 60, nullptr);
    block.getTree().setProperty ("release", 2, nullptr);
    expected.setSegmentTime (0, envTimeLabels[60].getFloatValue());
    expected.setSegmentTime (2, 0.005f);
    EXPECT_EQ (block.getDisplay().getPointX(), expected.getPointX());

    struct Case
    {
        int mode, sustain;
    };

    for (const auto& c : { Case { 1, 3 }, Case { 0, 0 }, Case { 1, 3 }, Case { 2, 0 } })
    {
        block.getControls().combo ("mode")->getCombo().chooseItem (c.mode + 1);
        expected.setSustainSegment (c.sustain);
        expected.setSegmentTime (0, envTimeLabels[60].getFloatValue());
        EXPECT_EQ (block.getDisplay().getSustainSegment(), c.sustain) << c.mode;
        EXPECT_EQ (block.getDisplay().getPointX(), expected.getPointX()) << c.mode;
    }
}

TEST_F (ModBlocksTest, ControlsSitWhereTheLayoutPutsThem)
{
    struct Case
    {
        BlockMaker make;
        const char* key;
        juce::Rectangle<int> bounds;
    };

    const std::vector<Case> cases {
        { asrOf ("", 0, 0), "trigger", { 10, 20, 150, 40 } },
        { asrOf ("", 0, 0), "mode", { 10, 60, 150, 40 } },
        { asrOf ("", 0, 0), "delay", { 160, 20, 75, 95 } },
        { asrOf ("", 0, 0), "attack", { 235, 20, 75, 95 } },
        { asrOf ("", 0, 0), "release", { 310, 20, 75, 95 } },
        { funOf ("", 0, 0), "inputa", { 10, 20, 150, 40 } },
        { funOf ("", 0, 0), "inputb", { 10, 60, 150, 40 } },
        { funOf ("", 0, 0), "function", { 10, 100, 150, 40 } },
        { lfoOf ("", 0, 0), "ratecontrol", { 10, 20, 150, 40 } },
        { lfoOf ("", 0, 0), "shape", { 10, 60, 150, 40 } },
        { lfoOf ("", 0, 0), "phase", { 10, 100, 150, 40 } },
        { lfoOf ("", 0, 0), "minrate", { 160, 20, 75, 95 } },
        // Past the block's width of 300: its right 10 pixels are cut off.
        { lfoOf ("", 0, 0), "maxrate", { 235, 20, 75, 95 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.make()->getControls().get (c.key)->getBounds(), c.bounds) << c.key;

    ASR asrBlock ("", 0, 0);
    EXPECT_EQ (asrBlock.getBounds(), juce::Rectangle<int> (0, 0, 705, 115));
    EXPECT_EQ (asrBlock.getDisplay().getBounds(), juce::Rectangle<int> (385, 20, 315, 95));
    EXPECT_EQ (asrBlock.getTitle().getBounds(), juce::Rectangle<int> (10, 0, 705, 20));
    EXPECT_EQ (FUN ("", 0, 0).getBounds(), juce::Rectangle<int> (0, 0, 160, 150));
    EXPECT_EQ (LFO ("", 0, 0).getBounds(), juce::Rectangle<int> (0, 0, 300, 150));
}
