#include "BenchSupport.h"

#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "controls/TableBlock.h"
#include "protocol/ProtocolState.h"

/* A page the size of a 32-layer Program's editor: 6,000 dials and combo boxes of the kinds
   and with the lists the layer pages use, each bound to its own key of one tree. Building
   it (controls made, bound, added and placed) and showing a received tree on it (every key
   changed, every control updated, whatever that posted handled) each have a budget. */

namespace
{
constexpr int numControls = 6000;
constexpr int columns = 60;

struct ComboList
{
    const std::vector<juce::String>* items;
    const std::vector<int>* ids;
};

// Of every ten controls: six knobs, one slider, three combo boxes.
Binding rowFor (int index, const juce::Identifier& key)
{
    Binding row;
    row.key = key;
    row.caption = "Caption";
    row.parameter = index % 100;

    switch (index % 10)
    {
        case 0:
        case 1:
            row.table = &envTimeLabels;
            row.maximum = static_cast<int> (envTimeLabels.size()) - 1;
            break;
        case 2:
            row.kind = Binding::Kind::slider;
            row.minimum = -200;
            row.maximum = 200;
            break;
        case 7:
            row.kind = Binding::Kind::combo;
            row.table = &layerControlSourceLabels;
            row.ids = &layerControlSourceIds;
            break;
        case 8:
            row.kind = Binding::Kind::combo;
            row.table = &twoBlockDspLabels;
            row.ids = &currentTwoBlockDspIds;
            break;
        case 9:
            row.kind = Binding::Kind::combo;
            row.table = &envModeLabels;
            break;
        default:
            row.minimum = -100;
            row.maximum = 100;
            break;
    }

    return row;
}

struct PageRows
{
    PageRows()
    {
        for (int i = 0; i < numControls; ++i)
        {
            keys.emplace_back ("control" + juce::String (i));
            rows.push_back (rowFor (i, keys.back()));
        }
    }

    // A value each control can show, different in the two rounds.
    int valueFor (int index, int round) const
    {
        const auto& row = rows[static_cast<size_t> (index)];

        if (row.kind == Binding::Kind::combo)
        {
            const auto items = static_cast<int> (row.table->size());
            const auto item = (index * 7 + round * items / 2) % items;
            return row.ids != nullptr ? (*row.ids)[static_cast<size_t> (item)] : item;
        }

        const auto span = row.maximum - row.minimum + 1;
        return row.minimum + (index * 7 + round * span / 2) % span;
    }

    std::vector<Binding> rows;
    std::vector<juce::Identifier> keys;
};

const PageRows& pageRows()
{
    static const PageRows rows;
    return rows;
}

std::unique_ptr<TableBlock> buildPage()
{
    const auto& page = pageRows();
    auto block = std::make_unique<TableBlock>();
    block->setSize (columns * 80, (numControls / columns) * 100);
    block->getControls().addAll (page.rows, &block->getTree(), *block);

    const auto& controls = block->getControls().getControls();

    for (size_t i = 0; i < controls.size(); ++i)
        controls[i]->setTopLeftPosition (static_cast<int> (i % columns) * 80, static_cast<int> (i / columns) * 100);

    return block;
}

void showRound (TableBlock& block, int round)
{
    const auto& page = pageRows();
    auto& tree = block.getTree();

    for (int i = 0; i < numControls; ++i)
        tree.setProperty (page.keys[static_cast<size_t> (i)], page.valueFor (i, round), nullptr);
}

void buildingAPage (benchmark::State& state)
{
    pageRows();
    StopWatch watch;

    for (auto _ : state)
    {
        watch.start();
        auto block = buildPage();
        deliverPostedMessages();
        watch.stop();
    }

    reportAgainstTarget (state, "build_ms", 1000.0 * watch.secondsPerIteration (state), 250.0);
}

void showingAReceivedPage (benchmark::State& state)
{
    // As while a Program is parsed: nothing shown is sent back as a live edit.
    protocolReady = false;
    auto block = buildPage();
    showRound (*block, 1);
    deliverPostedMessages();

    StopWatch watch;
    int round = 0;

    for (auto _ : state)
    {
        watch.start();
        showRound (*block, round);
        deliverPostedMessages();
        watch.stop();
        round = 1 - round;
    }

    protocolReady = true;
    reportAgainstTarget (state, "show_ms", 1000.0 * watch.secondsPerIteration (state), 35.0);
}
} // namespace

BENCHMARK (buildingAPage)->Unit (benchmark::kMillisecond);
BENCHMARK (showingAReceivedPage)->Unit (benchmark::kMillisecond);
