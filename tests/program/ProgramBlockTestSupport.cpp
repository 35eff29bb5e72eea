#include "ProgramBlockTestSupport.h"

std::vector<juce::uint8> emitted (KBase& block)
{
    std::vector<juce::uint8> out;
    block.emitMyObject (out);
    return out;
}

int parse (KBase& block, const std::vector<juce::uint8>& image)
{
    int pos = 0;
    block.parseMyObject (ImageView (image), pos);
    return pos;
}

void expectEachFixtureComesBack (const BlockFactory& make, const std::vector<BlockFixture>& fixtures)
{
    for (const auto& fixture : fixtures)
    {
        SCOPED_TRACE (fixture.name);
        juce::ValueTree programTree ("model");
        auto block = make (programTree);
        const auto& image = fixture.image.get();

        // The block's place in a Program: pos moves by exactly its length.
        ImageBuilder placed;
        placed.fill ("before", 3, 0xEE).append ("block", fixture.image).fill ("after", 1, 0xEE);
        int pos = 3;
        block->parseMyObject (ImageView (placed.get()), pos);
        EXPECT_EQ (pos, 3 + fixture.image.size());

        EXPECT_EQ (hex (emitted (*block)), hex (image));
        pumpMessages();
        EXPECT_EQ (hex (emitted (*block)), hex (image));
    }
}

void expectEveryPrefixParsesSafely (const BlockFactory& make, const std::vector<BlockFixture>& fixtures)
{
    juce::ValueTree unusedTree ("model");
    const auto neverParsedSize = emitted (*make (unusedTree)).size();

    for (const auto& fixture : fixtures)
    {
        const auto& image = fixture.image.get();

        for (std::size_t length = 0; length < image.size(); ++length)
        {
            SCOPED_TRACE (fixture.name + ", first " + std::to_string (length) + " bytes");
            juce::ValueTree programTree ("model");
            auto block = make (programTree);
            int pos = 0;
            block->parseMyObject (ImageView (image.data(), length), pos);
            const auto first = emitted (*block);
            EXPECT_LE (first.size(), length + neverParsedSize);

            juce::ValueTree againTree ("model");
            auto again = make (againTree);
            EXPECT_EQ (parse (*again, first), static_cast<int> (first.size()));
            EXPECT_EQ (hex (emitted (*again)), hex (first));

            // What the blocks' controls posted is dropped with them; delivering it now keeps
            // the queue short for the next ones.
            block.reset();
            again.reset();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        }
    }
}
