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
