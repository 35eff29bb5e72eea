#include "BenchSupport.h"

#include "LargeReceives.h"
#include "effects/FxKeys.h"
#include "program/Program.h"
#include "protocol/ProtocolState.h"
#include "protocol/RequestQueue.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <memory>
#include <streambuf>

/* A Program editor receiving objects whose counted lists run to thousands of entries,
   headless, each through the protocol's handling of its Load: unpacked into an image of the
   size the Load announces, parsed, shown on the controls, and the Program emitted as a
   transmit would. Each has 100 ms: the window is frozen while it comes in. */

namespace
{
constexpr double targetMs = 100.0;

// Takes the parsers' trace lines, which are written as in use but not shown.
struct DiscardingBuffer : std::streambuf
{
    int overflow (int c) override { return c; }
};

void settle()
{
    deliverPostedMessages();
    clearRequestQueue();
}

std::unique_ptr<Program> newProgram()
{
    auto program = std::make_unique<Program>();
    program->broughtToFront();
    settle();
    return program;
}

// What the MIDI input hands the protocol: the bytes between F0 and F7.
void takeLoad (Program& program, const SysExBytes& load)
{
    protocolReady = false;
    program.parseObjectIoDom (load.data(), static_cast<int> (load.size()));
}

std::size_t emittedSize (Program& program)
{
    std::vector<juce::uint8> out;
    program.emitMyObject (out);
    return out.size();
}

// Each receive has the target, so the slowest is set against it: the first in the process,
// which makes the keys that later ones find made.
void report (benchmark::State& state, const StopWatch& watch, const SysExBytes& load, std::size_t emitted)
{
    state.counters["load_bytes"] = static_cast<double> (load.size() + 2);
    state.counters["emitted_bytes"] = static_cast<double> (emitted);
    state.counters["mean_ms"] = watch.secondsPerIteration (state) * 1000.0;
    reportAgainstTarget (state, "ms", watch.longestSeconds() * 1000.0, targetMs);
}

// A Program Load received into a new editor, shown and emitted.
void receiveProgramLoad (benchmark::State& state, const SysExBytes& load)
{
    DiscardingBuffer discard;
    StopWatch watch;
    std::size_t emitted = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        auto program = newProgram();
        receiveMode = RequestMode::User;
        auto* const shownBuffer = std::cout.rdbuf (&discard);
        state.ResumeTiming();

        watch.start();
        takeLoad (*program, load);
        deliverPostedMessages();
        emitted = emittedSize (*program);
        watch.stop();

        state.PauseTiming();
        std::cout.rdbuf (shownBuffer);
        settle();
        program.reset();
        settle();
        state.ResumeTiming();
    }

    report (state, watch, load, emitted);
}

void receivingALongNameRecord (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::programLoad (LargeReceives::longNameRecord (state.range (0) != 0).bytes()));
}

void receivingLongSequencerRows (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::programLoad (LargeReceives::longSequencerRows().bytes()));
}

void receivingAnOversizedVpsList (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::oversizedVpsLoad());
}

void receivingAnOversizedSequencerRow (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::oversizedSequencerLoad());
}

void receivingAnOversizedInfoList (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::oversizedInfoListLoad());
}

void receivingAnOversizedCcSequencer (benchmark::State& state)
{
    receiveProgramLoad (state, LargeReceives::oversizedCcSequencerLoad());
}

/* The slot turns to a chain that no request can carry and back, so it asks for its chain's
   name and data again, as a new number does; the name comes, and the data's request is the
   one on its way when its Load arrives. */
void askForChainAgain (Program& program, FXB& slot)
{
    auto& tree = slot.getTree();
    tree.setProperty (FxKeys::fxbchainid, 0xFFFF, nullptr);
    tree.setProperty (FxKeys::fxbchainid, LargeReceives::chainOwnerInsertChain, nullptr);
    program.setDepName ("Chorus");
    sendNextRequest();
}

// An FX chain received for the Program's insert slot, which names the rows from it.
void receiveChainLoad (benchmark::State& state, const SysExBytes& load)
{
    auto program = newProgram();
    receiveMode = RequestMode::User;
    takeLoad (*program, LargeReceives::programLoad (LargeReceives::chainOwner().bytes()));
    settle();

    auto& slot = program->getCommon().getFxSlot (0);

    DiscardingBuffer discard;
    StopWatch watch;
    std::size_t emitted = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        auto* const shownBuffer = std::cout.rdbuf (&discard);
        askForChainAgain (*program, slot);
        state.ResumeTiming();

        watch.start();
        takeLoad (*program, load);
        deliverPostedMessages();
        emitted = emittedSize (*program);
        watch.stop();

        state.PauseTiming();
        std::cout.rdbuf (shownBuffer);
        settle();
        state.ResumeTiming();
    }

    report (state, watch, load, emitted);
    program.reset();
    settle();
}

void receivingAnOversizedChainsValues (benchmark::State& state)
{
    receiveChainLoad (state, LargeReceives::oversizedChainValuesLoad());
}

void receivingAnOversizedChainsParameters (benchmark::State& state)
{
    receiveChainLoad (state, LargeReceives::oversizedChainParametersLoad());
}
} // namespace

BENCHMARK (receivingALongNameRecord)->ArgName ("allName")->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingLongSequencerRows)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedChainsValues)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedChainsParameters)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedVpsList)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedSequencerRow)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedInfoList)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAnOversizedCcSequencer)->Unit (benchmark::kMillisecond)->Iterations (5);
