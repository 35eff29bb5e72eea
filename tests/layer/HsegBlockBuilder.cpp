#include "HsegBlockBuilder.h"

ImageBuilder HsegBlock::build() const
{
    ImageBuilder image;
    image.u8 ("hsegtag", tag)
        .u8 ("dspfid", dspId)
        .u8 ("coarse", mainParameter)
        .u8 ("fine", secondParameter)
        .u8 ("keytrack", keyTrack)
        .u8 ("veltrack", velTrack)
        .u8 ("source1", source1)
        .u8 ("depth", depth)
        .u8 ("depthcontrol", depthControl)
        .u8 ("mindepth", minDepth)
        .u8 ("maxdepth", maxDepth)
        .u8 ("source2", source2)
        .u8 ("padkeysync", padAndKeySync)
        .u8 ("tscrlsb", tscrlsb)
        .u8 ("panmode", panMode)
        .u8 ("pan1", pan)
        .u16 ("outputgain", outputGain)
        .u16 ("outputpanmode2", outputPanMode2)
        .u8 ("outputpan1", outputPan1)
        .u8 ("outputpan2", outputPan2);
    return image;
}

HsegBlock HsegBlock::everyFieldSet (int dspId)
{
    HsegBlock block;
    block.tag = 0x31;
    block.dspId = dspId;
    block.mainParameter = 0xC8;
    block.secondParameter = 0xE7;
    block.keyTrack = 0x9C;
    block.velTrack = 0x64;
    block.source1 = 0x81;
    block.depth = 0xF6;
    block.depthControl = 0xFF;
    block.minDepth = 0x80;
    block.maxDepth = 0x7F;
    block.source2 = 0x20;
    block.padAndKeySync = 0x13;
    block.tscrlsb = 0xAB;
    block.panMode = 0xA0;
    block.pan = 0xC0;
    block.outputGain = 0xBEEF;
    block.outputPanMode2 = 0x8001;
    block.outputPan1 = 0xFE;
    block.outputPan2 = 0x01;
    return block;
}
