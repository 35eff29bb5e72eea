#include "KB3Main.h"

#include "KB3Keys.h"
#include "KB3Layouts.h"
#include "constants/Tables.h"

using Kind = ControlRow::Kind;
using Sent = KB3Edit::Sent;

namespace
{
constexpr int numDrawbars = 9;
constexpr LiveEditAddress tonewheels { 3, 0, 0, 0 };
constexpr LiveEditAddress lowerManual { 3, 0, 1, 0 };

const char* nameOf (const juce::Identifier& key) noexcept
{
    return key.getCharPointer().getAddress();
}

const std::vector<juce::String> stepChoices { "0-127", "0-8" };

// The 16' drawbar has its own instance; the others are numbered by their place.
LiveEditAddress drawbarAddress (int index)
{
    return { 1, 1, 9, index == 0 ? 24 : index };
}

KB3Edit tonewheelEdit (int parameter)
{
    return { tonewheels, parameter };
}
} // namespace

KB3Main::KB3Main (KB3Layer* organLayerToShow)
    : organLayer (organLayerToShow)
{
    addOwnControls();
    setSize (920, 700);
}

KB3Main::~KB3Main() = default;

void KB3Main::addEdit (const juce::Identifier& key, KB3Edit edit)
{
    edits.emplace (key, edit);
}

void KB3Main::addOwnControls()
{
    drawbarTitle = std::make_unique<LabelLine> ("Drawbar");
    addAndMakeVisible (*drawbarTitle);
    addAndMakeVisible (tuneLabel);
    addAndMakeVisible (volumeLabel);

    controls.add ({ Kind::combo, nameOf (KB3Keys::barquant), "Steps", 0, 0, &stepChoices, nullptr, "", 0, -1, ReadAs::uint8 }, tree.get(), *this);
    addEdit (KB3Keys::barquant, tonewheelEdit (7));
    convertDrawbarsOnUserSwitch();

    addDrawbars();
    addTonewheelControls();

    pitchTitle = std::make_unique<LabelLine> ("Pitch");
    addAndMakeVisible (*pitchTitle);

    for (auto& separator : pitchSeparators)
    {
        separator = std::make_unique<Separator> (0, 95, 2);
        addAndMakeVisible (*separator);
    }

    ampTitle = std::make_unique<LabelLine> ("Amp");
    addAndMakeVisible (*ampTitle);

    for (auto& separator : ampSeparators)
    {
        separator = std::make_unique<Separator> (0, 95, 2);
        addAndMakeVisible (*separator);
    }
}

void KB3Main::addDrawbars()
{
    for (int i = 0; i < numDrawbars; ++i)
    {
        const auto& level = KB3Keys::drawbars[i];
        auto slider = std::make_unique<KDial> (0, 127, level.toString(), tree.get(), nullptr, "", 0, true, 1);
        auto* shown = slider.get();
        addAndMakeVisible (*slider);
        controls.adopt (std::move (slider), level, shown, -1, ReadAs::uint8);
        addEdit (level, { drawbarAddress (i), 1, -1, Sent::drawbar });

        const auto& tune = KB3Keys::bartones[i];
        controls.add ({ Kind::knob, nameOf (tune), kb3DrawbarFootageLabels[(size_t) i].toRawUTF8(), -12, 127, nullptr, nullptr, "", 0, -1, ReadAs::int8 }, tree.get(), *this);
        addEdit (tune, tonewheelEdit (13 + i));
    }
}

void KB3Main::addTonewheelControls()
{
    tonewheelTitle = std::make_unique<LabelLine> ("Tonewheel");
    addAndMakeVisible (*tonewheelTitle);

    const std::vector<ControlRow> rows {
        { Kind::combo, nameOf (KB3Keys::resmap), "Organ Map", 0, 0, &kb3OrganMapLabels, nullptr, "", 0, -1, ReadAs::uint8 },
        { Kind::combo, nameOf (KB3Keys::volmap), "Wheel Vol Map", 0, 0, &kb3WheelVolMapLabels, nullptr, "", 0, -1, ReadAs::uint8 },
        { Kind::knob, nameOf (KB3Keys::balance), "Upper Vol Adjust", -96, 24, nullptr, nullptr, "dB", 0, -1, ReadAs::int8 },
        { Kind::knob, nameOf (KB3Keys::nwheels), "Num Tone Wheels", 24, 91, nullptr, nullptr, "", 0, -1, ReadAs::uint8 },
        { Kind::knob, nameOf (KB3Keys::lotune), "Lower Xpose", -120, 127, nullptr, nullptr, "ST", 0, -1, ReadAs::int8 },
    };

    controls.addAll (rows, tree.get(), *this);
    addEdit (KB3Keys::resmap, tonewheelEdit (12));
    addEdit (KB3Keys::volmap, tonewheelEdit (22));
    addEdit (KB3Keys::balance, tonewheelEdit (24));
    addEdit (KB3Keys::nwheels, tonewheelEdit (2));
    addEdit (KB3Keys::lotune, { lowerManual, 43 });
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

void KB3Main::convertDrawbars (bool toSteps)
{
    for (int i = 0; i < numDrawbars; ++i)
    {
        const auto& key = KB3Keys::drawbars[i];
        const auto value = storedInt (tree->getProperty (key));
        const auto converted = toSteps ? KB3Layouts::drawbarStepOf (value & 0xFF) : KB3Layouts::drawbarByteOf (value);
        tree->setProperty (key, converted, nullptr);
    }
}

void KB3Main::rangeDrawbars (bool inSteps)
{
    for (int i = 0; i < numDrawbars; ++i)
        getDrawbar (i).setInvertedRange (0, inSteps ? 8 : 127);
}

void KB3Main::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    const auto* row = controls.getBindings().find (key);

    if (row == nullptr)
        return;

    const auto value = readStoredValue (changedTree[key], row->read);

    if (key == KB3Keys::barquant)
        rangeDrawbars (value != 0);

    showOnControl (row->control, value);

    if (const auto edit = edits.find (key); edit != edits.end())
        sendKB3Edit (edit->second, value, drawbarsInSteps());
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
}

void KB3Main::layoutSegmentRows()
{
    pitchTitle->setBounds (10, tonewheelTitle->getBottom() + 115, drawbarTitle->getWidth(), 20);
    ampTitle->setBounds (10, pitchTitle->getBottom() + 95, drawbarTitle->getWidth(), 20);
}
