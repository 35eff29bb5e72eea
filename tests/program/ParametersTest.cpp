#include "ProgramBlockTestSupport.h"

#include "layer/ModSourceUpdate.h"
#include "program/Parameters.h"
#include "program/ProgramBlockKeys.h"
#include "protocol/ListValues.h"

using namespace ProgramImages;

namespace
{
class ParametersTest : public ProgramBlockTest
{
};

InfoItem infoItem (juce::int64 destination, const std::string& name, std::vector<juce::uint8> leftover = {})
{
    return { destination, 0x0102, nameRecord (name, leftover), std::nullopt };
}

// Rows of every kind: two items name the same destination, destination 128 the description.
ProgramImages::Parameters listOfEveryKind()
{
    ProgramImages::Parameters block;
    block.items = { infoItem (20, "Cutoff"), infoItem (128, "Warm pad for the choir"), infoItem (20, "Filter"), infoItem (30, "Drive") };
    block.vpsItems = { { 1, 20, 10, 7 }, { 2, 5, 0xFF, 0xFF }, { 3, 6, 0, 1 }, { 4, 7, 0, 1 }, { 5, 8, 0, 1 }, { 1, 99, 0, 1 }, { 1, 128, 0, 1 }, { 1, 30, 0x80, 1 } };
    return block;
}

std::vector<BlockFixture> parametersFixtures()
{
    ProgramImages::Parameters noZero;
    noZero.items = { { 7, -3, textBytes ("abcdef", 6), std::nullopt } };

    ProgramImages::Parameters names;
    names.items = { infoItem (1, "abc", { 0x11, 0x22 }),
                    { 2, 0, nameRecord ("", { 0x41, 0x42 }), std::nullopt },
                    { 3, 0, {}, std::nullopt },
                    { 4, 0, {}, -1 },
                    infoItem (5, "z") };

    ProgramImages::Parameters noneAndController;
    noneAndController.vpsItems = { { 1, 9, 0xFF, 0xFF }, { 3, 200, 0x40, 7 }, { 9, 0, 0x80, 0xFE } };

    ProgramImages::Parameters negativeCounts;
    negativeCounts.pnumitems = -1;
    negativeCounts.vnumitems = -1;

    return { { "empty lists", ProgramImages::parameters() },
             { "every kind of row", ProgramImages::parameters (listOfEveryKind()) },
             { "record without zero", ProgramImages::parameters (noZero) },
             { "name records", ProgramImages::parameters (names) },
             { "None and controller 7", ProgramImages::parameters (noneAndController) },
             { "counts -1", ProgramImages::parameters (negativeCounts) } };
}

std::vector<juce::uint8> parsedAndEmitted (const ProgramImages::Parameters& list, ::Parameters& block)
{
    parse (block, ProgramImages::parameters (list).get());
    return emitted (block);
}

juce::String rowText (::Parameters& block, int row)
{
    return block.getRowLabel (row).getText();
}

// An FX slot's tree as a received chain leaves it: its parameters' ids and names.
juce::ValueTree chainTree (const std::vector<std::pair<int, juce::String>>& parameters)
{
    juce::Array<juce::var> ids, names;

    for (const auto& [id, name] : parameters)
    {
        ids.add (id);
        names.add (name);
    }

    juce::ValueTree tree ("modeltype");
    tree.setProperty ("numparams", static_cast<int> (parameters.size()), nullptr);
    tree.setProperty ("paramid", ids, nullptr);
    tree.setProperty ("paramname", names, nullptr);
    return tree;
}

// Item i's field of the parameter-info list, kept as one list per field.
juce::String nameOf (::Parameters& block, int item)
{
    return ListValues::textAt (block.getTree()["pname"], item);
}

int lengthOf (::Parameters& block, int item)
{
    return ListValues::intAt (block.getTree()["pinnamlen"], item);
}

// The bytes of item i's name record after the name's zero byte.
std::vector<juce::uint8> extraBytesOf (::Parameters& block, int item)
{
    const auto kept = ListValues::entryAt (block.getTree()["extra"], item);
    std::vector<juce::uint8> bytes;

    for (int i = 0; i < ListValues::numBytesOf (kept); ++i)
        bytes.push_back (ListValues::byteAt (kept, i));

    return bytes;
}

// What the user's typing into a label ends in.
void typeInto (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::sendNotificationSync);
}
} // namespace

TEST_F (ParametersTest, EveryFixtureComesBackAsRead)
{
    expectEachFixtureComesBack (factoryOf<::Parameters>(), parametersFixtures());
}

TEST_F (ParametersTest, EveryPrefixParsesSafely)
{
    expectEveryPrefixParsesSafely (factoryOf<::Parameters>(), parametersFixtures());
}

TEST_F (ParametersTest, NameRecordsKeepTheirBytesAfterTheName)
{
    ::Parameters block;
    ProgramImages::Parameters names;
    names.items = { infoItem (1, "abc", { 0x11, 0x22 }), { 2, 0, textBytes ("abcdef", 6), std::nullopt }, { 3, 0, nameRecord ("", { 0x41 }), std::nullopt }, { 4, 0, {}, -1 } };
    const auto image = ProgramImages::parameters (names);
    parse (block, image.get());
    const auto& tree = block.getTree();

    // What follows the zero byte, without it: bytes 4 and 5 of a 6-byte record.
    EXPECT_EQ (nameOf (block, 0), "abc");
    EXPECT_EQ (extraBytesOf (block, 0), (std::vector<juce::uint8> { 0x11, 0x22 }));
    EXPECT_EQ (nameOf (block, 1), "abcdef");
    EXPECT_TRUE (extraBytesOf (block, 1).empty());
    EXPECT_EQ (nameOf (block, 2), "");
    EXPECT_EQ (extraBytesOf (block, 2), std::vector<juce::uint8> { 0x41 });

    // A negative length has no record: the next field follows the length at once.
    EXPECT_EQ (lengthOf (block, 3), -1);
    EXPECT_EQ (tree["vpsversmaj"], juce::var (image.get()[static_cast<std::size_t> (image.offsetOf ("vpsversmaj"))]));
}

TEST_F (ParametersTest, CountsAndLengthsBeyondTheImageAreCutToWhatIsThere)
{
    struct Case
    {
        const char* name;
        ProgramImages::Parameters list;
        int numItems, numVpsItems, lastLength;
    };

    ProgramImages::Parameters manyItems;
    manyItems.items = { infoItem (1, "abc"), infoItem (2, "defgh") };
    manyItems.pnumitems = 32767;

    ProgramImages::Parameters manyVps;
    manyVps.vpsItems = std::vector<VpsItem> (80, { 1, 2, 3, 4 });
    manyVps.vnumitems = 32767;

    ProgramImages::Parameters longName;
    longName.items = { { 1, 0, textBytes ("name", 400), 32767 } };

    ProgramImages::Parameters negativeName;
    negativeName.items = { { 1, 0, {}, -2 } };
    negativeName.vpsItems = { { 1, 2, 3, 4 } };

    for (const auto& c : { Case { "32767 items", manyItems, 2, 0, 6 },
                           Case { "32767 VPS items", manyVps, 0, (300 - 8) / 4, 0 },
                           Case { "name of 32767 bytes", longName, 1, 0, 300 - 12 },
                           Case { "negative name length", negativeName, 1, 1, -2 } })
    {
        SCOPED_TRACE (c.name);
        auto image = ProgramImages::parameters (c.list).get();
        image.resize (juce::jmin<std::size_t> (image.size(), 300));
        ::Parameters block;
        parse (block, image);

        EXPECT_EQ (block.getTree()["pnumitems"], juce::var (c.numItems));
        EXPECT_EQ (block.getTree()["vnumitems"], juce::var (c.numVpsItems));
        if (c.numItems > 0)
        {
            EXPECT_EQ (lengthOf (block, c.numItems - 1), c.lastLength);
        }
        EXPECT_LE (emitted (block).size(), 300u + 8u);
    }
}

TEST_F (ParametersTest, TheRowsShowTheirDestinationsNames)
{
    ::Parameters block;
    parse (block, ProgramImages::parameters (listOfEveryKind()).get());

    // The description's own row names its item too.
    const std::vector<juce::String> expected { "Filter", "AUX1:", "AUX2:", "INS:", "LFX:", "", "Warm pad for the choir", "Drive" };

    for (int row = 0; row < static_cast<int> (expected.size()); ++row)
    {
        SCOPED_TRACE (row);
        EXPECT_EQ (rowText (block, row), expected[static_cast<std::size_t> (row)]);
        EXPECT_TRUE (block.getRowLabel (row).isVisible());

        // The description's row shows its label only.
        EXPECT_EQ (block.getControllerCombo (row).isVisible(), row != 6);
        EXPECT_EQ (block.getValueSlider (row).isVisible(), row != 6);
    }

    EXPECT_FALSE (block.getRowLabel (8).isVisible());
    EXPECT_EQ (block.getDescriptionLabel().getText(), "Warm pad for the choir");

    // The controls: 0xFF is "None", controller 7 the ninth item; a value beyond the
    // slider's range is shown at its end and stays in the tree as read.
    EXPECT_EQ (block.getControllerCombo (0).getCombo().getText(), "MIDI 7");
    EXPECT_EQ (block.getControllerCombo (1).getCombo().getText(), "None");
    EXPECT_EQ (block.getValueSlider (0).getTextFromValue (block.getValueSlider (0).getValue()), "10");
    EXPECT_EQ (block.getValueSlider (1).getTextFromValue (block.getValueSlider (1).getValue()), "None");
    EXPECT_EQ (block.getValueSlider (7).getValue(), 128.0);
    EXPECT_EQ (block.getTree()["vvalue7"], juce::var (-127));

    // A second Program with fewer rows hides the rest.
    ProgramImages::Parameters shorter;
    shorter.vpsItems = { { 4, 7, 0, 1 } };
    parse (block, ProgramImages::parameters (shorter).get());
    EXPECT_EQ (rowText (block, 0), "INS:");
    EXPECT_FALSE (block.getRowLabel (1).isVisible());
    EXPECT_FALSE (block.getControllerCombo (1).isVisible());
    EXPECT_FALSE (block.getValueSlider (1).isVisible());
    EXPECT_EQ (block.getDescriptionLabel().getText(), "");
}

TEST_F (ParametersTest, AListOfMoreThanTheWindowsRowsShowsTheFirstOnesAndKeepsTheRest)
{
    ProgramImages::Parameters list;

    for (int k = 0; k < 130; ++k)
        list.vpsItems.push_back ({ 4, k, k, k });

    ::Parameters block;
    const auto image = ProgramImages::parameters (list).get();
    parse (block, image);
    EXPECT_TRUE (block.getRowLabel (::Parameters::numRows - 1).isVisible());
    EXPECT_EQ (block.getValueSlider (::Parameters::numRows - 1).getValue(), 128.0);

    // An item past the last row changes in the tree only.
    const auto read = block.getTree()["vcontrol129"];
    block.getTree().setProperty ("vcontrol129", 5, nullptr);
    block.getTree().setProperty ("vcontrol129", read, nullptr);
    EXPECT_EQ (hex (emitted (block)), hex (image));
}

TEST_F (ParametersTest, RowsSitWhereTheWindowPlacesThem)
{
    ::Parameters block;
    parse (block, ProgramImages::parameters (listOfEveryKind()).get());
    EXPECT_EQ (block.getWidth(), 590);
    EXPECT_EQ (block.getHeight(), 5000);
    EXPECT_EQ (block.getDescriptionLabel().getBounds(), juce::Rectangle<int> (110, 10, 500, 20));

    for (const auto row : { 0, 2 })
    {
        const auto label = block.getRowLabel (row).getBounds();
        const auto combo = block.getControllerCombo (row).getBounds();
        EXPECT_EQ (label, juce::Rectangle<int> (10, 50 + 40 * row, 300, 20));
        EXPECT_EQ (combo.getTopLeft(), juce::Point<int> (label.getRight(), 30 + 40 * row));
        EXPECT_EQ (block.getValueSlider (row).getPosition(), juce::Point<int> (combo.getRight(), 40 + 40 * row));
    }
}

TEST_F (ParametersTest, AReceivedFxChainNamesTheRowsOfItsSource)
{
    ProgramImages::Parameters list;
    list.vpsItems = { { 2, 5, 0, 1 }, { 3, 5, 0, 1 }, { 4, 5, 0, 1 }, { 5, 5, 0, 1 }, { 4, 6, 0, 1 } };

    auto fxTree = chainTree ({ { 5, "Wet" }, { 9, "Dry" }, { 5, "Mix" } });

    struct Case
    {
        int source;
        std::vector<juce::String> rows;
    };

    // The last parameter that matches names the row; rows of other sources keep their prefix.
    for (const auto& c : { Case { 34, { "AUX1:Mix", "AUX2:", "INS:", "LFX:", "INS:" } },
                           Case { 35, { "AUX1:", "AUX2:Mix", "INS:", "LFX:", "INS:" } },
                           Case { 33, { "AUX1:", "AUX2:", "INS:Mix", "LFX:", "INS:" } },
                           Case { 4, { "AUX1:", "AUX2:", "INS:", "LFX:Mix", "INS:" } } })
    {
        SCOPED_TRACE (c.source);
        ::Parameters block;
        parse (block, ProgramImages::parameters (list).get());
        block.updateDestinationNames (fxTree, c.source);

        for (int row = 0; row < static_cast<int> (c.rows.size()); ++row)
            EXPECT_EQ (rowText (block, row), c.rows[static_cast<std::size_t> (row)]) << row;
    }

    ::Parameters block;
    parse (block, ProgramImages::parameters (list).get());
    fxTree.setProperty ("numparams", 0, nullptr);
    block.updateDestinationNames (fxTree, 34);
    EXPECT_EQ (rowText (block, 0), "AUX1:");
}

TEST_F (ParametersTest, ARowNamesAParameterOnlyWhileItsSourceHoldsTheChain)
{
    ProgramImages::Parameters list;
    list.vpsItems = { { 4, 5, 0, 1 }, { 5, 6, 0, 1 }, { 5, 7, 0, 1 } };
    ::Parameters block;
    parse (block, ProgramImages::parameters (list).get());

    block.updateDestinationNames (chainTree ({ { 5, "Mix" } }), 33);
    block.updateDestinationNames (chainTree ({ { 6, "Rate" }, { 7, "Depth" } }), 1);
    block.updateDestinationNames (chainTree ({ { 7, "Speed" } }), 2);
    ASSERT_EQ (rowText (block, 0), "INS:Mix");
    ASSERT_EQ (rowText (block, 1), "LFX:Rate");
    ASSERT_EQ (rowText (block, 2), "LFX:Speed");

    // A chain of the same source without the parameter, or an empty one, takes its name
    // away; what another layer's chain named stays.
    block.updateDestinationNames (chainTree ({ { 9, "Feedback" } }), 33);
    block.updateDestinationNames (chainTree ({}), 1);
    EXPECT_EQ (rowText (block, 0), "INS:");
    EXPECT_EQ (rowText (block, 1), "LFX:");
    EXPECT_EQ (rowText (block, 2), "LFX:Speed");
}

TEST_F (ParametersTest, ChoosingNoneStoresZeroAndIsWrittenAsFF)
{
    ::Parameters block;
    parse (block, ProgramImages::parameters (listOfEveryKind()).get());
    block.getControllerCombo (0).getCombo().chooseItem (1);
    EXPECT_TRUE (block.getTree()["vcontrol0"].equalsWithSameType (0));

    const auto out = emitted (block);
    const auto image = ProgramImages::parameters (listOfEveryKind());
    EXPECT_EQ (out[static_cast<std::size_t> (image.offsetOf ("vps0.vcontrol"))], 0xFF);
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (ParametersTest, ATypedNameGoesToTheItemItShowsAndKeepsItsRecordsLength)
{
    ::Parameters block;
    const auto list = listOfEveryKind();
    const auto before = parsedAndEmitted (list, block);

    // Row 0 shows item 2 ("Filter", a record of 7 bytes: room for 6 characters).
    typeInto (block.getRowLabel (0), "Resonance and more text");
    EXPECT_EQ (nameOf (block, 2), "Resona");
    EXPECT_EQ (nameOf (block, 0), "Cutoff");
    EXPECT_EQ (rowText (block, 0), "Resona");

    // The description's item takes its whole room, not cut to a row's 16 characters.
    typeInto (block.getDescriptionLabel(), "A brighter pad for the choir, longer");
    EXPECT_EQ (nameOf (block, 1), "A brighter pad for the");

    const auto after = emitted (block);
    ASSERT_EQ (after.size(), before.size());
    const auto image = ProgramImages::parameters (list);
    const auto nameAt = [&image] (int item)
    { return image.offsetOf ("item" + std::to_string (item) + ".record"); };
    EXPECT_EQ (std::string (after.begin() + nameAt (2), after.begin() + nameAt (2) + 7), std::string ("Resona\0", 7));
    EXPECT_EQ (std::string (after.begin() + nameAt (1), after.begin() + nameAt (1) + 23), std::string ("A brighter pad for the\0", 23));

    // An "INS:" row and a row that names no item take no edit.
    EXPECT_FALSE (block.getRowLabel (3).isEditable());
    EXPECT_FALSE (block.getRowLabel (5).isEditable());
    EXPECT_TRUE (block.getRowLabel (0).isEditable());
    typeInto (block.getRowLabel (3), "Edited");
    EXPECT_EQ (hex (emitted (block)), hex (after));
}

TEST_F (ParametersTest, ARowsNameIsCutToSixteenCharacters)
{
    ProgramImages::Parameters list;
    list.items = { infoItem (3, "Short"), { 4, 0, textBytes ("abcdefghijklmnopqrst", 20), std::nullopt } };
    list.vpsItems = { { 1, 4, 0, 0 }, { 1, 3, 0, 0 } };
    ::Parameters block;
    const auto before = parsedAndEmitted (list, block);

    typeInto (block.getRowLabel (0), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ (nameOf (block, 1), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ (rowText (block, 0), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ (emitted (block).size(), before.size());

    // Without a description item the description takes no edit.
    EXPECT_FALSE (block.getDescriptionLabel().isEditable());
}

TEST_F (ParametersTest, ShowingAParsedImageWritesNothingIntoTheTree)
{
    ::Parameters block;
    const auto image = ProgramImages::parameters (listOfEveryKind()).get();
    parse (block, image);
    PropertyChangeCounter counter (block.getTree());
    pumpMessages();
    EXPECT_EQ (counter.changes, 0);
    EXPECT_EQ (hex (emitted (block)), hex (image));
}

TEST_F (ParametersTest, ASegmentsModulationSourceChangePulsesTheListOnce)
{
    notifyModSourceUpdate ("source1", "L1 Src1");

    auto block = std::make_unique<::Parameters>();
    ASSERT_EQ (parametersTree, &block->getTree());

    struct PulseCounter : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override
        {
            if (key == modSourceUpdateKey && static_cast<int> (tree[key]) == 1)
                ++pulses;
        }

        int pulses = 0;
    } counter;

    block->getTree().addListener (&counter);
    notifyModSourceUpdate ("source2", "L2 Pitch Src2");
    EXPECT_EQ (counter.pulses, 1);
    notifyModSourceUpdate ("depthcontrol", "L2 DepthCtl");
    EXPECT_EQ (counter.pulses, 2);
    EXPECT_EQ (modSourceKey, "depthcontrol");
    EXPECT_EQ (modSourceName, "L2 DepthCtl");
    block->getTree().removeListener (&counter);

    block.reset();
    EXPECT_EQ (parametersTree, nullptr);
}
