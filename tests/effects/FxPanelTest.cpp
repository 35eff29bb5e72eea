#include "FxTestSupport.h"

#include "controls/KDialLookAndFeel.h"

#include <optional>

namespace
{
using Bounds = juce::Rectangle<int>;

constexpr juce::uint32 background = 0xff282828;
constexpr juce::uint32 yellow = 0xffffff00;
constexpr juce::uint32 green = 0xff00d200;

struct Placed
{
    const char* name;
    juce::Component* control;
    Bounds bounds;
};

std::vector<Placed> placesOf (FXB& fxb)
{
    auto& own = fxb.getControls();
    auto& owner = fxb.getOwnerControls();
    const auto slot = fxb.getSlot();
    auto* output = slot == 3 ? owner.get (FxKeys::fxboutput) : own.get (FxKeys::fxboutput);

    std::vector<Placed> places {
        { "Output", output, { 15, 20, 150, 40 } },
        { "Chain", own.get (FxKeys::fxbchainid), { 170, 20, 75, 95 } },
        { "chain name", &fxb.getChainNameLabel(), { 162, 115, 91, 20 } },
    };

    if (slot == 3)
    {
        places.push_back ({ "Layer FX Mode", owner.get (FxKeys::lyrfxmode), { 15, 60, 150, 40 } });
        places.push_back ({ "Use FX From", owner.get (FxKeys::otherlyrix), { 15, 100, 75, 95 } });
    }
    else if (slot != 0)
    {
        const auto aux1 = slot % 3 == 1;
        places.push_back ({ "Pre/Post", owner.get (aux1 ? FxKeys::prepost1 : FxKeys::prepost2), { 15, 60, 150, 40 } });
        places.push_back ({ "Type", owner.get (aux1 ? FxKeys::fxbtypeaux1 : FxKeys::fxbtypeaux2), { 15, 100, 150, 40 } });
        places.push_back ({ "Mod", owner.get (aux1 ? FxKeys::mod1 : FxKeys::mod2), { 15, 140, 150, 40 } });
        places.push_back ({ "Send", owner.get (aux1 ? FxKeys::fxbaux1send : FxKeys::fxbaux2send), { 245, 20, 75, 95 } });
    }

    return places;
}

// A point of a control that only one of its shapes covers, in the control's coordinates,
// and that shape's colour: a knob's yellow pointer dot, or the inside of a combo's box where
// neither its text nor its arrow reaches.
struct Probe
{
    juce::Point<int> at;
    juce::uint32 colour;
};

std::optional<Probe> probeOf (juce::Component& control)
{
    if (auto* labeled = dynamic_cast<KLabeledDial*> (&control))
    {
        auto& dial = labeled->getDial();
        const auto layout = dial.getLookAndFeel().getSliderLayout (dial);
        const auto params = dial.getRotaryParameters();
        const auto proportion = static_cast<float> (dial.valueToProportionOfLength (dial.getValue()));
        const auto knob = KDialLookAndFeel::knobGeometry (layout.sliderBounds.toFloat(), proportion, params.startAngleRadians, params.endAngleRadians);
        return Probe { knob.pointer.toInt() + dial.getPosition(), yellow };
    }

    if (auto* labeled = dynamic_cast<KLabeledComboBox*> (&control))
    {
        auto& combo = labeled->getCombo();
        const auto fill = combo.findColour (juce::ComboBox::backgroundColourId).getARGB();
        return Probe { combo.getPosition() + juce::Point<int> (combo.getWidth() - 33, 3), fill };
    }

    return std::nullopt;
}
} // namespace

class FxPanelTest : public FxTest
{
};

TEST_F (FxPanelTest, EachSlotPlacesItsControls)
{
    for (int slot = 0; slot < 6; ++slot)
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));
        auto fxb = makeSlot (slot);
        EXPECT_EQ (fxb->getBounds(), Bounds (0, 0, 310, 195));
        EXPECT_EQ (fxb->getTitle().getBounds(), Bounds (10, 0, 310, 20));

        const auto places = placesOf (*fxb);
        EXPECT_EQ (fxb->getNumChildComponents(), static_cast<int> (places.size()) + 1);

        for (const auto& p : places)
        {
            ASSERT_NE (p.control, nullptr) << p.name;
            EXPECT_EQ (p.control->getParentComponent(), fxb.get()) << p.name;
            EXPECT_EQ (p.control->getBounds(), p.bounds) << p.name;

            // Slot 3's mode and other-layer controls wait for the layer to show them.
            const auto hidden = slot == 3 && (juce::String (p.name) == "Layer FX Mode" || juce::String (p.name) == "Use FX From");
            EXPECT_EQ (p.control->isVisible(), ! hidden) << p.name;
        }

        EXPECT_EQ (fxb->getChainNameLabel().getText(), "None");
        EXPECT_EQ (fxb->getControls().dial (FxKeys::fxbchainid)->getDial().getMaximum(), 8191.0);
        EXPECT_EQ (fxb->getUseFxFromDial() != nullptr, slot == 3);

        if (slot == 3)
        {
            EXPECT_EQ (fxb->getUseFxFromDial()->getDial().getMaximum(), 31.0);
        }
    }
}

TEST_F (FxPanelTest, TheLayerPanelsPaintTheirControlsAtTheirPlaces)
{
    auto insert = makeSlot (3);
    auto aux = makeSlot (4);

    // As the layer shows slot 3 for Layer-Specific FX: the mode combo, not "Use FX From".
    insert->getOwnerControls().get (FxKeys::lyrfxmode)->setVisible (true);
    insert->getControls().dial (FxKeys::fxbchainid)->getDial().showValue (4000);
    aux->getOwnerControls().dial (FxKeys::fxbaux1send)->getDial().showValue (120);

    for (auto* panel : { insert.get(), aux.get() })
    {
        SCOPED_TRACE ("slot " + std::to_string (panel->getSlot()));
        const auto image = render (*panel);

        for (const auto& p : placesOf (*panel))
        {
            const auto probe = probeOf (*p.control);

            if (! probe.has_value())
                continue;

            // Each shape is looked for where the control should stand, not where it does.
            const auto at = p.bounds.getPosition() + probe->at;
            const auto shown = p.control->isVisible();
            ASSERT_NE (probe->colour, background) << p.name;
            EXPECT_EQ (pixel (image, at.x, at.y), shown ? probe->colour : background) << p.name << " at " << at.toString();
        }

        // The title's rule, right of the title's text, and a corner nothing covers.
        EXPECT_EQ (pixel (image, 200, 10), green);
        EXPECT_EQ (pixel (image, 300, 190), background);
    }
}
