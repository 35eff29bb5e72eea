#include "kb3/KB3.h"
#include "protocol/ProtocolState.h"

#include <benchmark/benchmark.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

namespace
{
// Two organ blocks that differ in every byte, so that each receive changes every control.
std::array<std::vector<juce::uint8>, 2> makeBlocks()
{
    std::array<std::vector<juce::uint8>, 2> blocks;

    for (int i = 0; i < 92; ++i)
    {
        blocks[0].push_back (static_cast<juce::uint8> (i + 1));
        blocks[1].push_back (static_cast<juce::uint8> (100 - i));
    }

    return blocks;
}

// Target: 30 ms, the organ section being a small part of a Program editor's construction.
void buildingTheOrganSection (benchmark::State& state)
{
    protocolReady = false;
    juce::ValueTree program ("model");

    for (auto _ : state)
    {
        auto kb3 = std::make_unique<KB3> (&program);
        benchmark::DoNotOptimize (kb3.get());
    }

    state.counters["target_ms"] = 30.0;
}

// Target: 1 ms, from the second receive on (the first adds every key to its tree).
void receivingAnOrganBlock (benchmark::State& state)
{
    protocolReady = false;
    juce::ValueTree program ("model");
    KB3 kb3 (&program);
    const auto blocks = makeBlocks();
    int pos = 0;
    kb3.parseMyObject (ImageView (blocks[1]), pos);
    size_t next = 0;

    for (auto _ : state)
    {
        pos = 0;
        kb3.parseMyObject (ImageView (blocks[next]), pos);
        next = 1 - next;
        benchmark::DoNotOptimize (pos);
    }

    state.counters["target_ms"] = 1.0;
}
} // namespace

BENCHMARK (buildingTheOrganSection)->Unit (benchmark::kMillisecond);
BENCHMARK (receivingAnOrganBlock)->Unit (benchmark::kMillisecond);
