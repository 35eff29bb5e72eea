#include "Program.h"

#include "ProgLayer.h"
#include "ProgramBlockKeys.h"
#include "constants/ProgramFormat.h"
#include "constants/ProgramKeys.h"
#include "kb3/KB3.h"
#include "layer/LayerKeys.h"
#include "layer/LayerLayouts.h"
#include "protocol/BlockLayout.h"
#include "protocol/ObjectKeys.h"
#include "protocol/ProtocolState.h"

namespace
{
constexpr int headerTextLength = 3;

// The common block follows the header's text and its two version bytes.
constexpr int commonBlockPosition = 5;
} // namespace

/** One part of the image, in image order, with the condition under which it is there. The
    parse and the emit walk the same rows, so what is read is what is written. */
struct Program::ImageRow
{
    bool (*present) (const Program&);
    std::function<void (Program&, const ImageView&, int& pos)> parse;
    std::function<void (Program&, std::vector<juce::uint8>&)> emit;
};

namespace
{
bool always (const Program&) { return true; }
} // namespace

// A row that is one of the Program's blocks, read and written by the block itself.
template <typename Block>
Program::ImageRow Program::blockRow (std::unique_ptr<Block> Program::*block, bool (*present) (const Program&))
{
    return { present,
             [block] (Program& p, const ImageView& image, int& pos)
             { (p.*block)->parseMyObject (image, pos); },
             [block] (Program& p, std::vector<juce::uint8>& out)
             { (p.*block)->emitMyObject (out); } };
}

const std::vector<Program::ImageRow>& Program::imageRows()
{
    using Out = std::vector<juce::uint8>;
    const auto newFormat = [] (const Program& p)
    { return p.isNewFormat(); };

    static const std::vector<ImageRow> rows {
        { always,
          [] (Program& p, const ImageView& image, int& pos)
          {
              TextFields::parse (image, pos, headerTextLength, *p.tree, ProgramKeys::progheader, ProgramKeys::progheaderbytes);
              pos += headerTextLength;
          },
          [] (Program& p, Out& out)
          { TextFields::emit (out, headerTextLength, *p.tree, ProgramKeys::progheader, ProgramKeys::progheaderbytes); } },
        { always,
          [] (Program& p, const ImageView& image, int& pos)
          { p.parseVersions (image, pos); },
          [] (Program& p, Out& out)
          {
              for (const auto* key : { &ProgramKeys::programversmaj, &ProgramKeys::programversmin })
                  out.push_back (static_cast<juce::uint8> (storedInt (p.tree->getProperty (*key))));
          } },
        blockRow (&Program::common, always),
        { always,
          [] (Program& p, const ImageView& image, int& pos)
          {
              for (auto* layer : p.layersHoldingProgramBlocks())
                  layer->parseProgramBlocks (image, pos);

              pos += LayerLayouts::programBlocksSize;
          },
          [] (Program& p, Out& out)
          { p.programBlocksHolder().emitProgramBlocks (out); } },
        { always,
          [] (Program& p, const ImageView& image, int& pos)
          { p.common->parseProgramFx (image, pos); },
          [] (Program& p, Out& out)
          { p.common->emitProgramFx (out); } },
        blockRow (&Program::kb3, always),
        { always,
          [] (Program& p, const ImageView& image, int& pos)
          {
              for (auto* layer : p.layersInUse())
                  layer->parseMyObject (image, pos);
          },
          [] (Program& p, Out& out)
          {
              for (auto* layer : p.layersInUse())
                  layer->emitMyObject (out);
          } },
        { [] (const Program& p)
          { return p.layerAfterLast() != nullptr; },
          [] (Program& p, const ImageView& image, int& pos)
          { p.layerAfterLast()->parseLayerTail (image, pos); },
          [] (Program& p, Out& out)
          { p.layerAfterLast()->emitLayerTail (out); } },
        blockRow (&Program::parameters, always),
        blockRow (&Program::arp, always),
        blockRow (&Program::pads, always),
        blockRow (&Program::common2, newFormat),
        { newFormat,
          [] (Program& p, const ImageView& image, int& pos)
          {
              for (auto* fm : p.fmBlocksInUse())
                  fm->parseMyObject (image, pos);
          },
          [] (Program& p, Out& out)
          {
              for (auto* fm : p.fmBlocksInUse())
                  fm->emitMyObject (out);
          } },
        blockRow (&Program::ccSeq, newFormat),
        blockRow (&Program::pad16, newFormat),
    };
    return rows;
}

//==============================================================================
void Program::parseMyObject (const ImageView& image, int& pos)
{
    if (receiveMode == RequestMode::Dependent)
        parseDependentPayload (image);
    else
        parseImage (image, pos);
}

void Program::emitMyObject (std::vector<juce::uint8>& out)
{
    for (const auto& row : imageRows())
        if (row.present (*this))
            row.emit (*this, out);
}

void Program::parseImage (const ImageView& image, int& pos)
{
    auto& parameterTree = parameters->getTree();
    parameterTree.setProperty (ProgramBlockKeys::programparse, 1, nullptr);

    storeLayerCount (image);
    selectOnInstrument();

    // Each condition is tested when its row is reached, so what the rows before stored
    // (the versions, the organ flag, a layer's FM flag) decides.
    for (const auto& row : imageRows())
        if (row.present (*this))
            row.parse (*this, image, pos);

    parameterTree.setProperty (ProgramBlockKeys::programparse, 2, nullptr);
    renameFromHeldChains();
    showPadsControls();
}

// The layer count drives the whole parse, so it is read first, from where the Prog block
// holds it. The Program has 32 layers; the block keeps its own copy as it came.
void Program::storeLayerCount (const ImageView& image)
{
    const auto count = ProgCommon::layerCountOf (image, commonBlockPosition);
    tree->setProperty (ProgramKeys::numlayers, juce::jmin (count, numLayers), nullptr);
}

void Program::selectOnInstrument() const
{
    const auto number = storedInt (tree->getProperty (ObjectKeys::number));
    sendMidi (juce::MidiMessage::controllerEvent (1, 0x20, (number / 128) & 0x7F));
    sendMidi (juce::MidiMessage::programChange (1, (number % 128) & 0x7F));
}

void Program::parseVersions (const ImageView& image, int& pos)
{
    {
        const juce::ScopedValueSetter<bool> storing (storingVersions, true);
        tree->setProperty (ProgramKeys::programversmaj, image.byteAt (pos), nullptr);
        tree->setProperty (ProgramKeys::programversmin, image.byteAt (pos + 1), nullptr);
    }

    pos += 2;
    showVersion (0);
}

bool Program::isNewFormat() const
{
    return isNewProgramFormat (storedInt (tree->getProperty (ProgramKeys::programversmaj)),
                               storedInt (tree->getProperty (ProgramKeys::programversmin)));
}

int Program::numLayersInUse() const
{
    return juce::jlimit (0, numLayers, storedInt (tree->getProperty (ProgramKeys::numlayers)));
}

bool Program::isOrganProgram() const
{
    return storedInt (tree->getProperty (ProgramKeys::kb3)) != 0;
}

std::vector<FM*> Program::fmBlocksInUse() const
{
    std::vector<FM*> blocks;

    for (auto* layer : layersInUse())
        if (storedInt (layer->getTree()[LayerKeys::fmflag]) == 1 && layer->getFm() != nullptr)
            blocks.push_back (layer->getFm());

    return blocks;
}
