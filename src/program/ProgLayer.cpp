#include "ProgLayer.h"

#include "constants/ProgramKeys.h"
#include "layer/LayerKeys.h"
#include "protocol/BlockLayout.h"
#include "protocol/KObjectProtocol.h"

namespace
{
constexpr int fxSeparatorLength = 160;
constexpr int nameLabelWidth = 91;
constexpr int nameLabelHeight = 20;

void placeColumn (std::initializer_list<juce::Component*> column, int x, int y)
{
    for (auto* c : column)
    {
        c->setTopLeftPosition (x, y);
        y = c->getBottom();
    }
}

void placeRow (std::initializer_list<juce::Component*> row, int x, int y)
{
    for (auto* c : row)
    {
        c->setTopLeftPosition (x, y);
        x = c->getRight();
    }
}
} // namespace

ProgLayer::ProgLayer (int index, juce::ValueTree* programTreeToUse)
    : Layer (index, programTreeToUse)
{
    bindEditorRows();
    buildPages (false);
    addAndMakeVisible (getTabs());

    programTreeToUse->setProperty (ProgramKeys::previouslayer, -1, nullptr);
    getPreviousLayerButton().setButtonText ("Previous layer");
    getPreviousLayerButton().onClick = [this]
    { askForNeighbour (ProgramKeys::previouslayer); };
    addAndMakeVisible (getPreviousLayerButton());

    programTreeToUse->setProperty (ProgramKeys::nextlayer, -1, nullptr);
    getNextLayerButton().setButtonText ("Next layer");
    getNextLayerButton().onClick = [this]
    { askForNeighbour (ProgramKeys::nextlayer); };
    addAndMakeVisible (getNextLayerButton());

    for (auto& separator : fxSeparators)
        separator = std::make_unique<Separator> (0, fxSeparatorLength, 2);

    if (auto* layerPage = getTabs().getTabContentComponent (0))
        for (auto& separator : fxSeparators)
            layerPage->addAndMakeVisible (*separator);

    setSize (editorWidth, editorHeight);
}

ProgLayer::~ProgLayer() = default;

void ProgLayer::buildPages (bool fmPages)
{
    buildLayerPage();

    if (fmPages)
    {
        buildEnvPage (1);
        buildModPage (2);
        buildFmPage();
    }
    else
    {
        buildDspPage();
        buildEnvPage (2);
        buildModPage (3);
    }
}

void ProgLayer::askForNeighbour (const juce::Identifier& key)
{
    getProgramTree()->setProperty (key, getLayerIndex() * 32 + getTabs().getCurrentTabIndex(), nullptr);
}

int ProgLayer::layerValue (const juce::Identifier& key) const
{
    return static_cast<juce::int16> (storedInt (const_cast<ProgLayer*> (this)->getTree()[key]));
}

void ProgLayer::parseMyObject (const ImageView& image, int& pos)
{
    Layer::parseMyObject (image, pos);
    showLayerPageSettings();
}

//==============================================================================
void ProgLayer::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (ready && changedTree == getTree() && key == LayerKeys::fmflag)
        showFmPages (layerValue (key));

    Layer::valueTreePropertyChanged (changedTree, key);
}

// The pages go, the controls on them stay, and the pages are built again in the new order.
void ProgLayer::showFmPages (int fmFlag)
{
    getFmToggle().showState (fmFlag != 0);
    getTabs().clearTabs();
    buildPages (fmFlag == 1);

    if (auto* layerPage = getTabs().getTabContentComponent (0))
        for (auto& separator : fxSeparators)
            layerPage->addAndMakeVisible (*separator);

    showLayerPageSettings();
    resized();
}

//==============================================================================
void ProgLayer::resized()
{
    getTabs().setBounds (getLocalBounds());
    getPreviousLayerButton().setBounds (300, 5, 100, 20);
    getNextLayerButton().setBounds (getPreviousLayerButton().getRight() + 10, 5, 100, 20);

    layOutLayerPage();
    layOutDspPage();
    layOutEnvPage();
    layOutModPage();
}

void ProgLayer::layOutLayerPage()
{
    using namespace LayerKeys;
    const auto c = [this] (const juce::Identifier& key)
    { return getControls().get (key); };

    auto& title = getLayerTitle();
    title.setBounds (10, 5, getRight(), 20);
    const auto belowTitle = title.getBottom();

    placeColumn ({ &getFmToggle(), c (opaque), c (sotenuto), c (freeze), c (ignorerelease), c (holdthroughattack), c (holduntildecay) }, 10, belowTitle + 10);
    placeColumn ({ c (lowvelocity), c (highvelocity), c (bend), c (trigger), c (delaycontrol), c (enable), c (enablesense), c (sustainpedal) }, c (holdthroughattack)->getRight(), belowTitle);
    placeRow ({ c (lowkey), c (highkey), c (mindelay), c (maxdelay), c (enablelow), c (enablehigh) }, c (sustainpedal)->getRight(), belowTitle);

    auto& keymaps = getKeymapTitle();
    keymaps.setBounds (10, c (sustainpedal)->getBottom() + 10, getRight(), 20);
    const auto belowKeymap = keymaps.getBottom();

    placeColumn ({ c (stereo), c (ksr) }, 10, belowKeymap + 10);
    placeColumn ({ c (altctrl), c (altmethod), c (playbackmode) }, c (ksr)->getRight(), belowKeymap);

    auto* firstKeymap = c (LayerKeys::keymap1);
    auto* secondKeymap = c (LayerKeys::keymap2);
    firstKeymap->setTopLeftPosition (c (altctrl)->getRight(), belowKeymap);
    secondKeymap->setTopLeftPosition (firstKeymap->getRight() + 20, belowKeymap);

    auto& firstName = getKeymapNameLabel (1);
    firstName.setBounds (firstKeymap->getX() - 8, firstKeymap->getBottom(), nameLabelWidth, nameLabelHeight);
    getKeymapNameLabel (2).setBounds (secondKeymap->getX() - 8, secondKeymap->getBottom(), nameLabelWidth, nameLabelHeight);
    placeRow ({ c (LayerKeys::transpose), c (LayerKeys::timbreshift), c (keymapkeytrack), c (keymapveltrack) }, secondKeymap->getRight(), belowKeymap);

    auto& output = getOutputTitle();
    output.setBounds (10, firstName.getBottom() + 10, 290, 20);
    placeColumn ({ c (crossfade), c (crossfadesense), c (panmode), c (pantable), c (ProgramKeys::remapen), c (ProgramKeys::exclmapid) }, 10, output.getBottom());
    placeRow ({ c (pan1), c (fine) }, c (ProgramKeys::exclmapid)->getRight(), output.getBottom());

    auto x = output.getRight();

    for (int i = 0; i < 3; ++i)
    {
        auto& separator = getFxSeparator (i);
        separator.setBounds (x + 5, firstName.getBottom() + 30, 2, fxSeparatorLength);

        auto& slot = getFxSlot (3 + i);
        slot.setTopLeftPosition (separator.getRight(), firstName.getBottom() + 10);
        x = slot.getRight();
    }
}

void ProgLayer::layOutDspPage()
{
    auto& pitchSegment = getCseg();
    auto& editAlgorithm = pitchSegment.getEditAlgorithmButton();
    editAlgorithm.setBounds (10, 20, 130, 25);
    placeRow ({ pitchSegment.getAlgorithmDial(), pitchSegment.getAltInputDial() }, editAlgorithm.getRight(), 0);

    auto& display = getAlgDisplay();
    display.setBounds (10, pitchSegment.getAltInputDial()->getBottom(), 1377, 100);

    // The selectors line up with the segments below them, which start where the pitch
    // segment ends.
    for (int segment = 1; segment <= 4; ++segment)
        getDspSelector (segment).setTopLeftPosition (pitchSegment.getWidth() + 13 + 235 * (segment - 1), display.getY() + 45);

    pitchSegment.setTopLeftPosition (0, display.getBottom());
    placeRow ({ &getSegment (1), &getSegment (2), &getSegment (3), &getSegment (4), &getSegment (0) }, pitchSegment.getRight(), display.getBottom());
}

void ProgLayer::layOutEnvPage()
{
    placeColumn ({ &getEnvelope (0), &getEnvelopeControl(), &getEnvelope (1), &getEnvelope (2) }, 0, 0);
}

// The layer's own blocks and the Program's share their places; the layer shows one of each.
void ProgLayer::layOutModPage()
{
    auto& lfo1 = getLfo (0);
    lfo1.setTopLeftPosition (0, 5);

    auto& firstSeparator = getModSeparator (0);
    firstSeparator.setBounds (lfo1.getRight() + 5, 5, 2, modSeparatorLength);
    getLfo (1).setTopLeftPosition (firstSeparator.getRight(), 5);
    getProgramLfo().setTopLeftPosition (firstSeparator.getRight(), 5);

    auto& asr1 = getAsr (0);
    asr1.setTopLeftPosition (0, lfo1.getBottom() + 5);
    getAsr (1).setTopLeftPosition (0, asr1.getBottom() + 5);
    getProgramAsr().setTopLeftPosition (0, asr1.getBottom() + 5);

    auto& fun1 = getFun (0);
    fun1.setTopLeftPosition (0, getAsr (1).getBottom() + 5);

    const std::array<std::pair<juce::Component*, juce::Component*>, 3> pairs { {
        { &getFun (1), &getProgramFun (1) },
        { &getFun (2), nullptr },
        { &getFun (3), &getProgramFun (3) },
    } };

    juce::Component* before = &fun1;

    for (std::size_t i = 0; i < pairs.size(); ++i)
    {
        auto& separator = getModSeparator (static_cast<int> (i) + 1);
        separator.setBounds (before->getRight() + 5, fun1.getY(), 2, modSeparatorLength);

        for (auto* fun : { pairs[i].first, pairs[i].second })
            if (fun != nullptr)
                fun->setTopLeftPosition (separator.getRight(), fun1.getY());

        before = pairs[i].first;
    }
}
