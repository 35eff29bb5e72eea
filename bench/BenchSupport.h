#pragma once

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <chrono>

namespace juce
{
// The step of JUCE's own message loop: handles what is pending, or returns false at once.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Handles every message posted so far, as the message loop would right after a receive.
inline void deliverPostedMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

/** Times the body of a benchmark loop itself, so its figure can be set against a budget. */
class StopWatch
{
public:
    void start() { begun = std::chrono::steady_clock::now(); }

    void stop()
    {
        const auto lap = std::chrono::steady_clock::now() - begun;
        total += lap;
        longest = std::max (longest, lap);
    }

    double secondsPerIteration (const benchmark::State& state) const
    {
        return std::chrono::duration<double> (total).count() / static_cast<double> (state.iterations());
    }

    // The slowest iteration: the first, for work that makes what later ones find made.
    double longestSeconds() const { return std::chrono::duration<double> (longest).count(); }

private:
    std::chrono::steady_clock::time_point begun;
    std::chrono::steady_clock::duration total {}, longest {};
};

// Prints a figure beside its target: the counter and the target as counters of their own.
inline void reportAgainstTarget (benchmark::State& state, const char* figure, double value, double target)
{
    state.counters[figure] = value;
    state.counters["target"] = target;
    state.SetLabel (value < target ? "within target" : "OVER TARGET");
}
