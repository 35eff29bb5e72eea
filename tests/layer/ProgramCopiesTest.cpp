#include "ModBlockTestSupport.h"

#include "constants/Tables.h"
#include "layer/ASR.h"
#include "layer/FUN.h"

using namespace ModBlockImages;

namespace
{
/* Two layers' copies of one program-level block, kept equal the way their layer does it:
   each passes its own changes to the other, which only shows them. */
template <typename Block>
struct TwoCopies
{
    TwoCopies (int index, int firstLayer, int secondLayer)
        : first ("g", index, firstLayer), second ("g", index, secondLayer)
    {
        link (first, second, passedByFirst);
        link (second, first, passedBySecond);
    }

    static void link (Block& from, Block& to, int& passed)
    {
        from.onSharedValueChanged = [&to, &passed] (const juce::Identifier& key, const juce::var& value)
        {
            ++passed;
            to.storeSharedValue (key, value);
        };
    }

    Block first, second;
    int passedByFirst = 0, passedBySecond = 0;
};

class ProgramCopiesTest : public ProtocolTest
{
};
} // namespace

TEST_F (ProgramCopiesTest, AnEditOfOneCopyIsSentOnceAndShownByTheOther)
{
    protocolReady = true;
    TwoCopies<FUN> gfun4 (3, 0, 2);
    gfun4.second.getControls().combo ("inputb")->getCombo().chooseItem (itemIdOf (globalFunInputIds, 1));
    pumpMessages();

    // Only the edited copy sends, with its own layer's index.
    EXPECT_EQ (sentHex (*log), "B0 6E 01 B0 6F 02 B0 70 03 B0 71 01 B0 72 02 B0 76 40 B0 77 01");
    EXPECT_EQ (gfun4.first.getTree()["inputb"], gfun4.second.getTree()["inputb"]);
    EXPECT_TRUE (gfun4.first.getTree()["inputb"].equalsWithSameType (1));
    EXPECT_EQ (gfun4.first.getControls().combo ("inputb")->getCombo().getSelectedId(), 2);
    EXPECT_EQ (gfun4.passedBySecond, 1);
    EXPECT_EQ (gfun4.passedByFirst, 0);
    EXPECT_EQ (hex (emitted (gfun4.first)), hex (emitted (gfun4.second)));

    // The copy that was given the value passes nothing back, and draws what it shows.
    log->clear();
    TwoCopies<ASR> gasr2 (1, 4, 7);
    typeInto (gasr2.first.getControls().dial ("attack")->getDial(), envTimeLabels[100]);
    EXPECT_EQ (sentHex (*log), "B0 6E 01 B0 6F 04 B0 70 02 B0 71 00 B0 72 03 B0 76 40 B0 77 64");
    EXPECT_EQ (gasr2.second.getControls().dial ("attack")->getDial().getValue(), 100.0);
    EXPECT_EQ (gasr2.second.getDisplay().getPointX(), gasr2.first.getDisplay().getPointX());
    EXPECT_EQ (gasr2.passedByFirst, 1);
    EXPECT_EQ (gasr2.passedBySecond, 0);
}

TEST_F (ProgramCopiesTest, AParseOfOneCopyReachesTheOtherQuietly)
{
    TwoCopies<ASR> gasr2 (1, 0, 1);
    const auto image = asr ({ 3, 1, 1, 10, 20, 30 });
    parseAsReceived (gasr2.first, image.get());

    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (gasr2.passedByFirst, 6);
    EXPECT_EQ (gasr2.passedBySecond, 0);
    EXPECT_EQ (hex (emitted (gasr2.second)), hex (image.get()));
    EXPECT_TRUE (sameValuesAndTypes (propertiesOf (gasr2.first.getTree()), propertiesOf (gasr2.second.getTree())));
    EXPECT_EQ (gasr2.second.getDisplay().getSustainSegment(), 3);

    // A store of the value a copy already holds changes nothing.
    PropertyChangeCounter changes (gasr2.second.getTree());
    gasr2.second.storeSharedValue ("delay", 10);
    EXPECT_EQ (changes.changes, 0);
}
