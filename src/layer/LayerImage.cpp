#include "Layer.h"

#include "LayerKeys.h"
#include "LayerLayouts.h"
#include "LayerState.h"
#include "constants/ProgramFormat.h"
#include "constants/ProgramKeys.h"

#include <functional>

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

/** One part of the layer image, in image order. The parse and the emit walk the same rows, so
    what is read is what is written. */
struct Layer::ImageRow
{
    std::function<void (Layer&, const ImageView&, int& pos)> parse;
    std::function<void (Layer&, std::vector<juce::uint8>&)> emit;
};

// A row that is one of the layer's own layouts, read and written over the layer's trees.
Layer::ImageRow Layer::layoutRow (const BlockLayout& (*layout)())
{
    return { [layout] (Layer& l, const ImageView& image, int& pos)
             { layout().parse (image, pos, l.imageTrees()); },
             [layout] (Layer& l, std::vector<juce::uint8>& out)
             { layout().emit (out, l.imageTrees()); } };
}

const std::vector<Layer::ImageRow>& Layer::imageRows()
{
    using Out = std::vector<juce::uint8>;

    static const std::vector<ImageRow> rows {
        // Both forms of the layer block read the same bits; an organ Program's layer writes its own.
        { [] (Layer& l, const ImageView& image, int& pos)
          { LayerLayouts::layerBlock (false).parse (image, pos, l.imageTrees()); },
          [] (Layer& l, Out& out)
          { LayerLayouts::layerBlock (l.isOrganProgram()).emit (out, l.imageTrees()); } },
        layoutRow (LayerLayouts::versions),
        { [] (Layer& l, const ImageView& image, int& pos)
          { l.parseLayerFlags (image, pos); },
          [] (Layer& l, Out& out)
          { LayerLayouts::layerFlags().emit (out, l.imageTrees()); } },
        layoutRow (LayerLayouts::pc88Map),
        { [] (Layer& l, const ImageView& image, int& pos)
          {
              for (auto* block : l.imageBlocks())
                  block->parseMyObject (image, pos);
          },
          [] (Layer& l, Out& out)
          {
              for (auto* block : l.imageBlocks())
                  block->emitMyObject (out);
          } },
        { [] (Layer& l, const ImageView& image, int& pos)
          { l.parseNameField (image, pos); },
          [] (Layer& l, Out& out)
          { l.emitNameField (out); } },
    };
    return rows;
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

    for (const auto& row : imageRows())
        row.parse (*this, image, pos);

    // No Algorithm was asked for (none named, a number no request can carry, nobody to ask
    // on the layer's behalf): nothing comes, so the wait ends as a refusal ends it.
    endAlgorithmWaitUnanswered();
}

void Layer::emitMyObject (std::vector<juce::uint8>& out)
{
    for (const auto& row : imageRows())
        row.emit (*this, out);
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

void Layer::parseNameField (const ImageView& image, int& pos)
{
    LayerLayouts::nameHead().parse (image, pos, imageTrees());
    LayerLayouts::parseName (image, pos, layerInt (LayerKeys::stringlen), *tree);
    LayerLayouts::parseRfu (image, pos, *tree);
}

void Layer::emitNameField (std::vector<juce::uint8>& out)
{
    LayerLayouts::nameHead().emit (out, imageTrees());
    LayerLayouts::emitName (out, layerInt (LayerKeys::stringlen), *tree);
    LayerLayouts::emitRfu (out, *tree);
}

//==============================================================================
// The Program's copies of its modulation blocks in the order its image holds them, which is
// also how the layers on one Program tell one copy from another.
std::array<ModBlock*, Layer::numProgramBlocks> Layer::programBlocks()
{
    return { programAsr.get(), programFuns[0].get(), programLfo.get(), programFuns[1].get() };
}

void Layer::parseProgramBlocks (const ImageView& image, int pos)
{
    for (auto* block : programBlocks())
        block->parseMyObject (image, pos);
}

void Layer::emitProgramBlocks (std::vector<juce::uint8>& out)
{
    for (auto* block : programBlocks())
        block->emitMyObject (out);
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
