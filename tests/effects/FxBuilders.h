#pragma once

#include "support/ImageBuilder.h"

#include <optional>
#include <utility>
#include <vector>

/* Builders of the FX bytes a Program carries and fetches, from named fields: an FX slot's
   12-byte record and a received FX chain. The Program's tests compose their images from
   these too. */

/** One FX slot record. */
struct FxRecord
{
    int versionMajor = 1;
    int versionMinor = 0;
    int tag = 0;
    int flags = 0; // bit 0 output, bit 1 aux 1 type, bit 2 aux 2 type
    int chain = 0; // 16 bits
    int aux1 = 0;  // an insert slot's send in bits 0-6, pre/post in bit 7
    int aux2 = 0;
    int layerFxMode = 0;
    int otherLayer = 0;
    int mod1 = 0;
    int mod2 = 0;

    ImageBuilder build() const
    {
        ImageBuilder b;
        b.u8 ("fxbversmaj", versionMajor)
            .u8 ("fxbversmin", versionMinor)
            .u8 ("fxbtag", tag)
            .u8 ("flags", flags)
            .u16 ("fxbchainid", chain)
            .u8 ("aux1", aux1)
            .u8 ("aux2", aux2)
            .u8 ("lyrfxmode", layerFxMode)
            .u8 ("otherlyrix", otherLayer)
            .u8 ("mod1", mod1)
            .u8 ("mod2", mod2);
        return b;
    }

    std::vector<juce::uint8> bytes() const { return build().get(); }
};

/** One block of an FX chain. */
struct FxChainBlock
{
    FxChainBlock (int preset, int major, int minor, int algorithm, std::vector<int> valuesToUse, std::optional<int> count = {})
        : presetId (preset), tagMajor (major), tagMinor (minor), algorithmId (algorithm), values (std::move (valuesToUse)), valueCount (count)
    {
    }

    int presetId = 0;
    int tagMajor = 0;
    int tagMinor = 0;
    int algorithmId = 0;
    std::vector<int> values;
    std::optional<int> valueCount; // what the block says it holds; none: values.size()
};

/** One parameter of an FX chain; its name field is nameLength bytes, the name's characters
    padded with zeros or cut, none for a length of 0 or less. */
struct FxChainParameter
{
    FxChainParameter (juce::int64 idToUse, int valueToUse, juce::String nameToUse, std::optional<int> length = {})
        : id (idToUse), value (valueToUse), name (std::move (nameToUse)), nameLength (length)
    {
    }

    juce::int64 id = 0;
    int value = 0;
    juce::String name;
    std::optional<int> nameLength; // none: the name's length
};

/** A received FX chain's payload. Field names: "versmaj", "versmin", "algid" i, "listend",
    "fxmods", "numblocks", "block" j, "values" j, "pversmaj", "numparams", "param" j,
    "name" j, "end". */
struct FxChain
{
    int versionMajor = 1;
    int versionMinor = 10;
    std::vector<std::pair<int, int>> algorithms; // algorithm id and its second value
    std::vector<FxChainBlock> blocks;
    std::optional<int> blockCount;
    int paramVersionMajor = 1;
    int paramVersionMinor = 0;
    std::vector<FxChainParameter> parameters;
    std::optional<int> paramCount;

    static int fxModRecordsFor (int minor) { return minor >= 10 ? 30 : 15; }

    ImageBuilder build() const
    {
        ImageBuilder b;
        b.u8 ("versmaj", versionMajor).u8 ("versmin", versionMinor);

        for (std::size_t i = 0; i < algorithms.size(); ++i)
            b.u16 ("algid" + std::to_string (i), algorithms[i].first).u16 ("", algorithms[i].second);

        b.fill ("listend", 4).fill ("", 48, 0x5A);
        b.fill ("fxmods", fxModRecordsFor (versionMinor) * 10, 0x33);
        b.u16 ("numblocks", blockCount.value_or (static_cast<int> (blocks.size())));

        for (std::size_t j = 0; j < blocks.size(); ++j)
        {
            const auto& block = blocks[j];
            b.u16 ("block" + std::to_string (j), block.presetId)
                .u8 ("", block.tagMajor)
                .u8 ("", block.tagMinor)
                .u16 ("", block.algorithmId)
                .u16 ("", block.valueCount.value_or (static_cast<int> (block.values.size())));
            b.fill ("values" + std::to_string (j), 0);

            for (const auto value : block.values)
                b.u16 ("", value);
        }

        b.u8 ("pversmaj", paramVersionMajor).u8 ("", paramVersionMinor);
        b.u16 ("numparams", paramCount.value_or (static_cast<int> (parameters.size())));

        for (std::size_t j = 0; j < parameters.size(); ++j)
        {
            const auto& p = parameters[j];
            const auto length = p.nameLength.value_or (p.name.length());
            b.u32 ("param" + std::to_string (j), p.id).u16 ("", p.value).u16 ("", length);
            b.text ("name" + std::to_string (j), p.name, juce::jmax (0, length));
        }

        b.fill ("end", 0);
        return b;
    }

    std::vector<juce::uint8> bytes() const { return build().get(); }
};
