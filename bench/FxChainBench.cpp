#include "effects/FxChainLayouts.h"
#include "protocol/ByteImage.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <streambuf>

namespace
{
// A chain as a large effect sends it: one algorithm, two blocks of 16 values and 200
// parameters with 12-byte names, about 4.4 KB.
std::vector<juce::uint8> makeChain (int numParams)
{
    std::vector<juce::uint8> chain { 1, 10 };
    pushInt16 (chain, 7);
    pushInt16 (chain, 3);
    chain.resize (chain.size() + 52 + 30 * 10, 0);

    pushInt16 (chain, 2);

    for (int block = 0; block < 2; ++block)
    {
        pushInt16 (chain, static_cast<juce::uint16> (100 + block));
        chain.push_back (1);
        chain.push_back (0);
        pushInt16 (chain, 7);
        pushInt16 (chain, 16);

        for (int k = 0; k < 16; ++k)
            pushInt16 (chain, static_cast<juce::uint16> (k * 100));
    }

    chain.push_back (1);
    chain.push_back (0);
    pushInt16 (chain, static_cast<juce::uint16> (numParams));

    for (int j = 0; j < numParams; ++j)
    {
        pushInt32 (chain, 0x1000 + j);
        pushInt16 (chain, static_cast<juce::uint16> (j));
        pushInt16 (chain, 12);
        const auto name = ("Param " + juce::String (j)).paddedRight ('\0', 12);

        for (int i = 0; i < 12; ++i)
            chain.push_back (static_cast<juce::uint8> (name[i]));
    }

    return chain;
}

// Takes the parser's trace lines, which are written as in use but not shown.
struct DiscardingBuffer : std::streambuf
{
    int overflow (int c) override { return c; }
};

// Target: 1% of the chain's wire time at 3,125 bytes/s, 14 ms for 4.4 KB.
void parsingAnFxChain (benchmark::State& state)
{
    const auto chain = makeChain (static_cast<int> (state.range (0)));

    DiscardingBuffer discard;
    auto* const shownBuffer = std::cout.rdbuf (&discard);

    for (auto _ : state)
    {
        // A chain the slot has not held before: every key is new to its tree.
        juce::ValueTree slotTree ("modeltype");
        int pos = 0;
        parseFxChainPayload (ImageView (chain), pos, slotTree);
        benchmark::DoNotOptimize (pos);
    }

    std::cout.rdbuf (shownBuffer);

    state.counters["payload_bytes"] = static_cast<double> (chain.size());
    state.counters["target_ms"] = 14.0;
}
} // namespace

BENCHMARK (parsingAnFxChain)->Arg (200)->Unit (benchmark::kMillisecond);
