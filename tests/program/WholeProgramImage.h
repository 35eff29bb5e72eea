#pragma once

#include "AlgorithmPayloadBuilder.h"
#include "FmBuilder.h"
#include "LayerImageBuilder.h"
#include "ProgramImages.h"
#include "effects/FxBuilders.h"
#include "kb3/KB3BlockBuilder.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/** A whole Program image as the instrument sends it, composed from the blocks' builders in
    the image's order. The layer count, the organ flag and the version decide which parts are
    written, as they decide for the instrument; a test sets what it is about and leaves the
    rest. Field names, for offsetOf(): "progheader", "programversmaj", "programversmin", the
    common header's and the Prog block's ("common.", "common.prog."), "blocks.", "fx0." to
    "fx2.", "fxreserved", "kb3.", "layer0." ..., "lyrtail", "parameters.", "arp.", "pads.",
    "common2.", "fm0." ..., "ccseq.", "pad16.". */
struct WholeProgram
{
    std::string header = "PRG";
    int versionMajor = 4;
    int versionMinor = 5;
    ProgramImages::CommonHeader common;
    ProgramImages::FieldValues prog; // the Prog block's fields; "numlayers" and "flags" below
    std::optional<int> layerCount;   // the Prog block's layer byte; none: the number of layers
    int flags = 0x18;                // the Prog block's flags byte, without the organ bit
    bool organ = false;
    ProgramBlocksImage programBlocks;
    std::array<FxRecord, 3> fx;
    std::vector<juce::uint8> fxReserved = std::vector<juce::uint8> (16, 0);
    KB3BlockImage kb3;
    std::vector<LayerImage> layers = std::vector<LayerImage> (1); // an organ Program: its one layer
    int tail = 0x2A;                                              // written unless 32 layers play
    ProgramImages::Parameters parameters;
    ProgramImages::Arp arp;
    ProgramImages::FieldValues pads;
    ProgramImages::FieldValues common2;
    std::vector<FmImage> fm; // one per FM layer, in order (the layers' flags say which)
    ProgramImages::CCSeq ccSeq;
    ProgramImages::FieldValues pad16;

    bool isNewFormat() const { return versionMajor == 4 && versionMinor > 5; }
    int layerByte() const { return layerCount.value_or (static_cast<int> (layers.size())); }

    ImageBuilder build() const;
    std::vector<juce::uint8> bytes() const { return build().get(); }
};

// A layer image with its FM flag set.
LayerImage fmLayer();

/** The Program the exchange and end-to-end tests receive from the instrument model, with
    the objects it names. */
namespace ExchangeProgram
{
constexpr int number = 300;
constexpr int algorithm = 28; // layer 1's
constexpr int auxChain = 7;   // Aux 1's; the insert has chain 0
constexpr int chainParameter = 17;
constexpr int intonationMap = 2;
constexpr int song = 40;

WholeProgram image();
std::vector<juce::uint8> algorithmPayload();
std::vector<juce::uint8> chainPayload();
std::vector<juce::uint8> intonationMapImage();

struct NamedObject
{
    int type;
    int number;
    juce::String name;
    std::vector<juce::uint8> image;
};

// The Program first, then the Algorithm, the chain, the keymaps, the song and the map.
std::vector<NamedObject> objects();
} // namespace ExchangeProgram
