#include "BenchSupport.h"

#include "WholeProgramImage.h"
#include "program/Program.h"
#include "protocol/ProtocolState.h"
#include "protocol/RequestQueue.h"
#include "protocol/SysExFrame.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

/* A Program editor receiving a 32-layer Program of the new format, headless: the image
   walked by its blocks alone (its emit, where no listener runs), and received into the
   editor, where every changed field is shown on its control. The budget of a receive is 1%
   of the packed image's time on the cable at 3,125 bytes a second; the first receive into a
   new editor, which adds every key to its trees, has 185 ms. */

namespace
{
constexpr double cableBytesPerSecond = 3125.0;

// Two 32-layer Programs that differ in many of every layer's fields, four layers FM.
WholeProgram programVariant (int variant)
{
    WholeProgram p;
    p.versionMinor = 6;
    p.layers.resize (32);
    p.common.values["category"] = 1 + variant;
    p.fx[1].chain = 7 + variant;

    for (int i = 0; i < 32; ++i)
    {
        auto& layer = p.layers[static_cast<std::size_t> (i)];

        if (i % 8 == 3)
            layer.layerFlags = 0x20;

        layer.lowkey = (i + variant * 5) % 60;
        layer.highkey = 127 - (i + variant * 3) % 60;
        layer.mindelay = i * 3 + variant;
        layer.cseg.keymap1 = 100 + i + variant * 40;
        layer.cseg.trans = (i % 12) - variant * 6;
        layer.cseg.algorithm = 1 + (i + variant) % 30;
        layer.name = LayerImage::nameField ("Layer " + juce::String (i + variant * 40), 16, ' ');

        for (auto& envelope : layer.envelopes)
            envelope.times[0] = i + variant * 17;
    }

    for (int k = 0; k < 4; ++k)
        p.fm.emplace_back();

    return p;
}

double budgetSeconds (std::size_t imageBytes)
{
    return 0.01 * static_cast<double> (packedSize (imageBytes)) / cableBytesPerSecond;
}

// What the protocol does with a Load; the requests the receive queued are dropped after.
void receive (Program& program, const std::vector<juce::uint8>& image)
{
    receiveMode = RequestMode::User;
    protocolReady = false;
    int pos = 0;
    program.parseMyObject (ImageView (image), pos);
    benchmark::DoNotOptimize (pos);
}

void settle()
{
    deliverPostedMessages();
    clearRequestQueue();
}

std::vector<juce::uint8> emitted (Program& program)
{
    std::vector<juce::uint8> out;
    program.emitMyObject (out);
    return out;
}

void reportImage (benchmark::State& state, std::size_t imageBytes)
{
    state.counters["image_bytes"] = static_cast<double> (imageBytes);
    state.counters["packed_bytes"] = static_cast<double> (packedSize (imageBytes));
}

// The blocks' walk alone: every block writes its bytes; no listener runs.
void emittingA32LayerProgram (benchmark::State& state)
{
    Program program;
    const auto image = programVariant (0).bytes();
    receive (program, image);
    settle();
    StopWatch watch;

    for (auto _ : state)
    {
        watch.start();
        auto out = emitted (program);
        watch.stop();
        benchmark::DoNotOptimize (out.data());
    }

    reportImage (state, image.size());
    reportAgainstTarget (state, "ms", watch.secondsPerIteration (state) * 1000.0, budgetSeconds (image.size()) * 1000.0);
}

// A new editor's first receive and the transmit's emit.
void receivingIntoANewProgram (benchmark::State& state)
{
    const auto image = programVariant (1).bytes();
    StopWatch watch;

    for (auto _ : state)
    {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        settle();
        state.ResumeTiming();

        watch.start();
        receive (*program, image);
        auto out = emitted (*program);
        watch.stop();
        benchmark::DoNotOptimize (out.data());

        state.PauseTiming();
        settle();
        program.reset();
        settle();
        state.ResumeTiming();
    }

    reportImage (state, image.size());
    reportAgainstTarget (state, "ms", watch.secondsPerIteration (state) * 1000.0, 185.0);
}

// Every receive after the first, the two Programs in turn, and the transmit's emit.
void receivingAgain (benchmark::State& state)
{
    const std::array<std::vector<juce::uint8>, 2> images { programVariant (1).bytes(), programVariant (2).bytes() };
    Program program;
    receive (program, images[1]);
    settle();
    std::size_t next = 0;
    StopWatch watch;

    for (auto _ : state)
    {
        watch.start();
        receive (program, images[next]);
        auto out = emitted (program);
        watch.stop();
        benchmark::DoNotOptimize (out.data());
        next = 1 - next;

        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }

    reportImage (state, images[0].size());
    reportAgainstTarget (state, "ms", watch.secondsPerIteration (state) * 1000.0, budgetSeconds (images[0].size()) * 1000.0);
}

// Building the editor, the largest part of the application's start.
void buildingTheProgramEditor (benchmark::State& state)
{
    StopWatch watch;

    for (auto _ : state)
    {
        watch.start();
        auto program = std::make_unique<Program>();
        watch.stop();
        benchmark::DoNotOptimize (program.get());

        state.PauseTiming();
        settle();
        program.reset();
        settle();
        state.ResumeTiming();
    }

    reportAgainstTarget (state, "ms", watch.secondsPerIteration (state) * 1000.0, 1000.0);
}
} // namespace

BENCHMARK (emittingA32LayerProgram)->Unit (benchmark::kMillisecond)->Iterations (20);
BENCHMARK (receivingIntoANewProgram)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAgain)->Unit (benchmark::kMillisecond)->Iterations (20);
BENCHMARK (buildingTheProgramEditor)->Unit (benchmark::kMillisecond)->Iterations (5);
