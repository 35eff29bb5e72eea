#include "ProgramTestSupport.h"

#include "protocol/RequestQueue.h"

#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3Layer.h"
#include "layer/LayerKeys.h"

namespace
{
FmImage fmData (int algorithm)
{
    FmImage fm;
    fm.header["fmhalgorithm"] = algorithm;
    fm.header["fmhfeedback"] = algorithm + 1;
    fm.operators[7].fields["fmoperoplevel"] = algorithm * 3;
    return fm;
}

WholeProgram version (int major, int minor)
{
    WholeProgram p;
    p.versionMajor = major;
    p.versionMinor = minor;
    return p;
}

WholeProgram withLayers (WholeProgram p, std::vector<LayerImage> layers, std::vector<FmImage> fm = {})
{
    p.layers = std::move (layers);
    p.fm = std::move (fm);
    return p;
}

struct RoundTrip
{
    const char* name;
    WholeProgram image;
};

std::vector<RoundTrip> roundTrips()
{
    std::vector<RoundTrip> cases;

    auto keywords19 = version (4, 5);
    keywords19.common.keywords = ProgramImages::textBytes ("nineteen keywords!", 19);
    cases.push_back ({ "4.5, 1 layer, 19 keyword bytes", keywords19 });

    cases.push_back ({ "4.6, 1 layer", version (4, 6) });
    cases.push_back ({ "4.6, 3 layers, layers 0 and 2 FM", withLayers (version (4, 6), { fmLayer(), LayerImage(), fmLayer() }, { fmData (3), fmData (9) }) });

    std::vector<LayerImage> all (32);

    for (const auto i : { 3, 9, 17, 31 })
        all[static_cast<std::size_t> (i)] = fmLayer();

    cases.push_back ({ "4.6, 32 layers, four FM", withLayers (version (4, 6), all, { fmData (1), fmData (2), fmData (4), fmData (5) }) });

    auto keywords8 = version (4, 5);
    keywords8.common.keywords = ProgramImages::textBytes ("eight kw", 8);
    cases.push_back ({ "8 keyword bytes", keywords8 });

    cases.push_back ({ "5.6", version (5, 6) });

    auto organ45 = version (4, 5);
    organ45.organ = true;
    organ45.kb3.toneleak = 100;
    cases.push_back ({ "KB3 at 4.5", organ45 });

    auto organ46 = withLayers (version (4, 6), { fmLayer() }, { fmData (7) });
    organ46.organ = true;
    cases.push_back ({ "KB3 at 4.6, an FM organ layer", organ46 });

    auto sequencers = version (4, 6);
    sequencers.arp.note.steps = { 60, 62, 64, 65 };
    sequencers.arp.vel.steps = { 100, 90 };
    sequencers.ccSeq.stepsPerRow = 16;
    cases.push_back ({ "Arp version 0 with steps, CCSeq with 16 steps", sequencers });

    cases.push_back ({ "no layers", withLayers (version (4, 5), {}) });

    auto over32 = withLayers (version (4, 5), std::vector<LayerImage> (32));
    over32.layerCount = 40;
    cases.push_back ({ "a layer count of 40 over 32 layer images", over32 });

    return cases;
}
} // namespace

TEST_F (ProgramTest, ImagesComeBackByteForByte)
{
    for (const auto& c : roundTrips())
    {
        SCOPED_TRACE (c.name);
        const auto bytes = c.image.bytes();

        EXPECT_EQ (receive (bytes), static_cast<int> (bytes.size()));
        EXPECT_EQ (hex (emitted()), hex (bytes));

        // What the controls post while the Program is shown changes nothing.
        deliverPostedMessages();
        EXPECT_EQ (hex (emitted()), hex (bytes));
    }
}

TEST_F (ProgramTest, ThePartsOfAnImageReachTheirLayers)
{
    const auto image = withLayers (version (4, 6), { fmLayer(), LayerImage(), fmLayer() }, { fmData (3), fmData (9) });
    const auto built = image.build();
    receive (image);

    EXPECT_EQ (built.offsetOf ("fm1.fmhtag") - built.offsetOf ("fm0.fmhtag"), 1216);
    ASSERT_NE (layer (0).getFm(), nullptr);
    ASSERT_NE (layer (2).getFm(), nullptr);
    EXPECT_EQ (layer (1).getFm(), nullptr);
    EXPECT_EQ (layer (0).getFm()->getTree()["fmhalgorithm"], juce::var (3));
    EXPECT_EQ (layer (2).getFm()->getTree()["fmhalgorithm"], juce::var (9));
    EXPECT_EQ (layer (3).getTree()[LayerKeys::lyrtail], juce::var (image.tail));
    EXPECT_EQ (program->getObjectTree()[ProgramKeys::numlayers], juce::var (3));
}

TEST_F (ProgramTest, TheProgramLevelBlocksGoIntoEveryLayerInUse)
{
    auto image = withLayers (version (4, 5), std::vector<LayerImage> (3));
    image.programBlocks.lfo1 = { 1, 2, 3, 4, 5, 6 };
    image.programBlocks.fun3 = { 7, 8, 9, 10 };
    receive (image);

    for (int i = 0; i < 3; ++i)
    {
        std::vector<juce::uint8> out;
        layer (i).emitProgramBlocks (out);
        EXPECT_EQ (hex (out), hex (image.programBlocks.build().get())) << i;
    }
}

TEST_F (ProgramTest, AnOrganProgramKeepsItsLayerInTheOrganSection)
{
    auto image = withLayers (version (4, 6), { fmLayer() }, { fmData (7) });
    image.organ = true;
    image.tail = 0x33;
    receive (image);

    auto& organLayer = program->getKb3().getOrganLayer();
    ASSERT_NE (organLayer.getFm(), nullptr);
    EXPECT_EQ (organLayer.getFm()->getTree()["fmhalgorithm"], juce::var (7));
    EXPECT_EQ (organLayer.getTree()[LayerKeys::lyrtail], juce::var (0x33));

    // The layers of an earlier Program are not the organ's.
    EXPECT_EQ (layer (0).getFm(), nullptr);
    EXPECT_EQ (hex (emitted()), hex (image.bytes()));
}

TEST_F (ProgramTest, TheLayerCountIsTheProgBlocksLayerByte)
{
    struct Case
    {
        const char* name;
        int keywordBytes;
        int layerByte;
        int layerImages;
        int expected;
    };

    const Case cases[] {
        { "19 keyword bytes", 19, 2, 2, 2 },
        { "5 keyword bytes", 5, 3, 3, 3 },
        { "no keywords", 0, 1, 1, 1 },
        { "above 32", 5, 200, 32, 32 },
        { "none", 5, 0, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto image = withLayers (version (4, 5), std::vector<LayerImage> (static_cast<std::size_t> (c.layerImages)));
        image.common.keywords = ProgramImages::textBytes ("keywords of a program", static_cast<std::size_t> (c.keywordBytes));
        image.layerCount = c.layerByte;
        const auto bytes = image.bytes();

        receive (bytes);
        EXPECT_EQ (program->getObjectTree()[ProgramKeys::numlayers], juce::var (c.expected));
        EXPECT_EQ (program->getCommon().getProg().getTree()["numlayers"], juce::var (c.layerByte));
        EXPECT_EQ (hex (emitted()), hex (bytes));
    }
}

TEST_F (ProgramTest, WithoutLayersTheProgramBlocksStillReachTheFirstLayer)
{
    auto image = withLayers (version (4, 5), {});
    image.programBlocks.lfo1 = { 1, 2, 3, 4, 5, 6 };
    receive (image);

    std::vector<juce::uint8> out;
    layer (0).emitProgramBlocks (out);
    EXPECT_EQ (hex (out), hex (image.programBlocks.build().get()));
}

TEST_F (ProgramTest, ProgramsInTurnEachComeBackAsTheyCame)
{
    auto a = withLayers (version (4, 6), { fmLayer(), LayerImage(), LayerImage() }, { fmData (2) });
    a.common.values["category"] = 3;
    auto b = version (4, 5);
    b.organ = true;
    b.common.keywords = ProgramImages::textBytes ("other", 12);

    for (const auto* image : { &a, &b, &a })
    {
        receive (*image);
        deliverPostedMessages();
        EXPECT_EQ (hex (emitted()), hex (image->bytes()));
    }
}

TEST_F (ProgramTest, EveryPrefixOfAnImageParses)
{
    const auto bytes = withLayers (version (4, 6), { fmLayer(), LayerImage(), fmLayer() }, { fmData (3), fmData (9) }).bytes();

    for (std::size_t length = 0; length <= bytes.size(); length += 13)
    {
        SCOPED_TRACE (length);
        receive ({ bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t> (length) });

        // Whatever is missing reads as 0, and what that gives is an image like any other.
        const auto once = emitted();
        receive (once);
        EXPECT_EQ (hex (emitted()), hex (once));
        clearRequestQueue();
    }
}

TEST_F (ProgramTest, ANewProgramsImageReadsBackAsItself)
{
    const auto image = emitted();

    program = std::make_unique<Program>();
    program->broughtToFront();
    EXPECT_EQ (receive (image), static_cast<int> (image.size()));

    // The layer it carries is the one its layer byte counts.
    EXPECT_EQ (program->getCommon().getProg().getTree()["numlayers"], juce::var (1));
    EXPECT_EQ (program->getObjectTree()[ProgramKeys::numlayers], juce::var (1));
    EXPECT_EQ (hex (emitted()), hex (image));
}
