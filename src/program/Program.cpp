#include "Program.h"

#include "ProgLayer.h"
#include "ProgramBlockKeys.h"
#include "constants/ProgramKeys.h"
#include "diagnostics/Diagnostics.h"
#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Main.h"
#include "kb3/KB3Mod.h"
#include "layer/LayerState.h"
#include "protocol/ObjectKeys.h"

namespace
{
const juce::Colour background (0xff282828);
constexpr int maxNameLength = 16;
constexpr int fxSeparatorLength = 160;

// The pages that come before the organ's: "Program" and "FX".
constexpr int firstKb3Page = 2;
constexpr int numKb3Pages = 3;

// A Program that was never received plays one layer.
constexpr int newProgramLayers = 1;
} // namespace

Program::Program()
{
    const ScopedEditorConstruction building;

    page = std::make_unique<ProgramPage> (tree.get(), std::array<juce::Label*, 4> { &idCaption, &numberLabel, &nameCaption, &nameLabel }, pageRows());
    fxPage = std::make_unique<KTabPage>();
    tabs.addTab ("Program", background, page.get(), false);
    tabs.addTab ("FX", background, fxPage.get(), false);
    addAndMakeVisible (tabs);

    common = std::make_unique<ProgCommon> (tree.get(), this);
    arp = std::make_unique<Arp>();
    pads = std::make_unique<Pads>();
    pad16 = std::make_unique<Pad16> (tree.get());
    common2 = std::make_unique<ProgCommon2> (tree.get());
    ccSeq = std::make_unique<CCSeq>();

    buildHeader();
    buildMapEditors();
    buildLayers();
    buildParameterWindow();

    kb3 = std::make_unique<KB3> (tree.get());
    kb3->setRequester (this);

    buildFxPage();
    setSize (920, 700);

    tree->setProperty (ObjectKeys::number, 0, nullptr);
    tree->setProperty (ObjectKeys::name, juce::String(), nullptr);
    tree->setProperty (ProgramKeys::numlayers, newProgramLayers, nullptr);

    // The Prog block's layer byte is what a reader counts the layer images by, so a Program
    // that was never received says the layer it carries. A received one overwrites both.
    common->getProg().getTree().setProperty (ProgramKeys::numlayers, newProgramLayers, nullptr);
    parameters->getTree().setProperty (ProgramBlockKeys::programparse, 0, nullptr);
}

Program::~Program()
{
    // The blocks go before the tree: nothing they do on their way may reach this listener.
    tree->removeListener (this);
}

void Program::buildHeader()
{
    idCaption.setText ("ID : ", juce::dontSendNotification);
    numberLabel.setText ("None", juce::dontSendNotification);
    nameCaption.setText ("Name : ", juce::dontSendNotification);
    nameLabel.setEditable (true, false, false);
    nameLabel.onTextChange = [this]
    { applyEditedName(); };
}

void Program::applyEditedName()
{
    nameLabel.setText (nameLabel.getText().substring (0, maxNameLength), juce::dontSendNotification);
    tree->setProperty (ObjectKeys::name, nameLabel.getText(), nullptr);
}

void Program::buildMapEditors()
{
    intonationViewport = std::make_unique<KViewPort>();
    intonationMap = std::make_unique<IntonationMap>();
    page->getButton ("Edit Intonation Map").onClick = [this]
    { editIntonationMap(); };

    tuningViewport = std::make_unique<KViewPort>();
    tuningMap = std::make_unique<TuningMap>();
    page->getButton ("Edit Tuning Map").onClick = [this]
    { editTuningMap(); };
}

std::unique_ptr<ObjectWindow> Program::makeWindow (const juce::String& title, KViewPort& viewport, juce::Component& content, int width, int height) const
{
    auto window = std::make_unique<ObjectWindow> (title);
    viewport.setSize (juce::jmin (screenWidth, width), juce::jmin (screenHeight, height));
    viewport.setViewedComponent (&content, false);
    window->setContentNonOwned (&viewport, true);
    return window;
}

void Program::buildLayers()
{
    for (int i = 0; i < numLayers; ++i)
    {
        const auto index = static_cast<std::size_t> (i);
        layerViewports[index] = std::make_unique<KViewPort>();
        layers[index] = std::make_unique<ProgLayer> (i, tree.get());
        layers[index]->setRequester (this);
        layerWindows[index] = makeWindow ("Layer" + juce::String (i + 1), *layerViewports[index], *layers[index], 1410, 800);

        page->getLayerButton (i).onClick = [this, i]
        { showLayerWindow (i); };
    }
}

void Program::buildParameterWindow()
{
    parameterViewport = std::make_unique<KViewPort>();
    parameters = std::make_unique<Parameters>();
    parameterWindow = makeWindow ("Parameters", *parameterViewport, *parameters, 600, 5000);

    page->getButton ("Parameters").onClick = [this]
    { parameterWindow->setVisible (true); };
}

void Program::buildFxPage()
{
    fxSeparator = std::make_unique<Separator> (0, fxSeparatorLength, 2);
    fxPage->addAndMakeVisible (*fxSeparator);

    for (int slot = 0; slot < ProgCommon::numFxSlots; ++slot)
        fxPage->addAndMakeVisible (common->getFxSlot (slot));
}

//==============================================================================
void Program::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void Program::resized()
{
    tabs.setBounds (getLocalBounds());
    page->setTitleWidth (getRight());

    auto& insert = common->getFxSlot (0);
    auto& aux1 = common->getFxSlot (1);
    auto& aux2 = common->getFxSlot (2);
    insert.setTopLeftPosition (0, 5);
    aux1.setTopLeftPosition (0, insert.getBottom() + 5);
    fxSeparator->setBounds (aux1.getRight() + 5, insert.getBottom() + 25, 2, fxSeparatorLength);
    aux2.setTopLeftPosition (fxSeparator->getRight(), insert.getBottom() + 5);
}

void Program::broughtToFront()
{
    currentObjectType = ObjectType::Program;
    currentObject = this;
}

void Program::setBlockDepName (const ObjectRequest&, juce::String) {}

//==============================================================================
void Program::hideLayerWindows()
{
    for (auto& window : layerWindows)
        if (window != nullptr)
            window->setVisible (false);
}

void Program::showLayerWindow (int index)
{
    layerWindows[static_cast<std::size_t> (index)]->setVisible (true);
}

void Program::showLayerWindowOnPage (int index, int pageIndex)
{
    auto& window = *layerWindows[static_cast<std::size_t> (index)];
    window.setVisible (true);
    window.toFront (true);
    getLayer (index).getTabs().setCurrentTabIndex (pageIndex);
}

//==============================================================================
void Program::showGlobalsSwitch()
{
    page->getControls().get (ProgramKeys::globalflag)->setVisible (true);
}

void Program::addKb3Tab()
{
    writeDiagnostic ("Program::addKb3Tab");
    inKb3Mode = true;
    segmentsReady = false;

    page->setGroupVisible (PageGroup::layers, false);
    showGlobalsSwitch();
    page->setGroupVisible (PageGroup::monoSwitch, false);
    page->setGroupVisible (PageGroup::mono, false);
    page->setGroupVisible (PageGroup::portamento, false);
    page->setGroupVisible (PageGroup::common2, false);
    page->setGroupVisible (PageGroup::kb3, true);

    const std::array<std::pair<const char*, juce::Component*>, numKb3Pages> organPages { {
        { "KB3", &kb3->getMainPage() },
        { "KB3 EPK", &kb3->getEpkPage() },
        { "KB3 Mod", &kb3->getModPage() },
    } };

    for (const auto& [name, content] : organPages)
    {
        auto* organPage = new KTabPage();
        organPage->addAndMakeVisible (*content);
        tabs.addTab (name, background, organPage, true);
    }
}

void Program::removeKb3Tab()
{
    inKb3Mode = false;
    segmentsReady = true;

    page->setGroupVisible (PageGroup::layers, true);
    showGlobalsSwitch();
    page->setGroupVisible (PageGroup::monoSwitch, true);
    showMonoControls();

    if (isNewFormat())
        page->setGroupVisible (PageGroup::common2, true);

    page->setGroupVisible (PageGroup::kb3, false);

    for (int i = 0; i < numKb3Pages; ++i)
        if (tabs.getNumTabs() > firstKb3Page)
            tabs.removeTab (firstKb3Page);
}
