#include "WholeProgramImage.h"

namespace
{
constexpr int fmFlagBit = 0x20;
constexpr int organFlagBit = 0x40;
} // namespace

LayerImage fmLayer()
{
    LayerImage layer;
    layer.layerFlags = fmFlagBit;
    return layer;
}

ImageBuilder WholeProgram::build() const
{
    ImageBuilder b;
    b.text ("progheader", header, 3);
    b.u8 ("programversmaj", versionMajor).u8 ("programversmin", versionMinor);

    auto progValues = prog;
    progValues["numlayers"] = layerByte();
    progValues["flags"] = flags | (organ ? organFlagBit : 0);
    b.append ("common", ProgramImages::progCommon (common, progValues));

    b.append ("blocks", programBlocks.build());

    for (std::size_t slot = 0; slot < fx.size(); ++slot)
        b.append ("fx" + std::to_string (slot), fx[slot].build());

    b.bytes ("fxreserved", fxReserved);
    b.append ("kb3", kb3.build());

    for (std::size_t i = 0; i < layers.size(); ++i)
        b.append ("layer" + std::to_string (i), layers[i].build());

    if (organ || layerByte() < 32)
        b.u8 ("lyrtail", tail);

    b.append ("parameters", ProgramImages::parameters (parameters));
    b.append ("arp", ProgramImages::arp (arp));
    b.append ("pads", ProgramImages::pads (pads));

    if (isNewFormat())
    {
        b.append ("common2", ProgramImages::progCommon2 (common2));

        for (std::size_t i = 0; i < fm.size(); ++i)
            b.append ("fm" + std::to_string (i), fm[i].build());

        b.append ("ccseq", ProgramImages::ccSeq (ccSeq));
        b.append ("pad16", ProgramImages::pad16 (pad16));
    }

    return b;
}

namespace ExchangeProgram
{
WholeProgram image()
{
    WholeProgram p;
    p.versionMinor = 6;
    p.layers.resize (3);
    p.layers[0].cseg.keymap1 = 10;
    p.layers[1].cseg.keymap1 = 11;
    p.layers[1].cseg.algorithm = algorithm;
    p.layers[2].cseg.keymap1 = 13;
    p.fx[0].chain = 0;
    p.fx[1].chain = auxChain;
    p.fx[2].chain = 0;
    p.common.values["songid"] = song;
    p.common2["intonationmap"] = intonationMap;
    p.common2["tuningmap"] = 0;
    p.parameters.vpsItems = { { 2, chainParameter } };
    return p;
}

std::vector<juce::uint8> algorithmPayload()
{
    AlgorithmPayload payload;
    payload.inputA[0] = 3;
    return payload.build().get();
}

std::vector<juce::uint8> chainPayload()
{
    FxChain chain;
    chain.parameters.push_back ({ chainParameter, 0, "Depth" });
    return chain.bytes();
}

std::vector<juce::uint8> intonationMapImage()
{
    std::vector<juce::uint8> map (24, 0);
    map[9] = 0xF2; // E, 14 cents flat
    map[8] = 0xFF;
    return map;
}

std::vector<NamedObject> objects()
{
    return {
        { 138, number, "Big Layers", image().bytes() },
        { 149, algorithm, "Alg 28", algorithmPayload() },
        { 156, auxChain, "Chorus", chainPayload() },
        { 133, 10, "Grand", {} },
        { 133, 11, "Strings", {} },
        { 133, 13, "Choir", {} },
        { 112, song, "Groove", {} },
        { 103, intonationMap, "Just", intonationMapImage() },
    };
}
} // namespace ExchangeProgram
