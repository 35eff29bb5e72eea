#include "ProgramPage.h"

#include "constants/ProgramKeys.h"
#include "constants/Tables.h"

namespace
{
constexpr int margin = 10;
constexpr int titleHeight = 20;
constexpr int nameLabelWidth = 91;
constexpr int nameLabelHeight = 20;
constexpr int layerButtonsPerRow = 16;

enum class Kind : juce::uint8
{
    title,     // a title line
    toggle,    // a toggle button showing a flag
    combo,     // a labelled combo box, the property being the item's position
    knob,      // a labelled dial: plain, through a table, or scaled
    nameLabel, // the name of the object a number names
    button     // a text button
};

int rightOf (const juce::Component& c) { return c.getRight(); }
int below (const juce::Component& c) { return c.getBottom(); }
} // namespace

/** One thing on the page, in the order they are built and stacked. */
struct ProgramPage::Row
{
    Kind kind;
    const char* caption;
    DeclaredKey key; // the bound property; for a name label the number it names
    int minimum = 0;
    int maximum = 0;
    const std::vector<juce::String>* table = nullptr;
    const char* unit = "";
    PageGroup group = PageGroup::always;
    float scale = 0.0f; // not 0: a knob showing its value times this, with one decimal
    int valueOffset = 0;
};

const std::vector<ProgramPage::Row>& ProgramPage::rows()
{
    using G = PageGroup;
    using K = Kind;

    static const std::vector<Row> table {
        { K::title, "Common", {} },
        { K::toggle, "KB3", ProgramKeys::kb3 },
        { K::combo, "Category", ProgramKeys::category, 0, 0, &programCategoryNames },
        { K::combo, "Subcategory", ProgramKeys::subcategory, 0, 0, &programSubcategoryNames[0] },
        { K::knob, "Song", ProgramKeys::songid, 0, 8191 },
        { K::nameLabel, "", ProgramKeys::songid },
        { K::title, "Prog", {} },
        { K::toggle, "Globals", ProgramKeys::globalflag },
        { K::combo, "Out Pan Mode", ProgramKeys::outputpanmode, 0, 0, &outPanModeLabels },
        { K::knob, "Output Gain", ProgramKeys::outputgain, -96, 24, nullptr, "dB" },
        { K::knob, "Output Pan", ProgramKeys::outputpan1, -64, 64 },
        { K::knob, "BendRangeUp", ProgramKeys::bendrange, -123, 123, &centsLabels, "ct" },
        { K::knob, "BendRangeDown", ProgramKeys::bendrangedown, -123, 123, &centsLabels, "ct" },
        { K::toggle, "Monophonic", ProgramKeys::monoflag, 0, 0, nullptr, "", G::monoSwitch },
        { K::toggle, "Portamento", ProgramKeys::portaflag, 0, 0, nullptr, "", G::mono },
        { K::toggle, "MonoSamp Xfade", ProgramKeys::monosampxfadeflag, 0, 0, nullptr, "", G::mono },
        { K::toggle, "Legato", ProgramKeys::legatoflag, 0, 0, nullptr, "", G::mono },
        { K::toggle, "Portamento Attk", ProgramKeys::attportaflag, 0, 0, nullptr, "", G::portamento },
        { K::knob, "Portamento Rate", ProgramKeys::portslope, 0, 127, &portamentoRateLabels, "/s", G::portamento },
        { K::title, "Pads", {}, 0, 0, nullptr, "", G::pads },
        { K::combo, "Pads Control", ProgramKeys::pad16control, 0, 0, &padsControlLabels, "", G::pads },
        { K::knob, "Pads Channel", ProgramKeys::pad16channel, 0, 17, &padsChannelLabels, "", G::padsChannel },
        { K::knob, "Pads Program", ProgramKeys::pad16program, 1, 8191, nullptr, "", G::padsProgram },
        { K::title, "Common 2", {}, 0, 0, nullptr, "", G::common2 },
        { K::combo, "Intonation Key", ProgramKeys::intonationkey, 0, 0, &pitchClassNames, "", G::common2 },
        { K::knob, "Intonation Map", ProgramKeys::intonationmap, 0, 127, nullptr, "", G::common2 },
        { K::nameLabel, "", ProgramKeys::intonationmap, 0, 0, nullptr, "", G::common2 },
        { K::knob, "Tuning Map", ProgramKeys::tuningmap, 0, 8191, nullptr, "", G::common2 },
        { K::nameLabel, "", ProgramKeys::tuningmap, 0, 0, nullptr, "", G::common2 },
        { K::button, "Edit Intonation Map", {}, 0, 0, nullptr, "", G::common2 },
        { K::button, "Edit Tuning Map", {}, 0, 0, nullptr, "", G::common2 },
        { K::title, "KB3", {}, 0, 0, nullptr, "", G::kb3 },
        { K::toggle, "Preamp Resp", ProgramKeys::nopreamp, 0, 0, nullptr, "", G::kb3 },
        { K::combo, "Exp Pedal", ProgramKeys::KB3FootExpression, 0, 0, &kb3ExpPedalLabels, "", G::kb3 },
        { K::combo, "Leak Mode", ProgramKeys::leakmode, 0, 0, &kb3LeakModeLabels, "", G::kb3 },
        { K::knob, "Leakage", ProgramKeys::toneleak, 0, 152, nullptr, "dB", G::kb3, 0.5f, -192 },
        { K::knob, "Volume Adjust", ProgramKeys::volume, -96, 96, nullptr, "dB", G::kb3 },
        { K::title, "Edit Layers", {}, 0, 0, nullptr, "", G::layers },
    };
    return table;
}

ProgramPage::ProgramPage (juce::ValueTree* programTree, std::array<juce::Label*, 4> objectHeaderLabels)
    : headerLabels (objectHeaderLabels)
{
    layersCaption.setText ("Layers : ", juce::dontSendNotification);
    versionCaption.setText ("Version : ", juce::dontSendNotification);

    for (auto* label : headerLabels)
        addAndMakeVisible (*label);

    for (auto* label : { &layersCaption, &layerCount, &versionCaption, &version })
        addAndMakeVisible (*label);

    for (const auto& row : rows())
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

    addRow ({ Kind::button, "Parameters", {} }, programTree);
}

ProgramPage::~ProgramPage() = default;

void ProgramPage::addRow (const Row& row, juce::ValueTree* programTree)
{
    juce::Component* added = nullptr;

    switch (row.kind)
    {
        case Kind::title:
            added = (titles[row.caption] = std::make_unique<LabelLine> (row.caption)).get();
            break;

        case Kind::nameLabel:
        {
            auto& label = nameLabels[row.key.get().toString()];
            label = std::make_unique<juce::Label>();
            label->setText ("None", juce::dontSendNotification);
            label->setJustificationType (juce::Justification::horizontallyCentred);
            label->setFont (juce::Font (12.0f));
            added = label.get();
            break;
        }

        case Kind::button:
            added = (buttons[row.caption] = std::make_unique<juce::TextButton> (row.caption)).get();
            break;

        case Kind::toggle:
        case Kind::combo:
        case Kind::knob:
        {
            Binding control;
            control.kind = row.kind == Kind::toggle  ? Binding::Kind::toggle
                           : row.kind == Kind::combo ? Binding::Kind::combo
                                                     : Binding::Kind::knob;
            control.key = row.key;
            control.caption = row.caption;
            control.minimum = row.minimum;
            control.maximum = row.maximum;
            control.table = row.table;
            control.unit = row.unit;
            control.scale = row.scale;
            control.decimals = row.scale != 0.0f ? 1 : 0;
            added = &controls.add (control, programTree, *this);

            if (row.valueOffset != 0)
                controls.dial (row.key)->getDial().setValueOffset (row.valueOffset);

            break;
        }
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
