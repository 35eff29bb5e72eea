#include "ProgramTestSupport.h"

#include "layer/LayerKeys.h"

namespace
{
constexpr juce::uint32 separatorColour = 0xff778899;

int pixelsOf (const juce::Image& image, juce::Rectangle<int> area, juce::uint32 colour)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (pixel (image, x, y) == colour)
                ++count;

    return count;
}
} // namespace

class ProgLayerPagesTest : public ProgramTest
{
protected:
    void setFm (int flag) { layer (0).getTree().setProperty (LayerKeys::fmflag, flag, nullptr); }
};

TEST_F (ProgLayerPagesTest, TheModPagesSeparatorsAreDrawnWhereTheLayerEditorPlacesThem)
{
    auto& editor = layer (0);

    for (const auto fm : { 0, 1 })
    {
        setFm (fm);
        auto& tabs = editor.getTabs();
        tabs.setCurrentTabIndex (tabs.getTabNames().indexOf ("Mod"));

        const auto funY = editor.getFun (0).getY();
        const juce::Rectangle<int> expected[] {
            { editor.getLfo (0).getRight() + 5, 5, 2, 150 },
            { editor.getFun (0).getRight() + 5, funY, 2, 150 },
            { editor.getFun (1).getRight() + 5, funY, 2, 150 },
            { editor.getFun (2).getRight() + 5, funY, 2, 150 },
        };
        juce::Component* rightOfSeparator[] { &editor.getLfo (1), &editor.getFun (1), &editor.getFun (2), &editor.getFun (3) };

        const auto image = render (editor);
        const auto pageOrigin = tabs.getCurrentContentComponent()->getPosition();

        for (int i = 0; i < 4; ++i)
        {
            auto& separator = editor.getModSeparator (i);
            EXPECT_EQ (separator.getBounds(), expected[i]) << "separator " << i << ", FM " << fm;
            EXPECT_EQ (rightOfSeparator[i]->getX(), expected[i].getRight()) << "separator " << i << ", FM " << fm;

            // Its line fills its first column, all of its length.
            EXPECT_EQ (pixelsOf (image, expected[i].withWidth (1) + pageOrigin, separatorColour), 150) << "separator " << i << ", FM " << fm;
        }
    }
}
