#include "KB3Main.h"

#include "KB3Keys.h"
#include "KB3Layer.h"
#include "KB3Layouts.h"
#include "constants/Tables.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"

using Kind = Binding::Kind;

namespace
{
constexpr int numDrawbars = 9;
constexpr LiveEditAddress tonewheels { 3, 0, 0, 0 };
constexpr LiveEditAddress lowerManual { 3, 0, 1, 0 };

const std::vector<juce::String> stepChoices { "0-127", "0-8" };

// The top of a drawbar's slider: a byte, or a step of 16.
constexpr int drawbarTop (bool inSteps) noexcept
{
    return inSteps ? 8 : 127;
}

// The 16' drawbar has its own instance; the others are numbered by their place.
LiveEditAddress drawbarAddress (int index)
{
    return { 1, 1, 9, index == 0 ? 24 : index };
}

// What the instrument is sent for a drawbar's value: its distance from the top, 0 to 127.
int drawbarLevelSent (int value, bool inSteps) noexcept
{
    const auto m = value & 0xFF;

    if (! inSteps)
        return (127 - m) & 0xFF;

    const auto fromTop = (127 - 16 * m) & 0xFF;
    return fromTop > 127 ? 0 : fromTop;
}

Binding combo (const DeclaredKey& key, const char* caption, const std::vector<juce::String>& items)
{
    return { Kind::combo, key, caption, 0, 0, &items, nullptr, "", 0, -1, ReadAs::uint8 };
}

Binding knob (const DeclaredKey& key, const char* caption, int minimum, int maximum, const char* unit, ReadAs read)
{
    return { Kind::knob, key, caption, minimum, maximum, nullptr, nullptr, unit, 0, -1, read };
}
} // namespace

/* The page's keys in the order the page stacks them: how each is shown, read and sent. The
   drawbars go out counted from the top, in steps while the page says so. */
const std::vector<Binding>& KB3Main::pageRows()
{
    static const std::vector<Binding> rows = []
    {
        std::vector<Binding> r {
            combo (KB3Keys::barquant, "Steps", stepChoices).sentAt (tonewheels, 7).withAction (actionOf (&KB3Main::rangeDrawbars)),
        };

        for (int i = 0; i < numDrawbars; ++i)
        {
            r.push_back (Binding { Kind::invertedSlider, KB3Keys::drawbars[i], "", 0, 127 }.readAs (ReadAs::uint8).sentAt (drawbarAddress (i), 1).sentBy (ruleOf (&KB3Main::drawbarSent)));
            r.push_back (knob (KB3Keys::bartones[i], kb3DrawbarFootageLabels[(size_t) i].toRawUTF8(), -12, 127, "", ReadAs::int8).sentAt (tonewheels, 13 + i));
        }

        r.push_back (combo (KB3Keys::resmap, "Organ Map", kb3OrganMapLabels).sentAt (tonewheels, 12));
        r.push_back (combo (KB3Keys::volmap, "Wheel Vol Map", kb3WheelVolMapLabels).sentAt (tonewheels, 22));
        r.push_back (knob (KB3Keys::balance, "Upper Vol Adjust", -96, 24, "dB", ReadAs::int8).sentAt (tonewheels, 24));
        r.push_back (knob (KB3Keys::nwheels, "Num Tone Wheels", 24, 91, "", ReadAs::uint8).sentAt (tonewheels, 2));
        r.push_back (knob (KB3Keys::lotune, "Lower Xpose", -120, 127, "ST", ReadAs::int8).sentAt (lowerManual, 43));
        return r;
    }();
    return rows;
}

// The page's row for a key: its controls are built from the table, between the layer's.
void KB3Main::add (const juce::Identifier& key)
{
    for (const auto& row : pageRows())
        if (row.key.get() == key)
            controls.add (row, tree.get(), *this);
}

KB3Main::KB3Main (KB3Layer* organLayerToShow)
    : organLayer (organLayerToShow)
{
    addControls();

    setSize (920, 700);
}

KB3Main::~KB3Main() = default;

juce::Component* KB3Main::adopt (juce::Component& layerControl)
{
    addAndMakeVisible (layerControl);
    return &layerControl;
}

void KB3Main::addControls()
{
    drawbarTitle = std::make_unique<LabelLine> ("Drawbar");
    addAndMakeVisible (*drawbarTitle);
    addAndMakeVisible (tuneLabel);
    addAndMakeVisible (volumeLabel);

    add (KB3Keys::barquant);
    convertDrawbarsOnUserSwitch();

    addDrawbars();
    addTonewheelControls();
    addPitchRow();
    addAmpRow();
}

void KB3Main::addDrawbars()
{
    for (int i = 0; i < numDrawbars; ++i)
    {
        add (KB3Keys::drawbars[i]);
        add (KB3Keys::bartones[i]);
    }
}

void KB3Main::addTonewheelControls()
{
    tonewheelTitle = std::make_unique<LabelLine> ("Tonewheel");
    addAndMakeVisible (*tonewheelTitle);

    for (const auto* key : { &KB3Keys::resmap, &KB3Keys::volmap, &KB3Keys::balance })
        add (*key);

    // The layer's first keymap plays the upper manual's tonewheels.
    auto& keymap = *organLayer->getControls().dial (LayerKeys::keymap1);
    keymap.getCaption().setText ("Upper TW Keymap", juce::dontSendNotification);
    upperKeymap = adopt (keymap);
    upperKeymapName = adopt (organLayer->getKeymapNameLabel (1));

    add (KB3Keys::nwheels);
    add (KB3Keys::lotune);

    // The upper manual's transpose is kept 40 above what it shows.
    auto& transpose = *organLayer->getControls().dial (LayerKeys::transpose);
    transpose.getCaption().setText ("Upper Xpose", juce::dontSendNotification);
    transpose.getDial().setRange (-128.0, 127.0, 1.0);
    transpose.getDial().setValueOffset (-40);
    upperTranspose = adopt (transpose);
}

void KB3Main::addPitchRow()
{
    pitchTitle = std::make_unique<LabelLine> ("Pitch");
    addAndMakeVisible (*pitchTitle);

    auto& pitch = organLayer->getCseg();
    auto& coarse = *pitch.getPitchDial();
    coarse.getCaption().setText ("Coarse", juce::dontSendNotification);
    coarsePitch = adopt (coarse);

    auto& fine = *pitch.getControls().dial (CsegKeys::fine);
    fine.getCaption().setText ("Fine", juce::dontSendNotification);
    finePitch = adopt (fine);

    const auto& pitchControls = pitch.getControls();
    pitchModulation = { adopt (*pitchControls.get (CsegKeys::source1)),
                        adopt (*pitchControls.get (CsegKeys::depth)),
                        adopt (*pitchControls.get (CsegKeys::source2)),
                        adopt (*pitchControls.get (CsegKeys::depthcontrol)),
                        adopt (*pitchControls.get (CsegKeys::mindepth)),
                        adopt (*pitchControls.get (CsegKeys::maxdepth)) };

    for (auto& separator : pitchSeparators)
    {
        separator = std::make_unique<Separator> (0, 95, 2);
        addAndMakeVisible (*separator);
    }
}

// The amplitude segment's first dial is captioned by its DSP function's setup.
void KB3Main::addAmpRow()
{
    ampTitle = std::make_unique<LabelLine> ("Amp");
    addAndMakeVisible (*ampTitle);

    auto& amp = organLayer->getSegment (0);
    ampFirstDial = adopt (amp.getDial (HsegKeys::coarse));
    ampModulation = { adopt (amp.getCombo (HsegKeys::source1)),
                      adopt (amp.getDial (HsegKeys::depth)),
                      adopt (amp.getCombo (HsegKeys::source2)),
                      adopt (amp.getCombo (HsegKeys::depthcontrol)),
                      adopt (amp.getDial (HsegKeys::mindepth)),
                      adopt (amp.getDial (HsegKeys::maxdepth)) };

    for (auto& separator : ampSeparators)
    {
        separator = std::make_unique<Separator> (0, 95, 2);
        addAndMakeVisible (*separator);
    }
}

KDial& KB3Main::getDrawbar (int index) const
{
    const auto* row = controls.getBindings().find (KB3Keys::drawbars[index]);
    return *std::get<KDial*> (row->control);
}

KLabeledDial& KB3Main::getTuneDial (int index) const
{
    return *controls.dial (KB3Keys::bartones[index]);
}

bool KB3Main::drawbarsInSteps() const
{
    return storedInt (tree->getProperty (KB3Keys::barquant)) != 0;
}

/* Only a user's switch converts: a received block brings its drawbars in the form its own
   switch says. The switch is stored (and sent) first, so the converted drawbars are shown
   and sent in their new form. */
void KB3Main::convertDrawbarsOnUserSwitch()
{
    auto& steps = controls.combo (KB3Keys::barquant)->getCombo();
    steps.onUserChoice = [this, writeChoice = steps.onUserChoice]
    {
        const auto wasInSteps = drawbarsInSteps();

        if (writeChoice != nullptr)
            writeChoice();

        if (drawbarsInSteps() != wasInSteps)
            convertDrawbars (drawbarsInSteps());
    };
}

/* Each drawbar converts from what its slider shows: a byte or step beyond the slider's top is
   the top, so a received 200 (shown as 127) becomes step 8 rather than a step past the slider,
   and 255 does not wrap round to step 0. */
void KB3Main::convertDrawbars (bool toSteps)
{
    const auto shownTop = drawbarTop (! toSteps);

    for (int i = 0; i < numDrawbars; ++i)
    {
        const auto& key = KB3Keys::drawbars[i];
        const auto shown = juce::jlimit (0, shownTop, storedInt (tree->getProperty (key)));
        const auto converted = toSteps ? KB3Layouts::drawbarStepOf (shown) : KB3Layouts::drawbarByteOf (shown);
        tree->setProperty (key, converted, nullptr);
    }
}

void KB3Main::rangeDrawbars (int steps)
{
    for (int i = 0; i < numDrawbars; ++i)
        getDrawbar (i).setInvertedRange (0, drawbarTop (steps != 0));
}

int KB3Main::drawbarSent (int value) const
{
    return drawbarLevelSent (value, drawbarsInSteps());
}

void KB3Main::resized()
{
    layoutDrawbars();
    layoutTonewheels();
    layoutSegmentRows();
}

void KB3Main::layoutDrawbars()
{
    drawbarTitle->setBounds (10, 10, getRight(), 20);
    volumeLabel.setBounds (10, drawbarTitle->getBottom() + 15, 100, 20);

    auto& steps = *controls.get (KB3Keys::barquant);
    steps.setTopLeftPosition (10, volumeLabel.getBottom() + 5);

    auto& firstDrawbar = getDrawbar (0);

    for (int i = 0; i < numDrawbars; ++i)
    {
        getDrawbar (i).setTopLeftPosition (steps.getRight() + 20 + 65 * i, drawbarTitle->getBottom());
        getTuneDial (i).setTopLeftPosition (steps.getRight() + 65 * i, firstDrawbar.getBottom());
    }

    tuneLabel.setBounds (10, firstDrawbar.getBottom() + 55, 100, 20);
}

void KB3Main::layoutTonewheels()
{
    tonewheelTitle->setBounds (10, getTuneDial (0).getBottom(), drawbarTitle->getWidth(), 20);
    const auto rowY = tonewheelTitle->getBottom();

    auto& organMap = *controls.get (KB3Keys::resmap);
    organMap.setTopLeftPosition (10, rowY);
    auto& wheelVolMap = *controls.get (KB3Keys::volmap);
    wheelVolMap.setTopLeftPosition (10, organMap.getBottom());

    auto& upperVolume = *controls.get (KB3Keys::balance);
    upperVolume.setTopLeftPosition (wheelVolMap.getRight() + 75, rowY);
    auto& numWheels = *controls.get (KB3Keys::nwheels);
    numWheels.setTopLeftPosition (upperVolume.getRight(), rowY);
    auto& lowerTranspose = *controls.get (KB3Keys::lotune);
    lowerTranspose.setTopLeftPosition (numWheels.getRight(), rowY);
    upperTranspose->setTopLeftPosition (lowerTranspose.getRight(), rowY);

    upperKeymap->setTopLeftPosition (wheelVolMap.getRight(), rowY);
    upperKeymapName->setBounds (upperKeymap->getX() - 8, upperKeymap->getBottom(), 91, 20);
}

void KB3Main::layoutSegmentRows()
{
    pitchTitle->setBounds (10, tonewheelTitle->getBottom() + 115, drawbarTitle->getWidth(), 20);
    const auto pitchY = pitchTitle->getBottom();
    coarsePitch->setTopLeftPosition (10, pitchY);
    finePitch->setTopLeftPosition (coarsePitch->getRight(), pitchY);
    layoutModulationRow (pitchModulation, *pitchSeparators[0], *pitchSeparators[1], finePitch->getRight(), pitchY);

    ampTitle->setBounds (10, pitchY + 95, drawbarTitle->getWidth(), 20);
    const auto ampY = ampTitle->getBottom();
    ampFirstDial->setTopLeftPosition (10, ampY);
    layoutModulationRow (ampModulation, *ampSeparators[0], *ampSeparators[1], ampFirstDial->getX() + ampFirstDial->getWidth() + 75, ampY);
}

void KB3Main::layoutModulationRow (const ModulationRow& row, Separator& firstSeparator, Separator& secondSeparator, int x, int y)
{
    firstSeparator.setBounds (x, y, 2, 95);
    row.source1->setTopLeftPosition (firstSeparator.getRight() + 5, y);
    row.depth->setTopLeftPosition (row.source1->getRight(), y);
    secondSeparator.setBounds (row.depth->getRight(), y, 2, 95);
    row.source2->setTopLeftPosition (secondSeparator.getRight() + 5, y);
    row.depthControl->setTopLeftPosition (row.source2->getX(), row.source2->getBottom());
    row.minDepth->setTopLeftPosition (row.depthControl->getRight(), y);
    row.maxDepth->setTopLeftPosition (row.minDepth->getRight(), y);
}
