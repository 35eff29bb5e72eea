#include "BenchSupport.h"

#include "maps/IntonationMap.h"
#include "maps/PressureMap.h"
#include "maps/TuningMap.h"
#include "maps/VelocityMap.h"
#include "protocol/ProtocolState.h"
#include "protocol/SysExFrame.h"

#include <functional>
#include <memory>

/* A received map as the user waits for it: the Load message handed to the protocol, its
   data unpacked and parsed, every dial (and readout) shown the new value and whatever that
   posted handled; optionally one full paint of the editor. Its budget is a share of the
   time the Load itself takes on a DIN MIDI cable. */

namespace
{
constexpr double dinBytesPerSecond = 3125.0;

struct MapCase
{
    int type;
    std::size_t imageSize;
    std::function<std::unique_ptr<MapEditor>()> make;
    // The image's bytes for one of two receives; the two differ in every shown value.
    std::function<void (std::vector<juce::uint8>&, int)> fill;
};

void fillBytes (std::vector<juce::uint8>& image, int round)
{
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<juce::uint8> ((i * 13 + static_cast<std::size_t> (round) * 64 + 5) & 0x7F);
}

void putWord (std::vector<juce::uint8>& image, std::size_t at, int value)
{
    image[at] = static_cast<juce::uint8> ((value >> 8) & 0xFF);
    image[at + 1] = static_cast<juce::uint8> (value & 0xFF);
}

// Offsets within -200 to 200 that differ between the two rounds.
int offsetFor (std::size_t index, int round)
{
    return static_cast<int> ((index * 37) % 190) - 195 + round * 200;
}

void fillWords (std::vector<juce::uint8>& image, std::size_t first, int round)
{
    for (std::size_t at = first, k = 0; at + 1 < image.size(); at += 2, ++k)
        putWord (image, at, offsetFor (k, round));
}

const MapCase pressureCase { ObjectType::PressureMap, 8, []
                             { return std::make_unique<PressureMap>(); },
                             fillBytes };
const MapCase velocityCase { ObjectType::VelocityMap, 8, []
                             { return std::make_unique<VelocityMap>(); },
                             fillBytes };
const MapCase tuningCase { ObjectType::TuningMap, TuningMap::imageSize, []
                           { return std::make_unique<TuningMap>(); },
                           [] (std::vector<juce::uint8>& image, int round)
                           { fillWords (image, 4, round); } };
const MapCase intonationCase { ObjectType::IntonationMap, 24, []
                               { return std::make_unique<IntonationMap>(); },
                               [] (std::vector<juce::uint8>& image, int round)
                               { fillWords (image, 0, round); } };

juce::MidiMessage loadOf (const MapCase& map, int round)
{
    std::vector<juce::uint8> image (map.imageSize);
    map.fill (image, round);
    return sysExMessage (makeLoad ({ false, 0, 0x40 }, map.type, 1, 0, image.data(), image.size()));
}

void receiveAndShow (benchmark::State& state, const MapCase& map, bool withPaint)
{
    auto editor = map.make();
    const juce::MidiMessage loads[] { loadOf (map, 0), loadOf (map, 1) };
    juce::Image canvas (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);

    currentObject = editor.get();
    currentObjectType = map.type;
    deliverPostedMessages();

    StopWatch watch;
    int round = 0;

    for (auto _ : state)
    {
        watch.start();
        editor->handleIncomingSysEx (loads[round]);
        deliverPostedMessages();

        if (withPaint)
        {
            juce::Graphics g (canvas);
            editor->paintEntireComponent (g, true);
        }

        watch.stop();
        round = 1 - round;
    }

    currentObject = nullptr;
    currentObjectType = ObjectType::None;

    const auto wireSeconds = static_cast<double> (loads[0].getRawDataSize()) / dinBytesPerSecond;
    state.counters["load_ms"] = wireSeconds * 1000.0;
    reportAgainstTarget (state, "percent_of_load", 100.0 * watch.secondsPerIteration (state) / wireSeconds, withPaint ? 5.0 : 1.0);
}
} // namespace

BENCHMARK_CAPTURE (receiveAndShow, pressure, pressureCase, false);
BENCHMARK_CAPTURE (receiveAndShow, velocity, velocityCase, false);
BENCHMARK_CAPTURE (receiveAndShow, tuning, tuningCase, false);
BENCHMARK_CAPTURE (receiveAndShow, intonation, intonationCase, false);
BENCHMARK_CAPTURE (receiveAndShow, pressure_painted, pressureCase, true);
BENCHMARK_CAPTURE (receiveAndShow, velocity_painted, velocityCase, true);
BENCHMARK_CAPTURE (receiveAndShow, tuning_painted, tuningCase, true);
BENCHMARK_CAPTURE (receiveAndShow, intonation_painted, intonationCase, true);
