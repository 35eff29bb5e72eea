#include "Layer.h"

#include "LayerKeys.h"
#include "LayerLayouts.h"
#include "LayerState.h"
#include "constants/ProgramFormat.h"
#include "constants/ProgramKeys.h"

BlockTrees Layer::imageTrees()
{
    return { tree.get(), nullptr, programTree };
}

bool Layer::isOrganProgram() const
{
    return programInt (ProgramKeys::kb3) != 0;
}

// The voice blocks in the order the image holds them; the Amp segment sits between F 2 and F 3.
std::array<KBase*, 19> Layer::imageBlocks()
{
    return { asrs[0].get(),
             asrs[1].get(),
             funs[0].get(),
             funs[1].get(),
             lfos[0].get(),
             lfos[1].get(),
             funs[2].get(),
             funs[3].get(),
             envelopeControl.get(),
             envelopes[0].get(),
             envelopes[1].get(),
             envelopes[2].get(),
             cseg.get(),
             segments[1].get(),
             segments[2].get(),
             segments[0].get(),
             segments[3].get(),
             segments[4].get(),
             fxSlots[0].get() };
}

//==============================================================================
void Layer::parseMyObject (const ImageView& image, int& pos)
{
    // The segments' functions are not configured while the layer is read: that waits for the
    // layer's Algorithm.
    tree->setProperty (LayerKeys::algstate, 1, nullptr);

    if (isNewProgramFormat (programInt (ProgramKeys::programversmaj), programInt (ProgramKeys::programversmin)))
    {
        getFmToggle().setVisible (true);
        newProgramFormat = true;
    }

    parseLayerBlock (image, pos);
    LayerLayouts::versions().parse (image, pos, imageTrees());
    parseLayerFlags (image, pos);
    parsePc88Map (image, pos);

    for (auto* block : imageBlocks())
        block->parseMyObject (image, pos);

    parseNameField (image, pos);

    // No Algorithm was asked for (none named, a number no request can carry, nobody to ask
    // on the layer's behalf): nothing comes, so the wait ends as a refusal ends it.
    if (layerInt (LayerKeys::algorithmRequested) != 1)
        tree->setProperty (LayerKeys::algstate, 0, nullptr);
}

void Layer::emitMyObject (std::vector<juce::uint8>& out)
{
    emitLayerBlock (out);
    LayerLayouts::versions().emit (out, imageTrees());
    LayerLayouts::layerFlags().emit (out, imageTrees());
    emitPc88Map (out);

    for (auto* block : imageBlocks())
        block->emitMyObject (out);

    LayerLayouts::nameHead().emit (out, imageTrees());
    LayerLayouts::emitName (out, layerInt (LayerKeys::stringlen), *tree);
    LayerLayouts::emitRfu (out, *tree);
}

void Layer::parseLayerBlock (const ImageView& image, int& pos)
{
    LayerLayouts::layerBlock (false).parse (image, pos, imageTrees());
}

void Layer::emitLayerBlock (std::vector<juce::uint8>& out)
{
    LayerLayouts::layerBlock (isOrganProgram()).emit (out, imageTrees());
}

/* The keys the layer flags give are stored in this order after the byte itself; the trigger
   and the sustain pedal also take bits of the layer block's flags, read before. */
void Layer::parseLayerFlags (const ImageView& image, int& pos)
{
    LayerLayouts::layerFlags().parse (image, pos, imageTrees());
    const auto flagsByte = layerInt (LayerKeys::layerflags);

    tree->setProperty (LayerKeys::trigger, LayerLayouts::triggerFrom (flagsByte, layerInt (LayerKeys::lyrblkmoreflags)), nullptr);
    tree->setProperty (LayerKeys::sustainpedal, LayerLayouts::sustainPedalFrom (layerInt (LayerKeys::lyrblkflags), flagsByte), nullptr);
    tree->setProperty (LayerKeys::fmflag, (flagsByte >> 5) & 1, nullptr);

    // The FM data follows in the Program image's tail, read into this block by the Program.
    if (layerInt (LayerKeys::fmflag) == 1)
        fm = std::make_unique<FM> (layerIndex);
    else
        fm.reset();

    tree->setProperty (LayerKeys::ksr, (flagsByte >> 3) & 1, nullptr);
}

void Layer::parsePc88Map (const ImageView& image, int& pos)
{
    LayerLayouts::pc88Map().parse (image, pos, imageTrees());
}

void Layer::emitPc88Map (std::vector<juce::uint8>& out)
{
    LayerLayouts::pc88Map().emit (out, imageTrees());
}

void Layer::parseNameField (const ImageView& image, int& pos)
{
    LayerLayouts::nameHead().parse (image, pos, imageTrees());
    LayerLayouts::parseName (image, pos, layerInt (LayerKeys::stringlen), *tree);
    LayerLayouts::parseRfu (image, pos, *tree);
}

//==============================================================================
void Layer::parseProgramBlocks (const ImageView& image, int pos)
{
    programAsr->parseMyObject (image, pos);
    programFuns[0]->parseMyObject (image, pos);
    programLfo->parseMyObject (image, pos);
    programFuns[1]->parseMyObject (image, pos);
}

void Layer::emitProgramBlocks (std::vector<juce::uint8>& out)
{
    programAsr->emitMyObject (out);
    programFuns[0]->emitMyObject (out);
    programLfo->emitMyObject (out);
    programFuns[1]->emitMyObject (out);
}

void Layer::parseLayerTail (const ImageView& image, int& pos)
{
    tree->setProperty (LayerKeys::lyrtail, static_cast<int> (image.byteAt (pos)), nullptr);
    ++pos;
}

void Layer::emitLayerTail (std::vector<juce::uint8>& out)
{
    out.push_back (static_cast<juce::uint8> (layerInt (LayerKeys::lyrtail)));
}
