#include "Layer.h"

#include "LayerKeys.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"

namespace
{
const juce::Colour pageColour { 0xff282828 };

void showOn (juce::Component& page, std::initializer_list<juce::Component*> members)
{
    for (auto* member : members)
        page.addAndMakeVisible (member);
}

void hide (std::initializer_list<juce::Component*> members)
{
    for (auto* member : members)
        member->setVisible (false);
}
} // namespace

KTabPage& Layer::addPage (const juce::String& name, int tabIndex)
{
    auto* page = new KTabPage();
    tabs.addTab (name, pageColour, page, true, tabIndex);
    return *page;
}

void Layer::buildLayerPage()
{
    using namespace LayerKeys;

    auto& page = addPage ("Layer", 0);
    const auto control = [this] (const juce::Identifier& key)
    { return controls.get (key); };

    page.addAndMakeVisible (*layerTitle);
    page.addChildComponent (getFmToggle());
    showOn (page, { control (opaque), control (sotenuto), control (freeze), control (ignorerelease), control (holdthroughattack), control (holduntildecay) });
    showOn (page, { control (lowkey), control (highkey), control (mindelay), control (maxdelay), control (enablelow), control (enablehigh) });
    showOn (page, { control (lowvelocity), control (highvelocity), control (bend), control (trigger), control (delaycontrol), control (enable), control (enablesense), control (sustainpedal) });
    showOn (page, { keymapTitle.get(), control (stereo), control (ksr), control (altctrl), control (altmethod), control (playbackmode) });
    showOn (page, { control (keymap1), &keymap1Name, control (keymap2), &keymap2Name });
    showOn (page, { control (transpose), control (timbreshift), control (keymapkeytrack), control (keymapveltrack) });
    showOn (page, { control (crossfade), control (crossfadesense), control (panmode), control (pantable), control (ProgramKeys::remapen), control (ProgramKeys::exclmapid) });
    showOn (page, { outputTitle.get(), control (pan1), control (fine) });

    // An FM layer has no output section of its own.
    if (layerInt (fmflag) == 1)
        hide ({ control (playbackmode), outputTitle.get(), control (crossfade), control (crossfadesense), control (panmode), control (pantable), control (ProgramKeys::remapen), control (ProgramKeys::exclmapid), control (pan1), control (fine) });

    auto& insert = *fxSlots[0];
    page.addAndMakeVisible (insert);
    insert.getOwnerControls().get (FxKeys::lyrfxmode)->setVisible (true);

    for (auto* aux : { fxSlots[1].get(), fxSlots[2].get() })
    {
        page.addAndMakeVisible (aux);
        hide ({ aux->getControls().get (FxKeys::fxboutput), aux->getControls().get (FxKeys::fxbchainid), &aux->getChainNameLabel() });
    }
}

void Layer::buildDspPage()
{
    auto& page = addPage ("DSP", 1);
    showOn (page, { &cseg->getEditAlgorithmButton(), cseg->getAlgorithmDial(), cseg->getAltInputDial(), cseg.get(), algDisplay.get() });

    for (auto* selector : selectors)
        page.addChildComponent (selector);

    for (auto& segment : segments)
        page.addAndMakeVisible (*segment);
}

void Layer::buildEnvPage (int tabIndex)
{
    auto& page = addPage ("Env", tabIndex);
    showOn (page, { envelopes[0].get(), envelopes[1].get(), envelopes[2].get(), envelopeControl.get() });

    if (layerInt (LayerKeys::fmflag) == 1)
        envelopes[2]->setVisible (false);
}

/* A page built anew holds the variants of the program-level blocks that the Program's global
   flag selects, as one already built would after the flag's change. */
void Layer::buildModPage (int tabIndex)
{
    auto& page = addPage ("Mod", tabIndex);
    showOn (page, { lfos[0].get(), lfos[1].get(), asrs[0].get(), asrs[1].get() });
    showOn (page, { funs[0].get(), funs[1].get(), funs[2].get(), funs[3].get() });

    for (auto& separator : separators)
        page.addAndMakeVisible (*separator);

    if (layerInt (LayerKeys::globalflaglayer) != 0)
        showModBlocks (page, true);

    modPage = &page;
}

void Layer::buildFmPage()
{
    addPage ("FM", -1);
}
