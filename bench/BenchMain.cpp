#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

// Every benchmark program runs inside an initialised JUCE, as the application does.
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
