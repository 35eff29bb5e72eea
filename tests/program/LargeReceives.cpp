#include "LargeReceives.h"

namespace LargeReceives
{
namespace
{
    // As a PC3 sends them: no family byte.
    const HeaderCodes instrument { false, 0x00, 0x40 };

    constexpr std::size_t frameBytes = 2;  // F0, F7
    constexpr std::size_t headerBytes = 6; // 07 model 00 5A command 00
    constexpr std::size_t fieldBytes = 10; // type, number, offset, size
    constexpr std::size_t checksumBytes = 2;

    // The image's first bytes, as many as a Load of messageLength bytes carries.
    std::vector<juce::uint8> cutForLoad (std::vector<juce::uint8> image, std::size_t messageLength)
    {
        const auto numBytes = dataBytesOfLoad (messageLength);
        jassert (image.size() >= numBytes);
        image.resize (numBytes);
        return image;
    }

    std::vector<juce::uint8> steps (std::size_t count, int seed)
    {
        std::vector<juce::uint8> bytes (count);

        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<juce::uint8> ((i * 7 + static_cast<std::size_t> (seed)) % 251 + 1);

        return bytes;
    }
} // namespace

SysExBytes loadAnnouncing (int type, const std::vector<juce::uint8>& data, juce::uint32 announcedSize)
{
    SysExBytes fields;
    appendType (fields, type);
    appendNumber (fields, 1);
    append21 (fields, 0);
    append21 (fields, announcedSize);

    const auto packed = packBytes (data.data(), data.size());
    fields.insert (fields.end(), packed.begin(), packed.end());
    appendChecksum (fields, packed.data(), packed.size());
    return makeObjectMessage (instrument, SysExCommand::Load, fields);
}

SysExBytes programLoad (const std::vector<juce::uint8>& image)
{
    return loadAnnouncing (ObjectType::Program, image, static_cast<juce::uint32> (image.size()));
}

std::size_t dataBytesOfLoad (std::size_t messageLength)
{
    const auto numPacked = messageLength - frameBytes - headerBytes - fieldBytes - checksumBytes;
    jassert (numPacked % 8 != 1); // a group carries at least one byte
    return 7 * (numPacked / 8) + (numPacked % 8 == 0 ? 0 : numPacked % 8 - 1);
}

WholeProgram longNameRecord (bool allName)
{
    WholeProgram p;
    constexpr int destination = 21;
    constexpr std::size_t recordLength = 32000;
    const std::string name = "Filter Cutoff";
    const auto record = allName ? steps (recordLength, 9) : ProgramImages::nameRecord (name, steps (recordLength - name.size() - 1, 3));
    p.parameters.items = { { destination, 64, record, {} } };
    p.parameters.vpsItems = { { 1, destination, 10, 74 } };
    return p;
}

WholeProgram longSequencerRows()
{
    WholeProgram p;
    p.arp.values["seqstepseqon"] = 1;

    const auto base = p.bytes().size();
    const auto perRow = (15700 - base) / 4;
    p.arp.note.steps = steps (perRow, 1);
    p.arp.vel.steps = steps (perRow, 2);
    p.arp.dur.steps = steps (perRow, 3);
    p.arp.beat.steps = steps (perRow, 4);
    return p;
}

WholeProgram chainOwner()
{
    WholeProgram p;
    p.fx[0].chain = chainOwnerInsertChain;

    for (int k = 0; k < 16; ++k)
        p.parameters.vpsItems.push_back ({ 4, 10 + k, k, k });

    return p;
}

namespace
{
    // 1,033 bytes whose size field says 60,138: a chain whose list runs on into the rest.
    SysExBytes oversizedChain (FxChain chain)
    {
        constexpr std::size_t messageLength = 1033;
        chain.algorithms = { { 12, 1 } };
        return loadAnnouncing (ObjectType::FxChain, cutForLoad (chain.bytes(), messageLength), 60138);
    }

    // 2,096 bytes of a one-layer Program whose size field says 70,000.
    SysExBytes oversizedProgram (const WholeProgram& program)
    {
        constexpr std::size_t messageLength = 2096;
        return loadAnnouncing (ObjectType::Program, cutForLoad (program.bytes(), messageLength), 70000);
    }
} // namespace

SysExBytes oversizedChainValuesLoad()
{
    std::vector<int> values (200);

    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<int> (k * 3 + 1);

    FxChain chain;
    chain.blocks = { { 100, 1, 0, 12, { 1, 2, 3, 4, 5, 6, 7, 8 } }, { 101, 1, 0, 12, values, 32767 } };
    return oversizedChain (chain);
}

SysExBytes oversizedChainParametersLoad()
{
    FxChain chain;
    chain.blocks = { { 100, 1, 0, 12, { 1, 2, 3, 4, 5, 6, 7, 8 } } };
    chain.paramCount = 32767;

    for (int j = 0; j < 40; ++j)
        chain.parameters.push_back ({ 10 + j, j, "Param " + juce::String (j), 12 });

    return oversizedChain (chain);
}

SysExBytes oversizedVpsLoad()
{
    constexpr std::size_t messageLength = 343;
    WholeProgram p;
    p.layers.clear();
    p.parameters.vnumitems = 32767;

    for (int k = 0; k < 64; ++k)
        p.parameters.vpsItems.push_back ({ 1 + k % 5, k, k, k });

    const auto image = p.build();
    jassert (image.offsetOf ("parameters.vps0.vtype") < static_cast<int> (dataBytesOfLoad (messageLength)));
    return loadAnnouncing (ObjectType::Program, cutForLoad (image.get(), messageLength), 1658628);
}

SysExBytes oversizedSequencerLoad()
{
    WholeProgram p;
    p.arp.values["seqstepseqon"] = 1;
    p.arp.note.arpwownsteps = 65535;
    p.arp.note.steps = steps (2000, 1);
    return oversizedProgram (p);
}

SysExBytes oversizedInfoListLoad()
{
    WholeProgram p;
    p.parameters.pnumitems = 32767;

    for (int i = 0; i < 100; ++i)
        p.parameters.items.push_back ({ i, i, ProgramImages::nameRecord ("P" + std::to_string (i)), {} });

    p.parameters.vpsItems = { { 1, 7, 0, 0 }, { 1, 0, 0, 0 } };
    return oversizedProgram (p);
}

SysExBytes oversizedCcSequencerLoad()
{
    WholeProgram p;
    p.versionMinor = 6;
    p.arp.values["arpversmaj"] = 1;
    p.ccSeq.count = 0x7FFFFFFF;
    p.ccSeq.stepsPerRow = 200;
    return oversizedProgram (p);
}
} // namespace LargeReceives
