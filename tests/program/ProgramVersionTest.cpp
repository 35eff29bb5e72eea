#include "ProgramTestSupport.h"

#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"

/* The two-block DSP lists gain the FM functions once and for all, so these cases run in a
   process of their own, in this order. */

namespace
{
WholeProgram version (int major, int minor, bool organ = false)
{
    WholeProgram image;
    image.versionMajor = major;
    image.versionMinor = minor;
    image.organ = organ;
    return image;
}
} // namespace

class ProgramVersionTest : public ProgramTest
{
protected:
    ProgramPage& page() { return program->getPage(); }
    juce::String versionShown() { return page().getVersionLabel().getText(); }
    bool newFormatControlsShown() { return page().getTitle ("Common 2").isVisible() && page().getTitle ("Pads").isVisible(); }
    bool newFormatControlsHidden() { return ! page().getTitle ("Common 2").isVisible() && ! page().getTitle ("Pads").isVisible(); }
    bool listsExtended() { return currentTwoBlockDspIds == twoBlockFmDspIds; }
};

TEST_F (ProgramVersionTest, BothVersionBytesDecide)
{
    receive (version (3, 6));
    EXPECT_EQ (versionShown(), "3.6");
    receive (version (4, 5));
    EXPECT_EQ (versionShown(), "4.5");
    EXPECT_TRUE (newFormatControlsHidden());
    EXPECT_FALSE (listsExtended());

    receive (version (4, 6));
    EXPECT_EQ (versionShown(), "4.6");
    EXPECT_TRUE (newFormatControlsShown());
    EXPECT_TRUE (listsExtended());

    receive (version (5, 6));
    EXPECT_EQ (versionShown(), "5.6");
    EXPECT_TRUE (newFormatControlsHidden());
}

TEST_F (ProgramVersionTest, AnOrganProgramShowsNoMapsWhateverItsVersion)
{
    receive (version (4, 5, true));
    receive (version (4, 6, true));
    EXPECT_EQ (versionShown(), "4.6");
    EXPECT_FALSE (page().getTitle ("Common 2").isVisible());
    EXPECT_TRUE (page().getTitle ("KB3").isVisible());

    receive (version (4, 6));
    EXPECT_TRUE (page().getTitle ("Common 2").isVisible());
    EXPECT_FALSE (page().getTitle ("KB3").isVisible());
}
