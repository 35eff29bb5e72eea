#pragma once

#include "CsegBuilder.h"
#include "HsegBlockBuilder.h"
#include "ModBlockBuilders.h"
#include "effects/FxBuilders.h"
#include "support/ImageBuilder.h"

#include <array>
#include <optional>
#include <vector>

/** One layer image as the instrument sends it, from named fields: the layer's own bytes as
    they stand in the image and the voice blocks by their builders' fields.

    Field names, for offsetOf(): the layer block's "lyrtag", "enablelow", "lowkey", "highkey",
    "velocity", "enable", "blockflags", "moreflags", "vtrig", "enablehigh", "delaycontrol",
    "mindelay", "maxdelay", "crossfade"; "layerversmaj", "layerversmin", "layercategory",
    "layerflags"; "pc88maptag", "pantable", "pc88mapexcl"; the blocks' fields prefixed
    "asr0." "asr1." "fun0." to "fun3." "lfo0." "lfo1." "envc." "env0." to "env2." "cseg."
    "f1." "f2." "amp." "f3." "f4." "fx."; "screenxpos", "screentimbre", "stringlen",
    "name", "layerrfu". */
struct LayerImage
{
    int lyrtag = 0;
    int enableLowByte = 0xC0; // "enablelow" 0
    int lowkey = 0;
    int highkey = 127;
    int velocity = 0x07; // both velocities 0
    int enable = 0;
    int blockFlags = 0;
    int moreFlags = 0;
    int vtrig = 0;
    int enableHighByte = 0x81; // "enablehigh" 0
    int delaycontrol = 0;
    int mindelay = 0;
    int maxdelay = 0;
    int crossfade = 0;

    int layerversmaj = 0;
    int layerversmin = 0;
    int layercategory = 0;
    int layerFlags = 0;

    int pc88maptag = 0;
    int pantable = 0;
    int pc88mapexcl = 0;

    std::array<ModBlockImages::AsrFields, 2> asrs {};
    std::array<ModBlockImages::FunFields, 4> funs {};
    std::array<ModBlockImages::LfoFields, 2> lfos {};
    ModBlockImages::EnvCFields envelopeControl {};
    std::array<ModBlockImages::EnvFields, 3> envelopes {};
    CsegImage cseg {};
    std::array<HsegBlock, 5> segments {}; // by segment: 0 the Amp segment, 1 to 4 F 1 to F 4
    FxRecord fx {};

    int screenxpos = 0;
    int screentimbre = 0;
    std::vector<juce::uint8> name;   // the whole name field
    std::optional<int> stringLength; // none: the name field's size
    std::vector<juce::uint8> rfu = std::vector<juce::uint8> (8, 0);

    // A name field of the length: the text, then a zero and the padding, or the text cut.
    static std::vector<juce::uint8> nameField (const juce::String& text, int length, juce::uint8 padding = 0);

    ImageBuilder build() const;
    std::vector<juce::uint8> bytes() const { return build().get(); }
};

/** The 20 bytes the Program keeps its modulation blocks in: ASR 1, FUN 1, LFO 1, FUN 3. */
struct ProgramBlocksImage
{
    ModBlockImages::AsrFields asr1 {};
    ModBlockImages::FunFields fun1 {};
    ModBlockImages::LfoFields lfo1 {};
    ModBlockImages::FunFields fun3 {};

    ImageBuilder build() const { return ModBlockImages::programBlocks (asr1, fun1, lfo1, fun3); }
};
