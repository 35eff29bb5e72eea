#include "constants/ProgramKeys.h"
#include "layer/Layer.h"
#include "layer/LayerLayouts.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/ProtocolState.h"
#include "protocol/RequestQueue.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

namespace
{
constexpr int numLayers = 32;
constexpr int nameLength = 16;

// Stands in for the Program: it takes the replies to the layers' requests.
class RequestTaker : public KObjectProtocol
{
public:
    juce::ValueTree& getObjectTree() override { return tree; }
    void parseMyObject (const ImageView&, int&) override {}
    void emitMyObject (std::vector<juce::uint8>&) override {}
    void setDepName (juce::String) override {}

    juce::ValueTree tree { "model" };
};

/* A 32-layer Program's program-level blocks and layers, about 10 KB. Every byte depends on
   the variant, so a receive of the other variant changes every field the layers keep. */
std::vector<juce::uint8> makeProgramImage (int variant)
{
    std::vector<juce::uint8> image;
    const auto next = [&image, variant]
    { return static_cast<juce::uint8> (static_cast<int> (image.size()) * 37 + variant * 101 + 11); };

    for (int i = 0; i < LayerLayouts::programBlocksSize; ++i)
        image.push_back (next());

    for (int layer = 0; layer < numLayers; ++layer)
    {
        const auto start = image.size();

        for (int i = 0; i < LayerLayouts::fixedImageSize - 14; ++i)
            image.push_back (next());

        image[start + 17] &= static_cast<juce::uint8> (~0x20); // no FM data follows

        pushInt16 (image, 0);
        pushInt16 (image, 0);
        pushInt16 (image, nameLength);
        const auto name = ("Layer " + juce::String (layer + variant * 40)).paddedRight (' ', nameLength);

        for (int i = 0; i < nameLength; ++i)
            image.push_back (static_cast<juce::uint8> (name[i]));

        for (int i = 0; i < LayerLayouts::rfuSize; ++i)
            image.push_back (0);
    }

    return image;
}

struct ProgramLayers
{
    explicit ProgramLayers (RequestTaker& requester)
    {
        program.setProperty (ProgramKeys::numlayers, numLayers, nullptr);

        for (int i = 0; i < numLayers; ++i)
        {
            auto layer = std::make_unique<Layer> (i, &program);
            layer->setRequester (&requester);

            // The pages, as the Program's layer editor builds them.
            layer->buildLayerPage();
            layer->buildDspPage();
            layer->buildEnvPage (2);
            layer->buildModPage (3);
            layers.push_back (std::move (layer));
        }
    }

    // In the Program image's order; every change shows on its control at once.
    void receive (const std::vector<juce::uint8>& bytes)
    {
        const ImageView image (bytes);
        int pos = 0;

        for (auto& layer : layers)
            layer->parseProgramBlocks (image, pos);

        pos += LayerLayouts::programBlocksSize;

        for (auto& layer : layers)
            layer->parseMyObject (image, pos);
    }

    juce::ValueTree program { "model" };
    std::vector<std::unique_ptr<Layer>> layers;
};

void settle()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    clearRequestQueue();
}

// Target: 0.5 s for the 32 layers with their pages.
void building32Layers (benchmark::State& state)
{
    RequestTaker requester;

    for (auto _ : state)
    {
        auto layers = std::make_unique<ProgramLayers> (requester);
        benchmark::DoNotOptimize (layers.get());

        state.PauseTiming();
        layers.reset();
        settle();
        state.ResumeTiming();
    }

    state.counters["target_ms"] = 500.0;
}

// Target: 185 ms for the first receive into layers just built.
void receivingInto32NewLayers (benchmark::State& state)
{
    RequestTaker requester;
    const auto image = makeProgramImage (1);
    protocolReady = false;

    for (auto _ : state)
    {
        state.PauseTiming();
        auto layers = std::make_unique<ProgramLayers> (requester);
        settle();
        state.ResumeTiming();

        layers->receive (image);

        state.PauseTiming();
        layers.reset();
        settle();
        state.ResumeTiming();
    }

    state.counters["image_bytes"] = static_cast<double> (image.size());
    state.counters["target_ms"] = 185.0;
}

// Target: 37 ms, 1% of the image's 3.7 s on the wire, for every receive after the first.
void receivingAgain (benchmark::State& state)
{
    RequestTaker requester;
    const std::vector<juce::uint8> images[] { makeProgramImage (1), makeProgramImage (2) };
    protocolReady = false;
    ProgramLayers layers (requester);
    layers.receive (images[1]);
    settle();
    size_t next = 0;

    for (auto _ : state)
    {
        layers.receive (images[next]);
        next = 1 - next;

        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }

    state.counters["image_bytes"] = static_cast<double> (images[0].size());
    state.counters["target_ms"] = 37.0;
}
} // namespace

BENCHMARK (building32Layers)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingInto32NewLayers)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (receivingAgain)->Unit (benchmark::kMillisecond)->Iterations (20);
