#include "controls/ObjectWindow.h"

#include <gtest/gtest.h>

namespace
{
struct PlacementCase
{
    const char* what;
    int extraWidth, extraHeight; // beside the user area's size; below 0 smaller
    bool wide, tall;             // at least as long as the area along that side
};

const PlacementCase placementCases[] {
    { "smaller both ways", -600, -400, false, false },
    { "wider than the area", 300, -400, true, false },
    { "as tall as the area", -600, 0, false, true },
    { "larger both ways", 300, 200, true, true },
};
} // namespace

// A window first shown with its content lies in the user area, centred; along a side where
// it is not shorter than the area it starts at the area's edge.
TEST (ObjectWindowTest, FirstShownItIsPlacedInTheUserArea)
{
    const auto area = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;

    for (const auto& c : placementCases)
    {
        SCOPED_TRACE (c.what);
        juce::Component content;
        content.setSize (area.getWidth() + c.extraWidth, area.getHeight() + c.extraHeight);
        ObjectWindow window ("Placed");
        window.setContentNonOwned (&content, true);
        window.setVisible (true);

        const auto bounds = window.getBounds();
        EXPECT_EQ (bounds.getWidth(), content.getWidth());
        EXPECT_EQ (bounds.getHeight(), content.getHeight());

        if (c.wide)
            EXPECT_EQ (bounds.getX(), area.getX());
        else
            EXPECT_LE (std::abs (bounds.getCentreX() - area.getCentreX()), 1) << bounds.toString();

        if (c.tall)
            EXPECT_EQ (bounds.getY(), area.getY());
        else
            EXPECT_LE (std::abs (bounds.getCentreY() - area.getCentreY()), 1) << bounds.toString();

        window.setVisible (false);
    }
}
