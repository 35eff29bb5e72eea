#include "protocol/KObjectProtocol.h"
#include "protocol/SysExFrame.h"

#include <benchmark/benchmark.h>

namespace
{
std::vector<juce::uint8> makeImage (std::size_t size)
{
    std::vector<juce::uint8> image (size);

    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<juce::uint8> (i * 31 + 7);

    return image;
}

// The current object of a receive: keeps nothing but the size it was handed.
class SinkObject : public KObjectProtocol
{
public:
    juce::ValueTree& getObjectTree() override { return tree; }
    void parseMyObject (const ImageView& image, int& pos) override { pos = static_cast<int> (image.getSize()); }
    void emitMyObject (std::vector<juce::uint8>&) override {}
    void setDepName (juce::String) override {}

    juce::ValueTree tree { "model" };
};

void packing (benchmark::State& state)
{
    const auto image = makeImage (static_cast<std::size_t> (state.range (0)));

    for (auto _ : state)
        benchmark::DoNotOptimize (packBytes (image.data(), image.size()));

    state.SetBytesProcessed (state.iterations() * state.range (0));
}

void unpacking (benchmark::State& state)
{
    const auto image = makeImage (static_cast<std::size_t> (state.range (0)));
    const auto packed = packBytes (image.data(), image.size());
    std::vector<juce::uint8> out (image.size());

    for (auto _ : state)
    {
        unpackBytes (packed.data(), packed.size(), out.data(), out.size());
        benchmark::DoNotOptimize (out.data());
    }

    state.SetBytesProcessed (state.iterations() * state.range (0));
}

// A whole Load of a 64 KiB image, from the received message to the parse.
void receivingALoad (benchmark::State& state)
{
    const auto image = makeImage (64 * 1024);
    const auto body = makeLoad ({ false, 0, 0x40 }, 105, 1, 0, image.data(), image.size());
    const auto message = juce::MidiMessage::createSysExMessage (body.data(), static_cast<int> (body.size()));

    SinkObject receiver;
    SinkObject current;
    currentObject = &current;
    currentObjectType = 105;

    for (auto _ : state)
        receiver.handleIncomingSysEx (message);

    currentObject = nullptr;
    state.SetBytesProcessed (state.iterations() * static_cast<std::int64_t> (image.size()));
}
} // namespace

BENCHMARK (packing)->Arg (2048)->Arg (64 * 1024);
BENCHMARK (unpacking)->Arg (2048)->Arg (64 * 1024);
BENCHMARK (receivingALoad);
