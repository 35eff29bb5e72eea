#include "ProgramPage.h"

#include "constants/ProgramKeys.h"

namespace
{
constexpr int margin = 10;
constexpr int titleHeight = 20;
constexpr int nameLabelWidth = 91;
constexpr int nameLabelHeight = 20;
constexpr int layerButtonsPerRow = 16;

using Piece = ProgramPage::Row::Piece;

int rightOf (const juce::Component& c) { return c.getRight(); }
int below (const juce::Component& c) { return c.getBottom(); }
} // namespace

ProgramPage::ProgramPage (juce::ValueTree* programTree, std::array<juce::Label*, 4> objectHeaderLabels, const std::vector<Row>& rows)
    : headerLabels (objectHeaderLabels)
{
    layersCaption.setText ("Layers : ", juce::dontSendNotification);
    versionCaption.setText ("Version : ", juce::dontSendNotification);

    for (auto* label : headerLabels)
        addAndMakeVisible (*label);

    for (auto* label : { &layersCaption, &layerCount, &versionCaption, &version })
        addAndMakeVisible (*label);

    for (const auto& row : rows)
        addRow (row, programTree);

    // The organ flag follows the Program; it is not the user's to switch.
    controls.toggle (ProgramKeys::kb3)->setEnabled (false);

    for (int i = 0; i < numLayerButtons; ++i)
    {
        auto& button = layerButtons[static_cast<std::size_t> (i)];
        button = std::make_unique<juce::TextButton> (juce::String (i + 1));
        button->setEnabled (false);
        addAndMakeVisible (*button);
        addToGroup (PageGroup::layers, *button);
    }

    addRow ({ Piece::button, { Binding::Kind::none, {}, "Parameters" } }, programTree);
}

ProgramPage::~ProgramPage() = default;

void ProgramPage::addRow (const Row& row, juce::ValueTree* programTree)
{
    const auto& binding = row.binding;
    juce::Component* added = nullptr;

    switch (row.piece)
    {
        case Piece::key:
            controls.getBindings().bind (binding);
            return;

        case Piece::title:
            added = (titles[binding.caption] = std::make_unique<LabelLine> (binding.caption)).get();
            break;

        case Piece::nameLabel:
        {
            auto& label = nameLabels[binding.key.get().toString()];
            label = std::make_unique<juce::Label>();
            label->setText ("None", juce::dontSendNotification);
            label->setJustificationType (juce::Justification::horizontallyCentred);
            label->setFont (juce::Font (12.0f));
            added = label.get();
            break;
        }

        case Piece::button:
            added = (buttons[binding.caption] = std::make_unique<juce::TextButton> (binding.caption)).get();
            break;

        case Piece::control:
            added = &controls.add (binding, programTree, *this);
            break;
    }

    addChildComponent (*added);
    added->setVisible (row.group == PageGroup::always || row.group == PageGroup::monoSwitch || row.group == PageGroup::layers);
    addToGroup (row.group, *added);
}

void ProgramPage::addToGroup (PageGroup group, juce::Component& component)
{
    groupMembers.emplace_back (group, &component);
}

void ProgramPage::setGroupVisible (PageGroup group, bool shouldBeVisible)
{
    for (const auto& [memberGroup, component] : groupMembers)
        if (memberGroup == group)
            component->setVisible (shouldBeVisible);
}

juce::Label& ProgramPage::getNameLabel (const juce::Identifier& numberKey) const
{
    return *nameLabels.at (numberKey.toString());
}

LabelLine& ProgramPage::getTitle (const juce::String& caption) const
{
    return *titles.at (caption);
}

juce::TextButton& ProgramPage::getButton (const juce::String& caption) const
{
    return *buttons.at (caption);
}

juce::Component& ProgramPage::control (const juce::Identifier& key) const
{
    auto* found = controls.get (key);
    jassert (found != nullptr);
    return *found;
}

void ProgramPage::setTitleWidth (int width)
{
    titleWidth = width;
    resized();
}

//==============================================================================
void ProgramPage::resized()
{
    layOutHeader();
    layOutCommon();
    layOutProg();
    layOutPadsAndMaps();
    layOutLayerButtons();
}

void ProgramPage::placeTitle (const juce::String& caption, int y)
{
    getTitle (caption).setBounds (margin, y, titleWidth, titleHeight);
}

void ProgramPage::layOutHeader()
{
    struct Place
    {
        juce::Label* label;
        int x, width;
    };

    const Place places[] {
        { headerLabels[0], 10, 100 },
        { headerLabels[1], 40, 100 },
        { headerLabels[2], 90, 100 },
        { headerLabels[3], 150, 140 },
        { &layersCaption, 300, 100 },
        { &layerCount, 360, 100 },
        { &versionCaption, 410, 100 },
        { &version, 470, 100 },
    };

    for (const auto& place : places)
        place.label->setBounds (place.x, 10, place.width, 20);
}

void ProgramPage::layOutCommon()
{
    placeTitle ("Common", below (layersCaption));

    auto& kb3 = control (ProgramKeys::kb3);
    auto& category = control (ProgramKeys::category);
    auto& subcategory = control (ProgramKeys::subcategory);
    auto& song = control (ProgramKeys::songid);
    auto& songName = getNameLabel (ProgramKeys::songid);

    kb3.setTopLeftPosition (margin, below (getTitle ("Common")));
    category.setTopLeftPosition (margin, below (kb3));
    subcategory.setTopLeftPosition (margin, below (category));
    song.setTopLeftPosition (rightOf (category), kb3.getY());
    songName.setBounds (song.getX() - 8, below (song), nameLabelWidth, nameLabelHeight);
    getButton ("Parameters").setBounds (rightOf (song), song.getY(), 130, 25);
}

void ProgramPage::layOutProg()
{
    placeTitle ("Prog", below (getNameLabel (ProgramKeys::songid)));

    auto& globals = control (ProgramKeys::globalflag);
    auto& outPanMode = control (ProgramKeys::outputpanmode);
    globals.setTopLeftPosition (margin, below (getTitle ("Prog")));
    outPanMode.setTopLeftPosition (margin, below (globals));

    const auto top = globals.getY();
    auto x = rightOf (outPanMode);

    for (const auto* key : { &ProgramKeys::outputgain, &ProgramKeys::outputpan1, &ProgramKeys::bendrange, &ProgramKeys::bendrangedown, &ProgramKeys::monoflag })
    {
        auto& c = control (*key);
        c.setTopLeftPosition (x, top);
        x = rightOf (c);
    }

    auto& bendDown = control (ProgramKeys::bendrangedown);
    auto& mono = control (ProgramKeys::monoflag);
    auto& porta = control (ProgramKeys::portaflag);
    auto& attack = control (ProgramKeys::attportaflag);
    porta.setTopLeftPosition (rightOf (bendDown), below (mono));
    control (ProgramKeys::monosampxfadeflag).setTopLeftPosition (rightOf (bendDown), below (porta));
    control (ProgramKeys::legatoflag).setTopLeftPosition (rightOf (mono), top);
    attack.setTopLeftPosition (rightOf (mono), below (mono));
    control (ProgramKeys::portslope).setTopLeftPosition (rightOf (attack), top);
}

void ProgramPage::layOutPadsAndMaps()
{
    placeTitle ("Pads", below (control (ProgramKeys::portslope)));

    auto& padsControl = control (ProgramKeys::pad16control);
    auto& padsChannel = control (ProgramKeys::pad16channel);
    const auto padsTop = below (getTitle ("Pads"));
    padsControl.setTopLeftPosition (margin, padsTop);
    padsChannel.setTopLeftPosition (rightOf (padsControl), padsTop);
    control (ProgramKeys::pad16program).setTopLeftPosition (rightOf (padsChannel), padsTop);

    // The maps and the organ's settings take turns in one place.
    placeTitle ("Common 2", below (padsChannel));
    placeTitle ("KB3", below (padsChannel));

    auto& key = control (ProgramKeys::intonationkey);
    auto& intonation = control (ProgramKeys::intonationmap);
    auto& tuning = control (ProgramKeys::tuningmap);
    auto& editIntonation = getButton ("Edit Intonation Map");
    key.setTopLeftPosition (margin, below (getTitle ("Common 2")));
    editIntonation.setBounds (margin, below (key) + 10, key.getWidth(), 25);
    getButton ("Edit Tuning Map").setBounds (margin, below (editIntonation) + 10, key.getWidth(), 25);
    intonation.setTopLeftPosition (rightOf (key), key.getY());
    tuning.setTopLeftPosition (rightOf (intonation), key.getY());

    for (auto* dial : { &intonation, &tuning })
        getNameLabel (dial == &intonation ? ProgramKeys::intonationmap : ProgramKeys::tuningmap)
            .setBounds (dial->getX() - 8, below (*dial), nameLabelWidth, nameLabelHeight);

    auto& preamp = control (ProgramKeys::nopreamp);
    auto& pedal = control (ProgramKeys::KB3FootExpression);
    auto& leakMode = control (ProgramKeys::leakmode);
    auto& leakage = control (ProgramKeys::toneleak);
    const auto kb3Top = below (getTitle ("KB3"));
    preamp.setBounds (margin, kb3Top, 100, 20);
    pedal.setTopLeftPosition (margin, below (preamp));
    leakMode.setTopLeftPosition (margin, below (pedal));
    leakage.setTopLeftPosition (rightOf (leakMode), kb3Top);
    control (ProgramKeys::volume).setTopLeftPosition (rightOf (leakage), kb3Top);
}

void ProgramPage::layOutLayerButtons()
{
    placeTitle ("Edit Layers", below (getNameLabel (ProgramKeys::tuningmap)) + 5);

    const auto firstRowY = below (getTitle ("Edit Layers")) + 10;

    for (int i = 0; i < numLayerButtons; ++i)
    {
        auto& button = getLayerButton (i);

        if (i < layerButtonsPerRow)
            button.setBounds (margin + 55 * i, firstRowY, 45, 25);
        else
            button.setBounds (getLayerButton (i - layerButtonsPerRow).getX(), below (getLayerButton (i - layerButtonsPerRow)) + 10, 45, 25);
    }
}
