#include "ProgramTestSupport.h"

#include "constants/ProgramKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Layer.h"
#include "kb3/KB3Main.h"
#include "kb3/KB3Mod.h"
#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
// The trees a shown Program's controls are bound to.
std::vector<juce::ValueTree> treesOf (Program& program)
{
    std::vector<juce::ValueTree> trees { program.getObjectTree(), program.getCommon().getTree(), program.getParameters().getTree() };

    for (int slot = 0; slot < ProgCommon::numFxSlots; ++slot)
        trees.push_back (program.getCommon().getFxSlot (slot).getTree());

    auto& kb3 = program.getKb3();

    for (auto* block : std::initializer_list<TableBlock*> { &kb3.getMainPage(), &kb3.getEpkPage(), &kb3.getModPage() })
        trees.push_back (block->getTree());

    std::vector<Layer*> layers { &kb3.getOrganLayer() };

    for (int i = 0; i < 3; ++i)
        layers.push_back (&program.getLayer (i));

    for (auto* layer : layers)
    {
        trees.push_back (layer->getTree());
        trees.push_back (layer->getCseg().getTree());
        trees.push_back (layer->getEnvelopeControl().getTree());
        trees.push_back (layer->getProgramLfo().getTree());
        trees.push_back (layer->getProgramAsr().getTree());

        for (int i = 0; i < 5; ++i)
            trees.push_back (layer->getSegment (i).getTree());

        for (int i = 0; i < 3; ++i)
        {
            trees.push_back (layer->getEnvelope (i).getTree());
            trees.push_back (layer->getFxSlot (3 + i).getTree());
        }

        for (int i = 0; i < 2; ++i)
            trees.push_back (layer->getLfo (i).getTree());
    }

    return trees;
}

std::vector<juce::ValueTree> copiesOf (const std::vector<juce::ValueTree>& trees)
{
    std::vector<juce::ValueTree> copies;

    for (const auto& tree : trees)
        copies.push_back (tree.createCopy());

    return copies;
}

// Equal properties of equal types: a control that wrote back a value it was shown shows.
::testing::AssertionResult sameProperties (const juce::ValueTree& a, const juce::ValueTree& b)
{
    if (a.getNumProperties() != b.getNumProperties())
        return ::testing::AssertionFailure() << a.getNumProperties() << " properties, then " << b.getNumProperties();

    for (int i = 0; i < a.getNumProperties(); ++i)
    {
        const auto key = a.getPropertyName (i);

        if (! a[key].equalsWithSameType (b[key]))
            return ::testing::AssertionFailure() << key.toString() << ": " << a[key].toString() << ", then " << b[key].toString();
    }

    return ::testing::AssertionSuccess();
}

WholeProgram busyProgram()
{
    WholeProgram image;
    image.versionMinor = 6;
    image.layers = { fmLayer(), LayerImage(), LayerImage() };
    image.layers[1].cseg.keymap1 = 12;
    image.layers[2].cseg.algorithm = 28;
    image.fm = { FmImage() };
    image.fx[0].chain = 3;
    image.fx[1].chain = 7;
    image.common.values["songid"] = 40;
    image.common2["intonationmap"] = 2;
    image.common2["tuningmap"] = 4;
    image.prog["bendrange"] = 5;
    image.flags = 0x07;
    return image;
}

WholeProgram organProgram()
{
    WholeProgram image;
    image.organ = true;
    image.kb3.percmode = 1;
    image.kb3.percfast = 1;
    image.kb3.toneleak = 30;
    image.kb3.volume = 0xF0;
    return image;
}
} // namespace

class ProgramReceiveTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        program->getObjectTree().setProperty (ObjectKeys::number, 300, nullptr);
        settle();
    }

    // Everything that is not System Exclusive, and whether every System Exclusive message
    // was a request.
    bool sentOnlyRequests() const
    {
        for (const auto& message : sentSysEx())
        {
            int adjust = 0;
            const auto recognised = recogniseObjectMessage (message.data(), static_cast<int> (message.size()), adjust);

            if (! recognised.has_value() || (recognised->command != SysExCommand::InfoRequest && recognised->command != SysExCommand::DataRequest))
                return false;
        }

        return true;
    }
};

TEST_F (ProgramReceiveTest, ReceivingSelectsTheProgramAndAsksOnlyForWhatItNames)
{
    for (const auto& image : { busyProgram(), organProgram(), busyProgram() })
    {
        log->clear();
        receive (image);

        ASSERT_FALSE (requestsMade().empty());

        // The replies: the instrument has none of it.
        while (awaitedRequest() != nullptr)
            deliver (receiver, Replies::dnak());

        const auto trees = treesOf (*program);
        const auto beforeTheLoop = copiesOf (trees);
        deliverPostedMessages();

        EXPECT_EQ (log->channelMessages(), (ChannelMessages { { 0xB0, 0x20, 0x02 }, { 0xC0, 0x2C } }));
        EXPECT_TRUE (sentOnlyRequests());

        for (std::size_t i = 0; i < trees.size(); ++i)
            EXPECT_TRUE (sameProperties (beforeTheLoop[i], trees[i])) << "tree " << i;

        EXPECT_EQ (hex (emitted()), hex (image.bytes()));
    }
}

TEST_F (ProgramReceiveTest, WithoutAnOutputAProgramIsShownAndNothingIsSent)
{
    midiOutput.reset();
    auto image = busyProgram();
    receive (image);
    deliverPostedMessages();

    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (program->getPage().getVersionLabel().getText(), "4.6");
    EXPECT_EQ (hex (emitted()), hex (image.bytes()));
}
