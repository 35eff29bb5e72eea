#pragma once

#include "ProgramImages.h"
#include "controls/ControlTestSupport.h"
#include "controls/KBase.h"
#include "support/ProtocolFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/** One block under test: how to make it, with the tree that stands in for the Program's. */
using BlockFactory = std::function<std::unique_ptr<KBase> (juce::ValueTree& programTree)>;

template <typename Block>
BlockFactory factoryOf()
{
    return [] (juce::ValueTree& programTree) -> std::unique_ptr<KBase>
    {
        if constexpr (std::is_constructible_v<Block, juce::ValueTree*>)
            return std::make_unique<Block> (&programTree);
        else
            return std::make_unique<Block>();
    };
}

struct BlockFixture
{
    std::string name;
    ImageBuilder image;
};

std::vector<juce::uint8> emitted (KBase& block);

// Parses the image from its start and returns the position the block left.
int parse (KBase& block, const std::vector<juce::uint8>& image);

/** Each fixture parsed from a fresh block leaves pos at its end and is emitted as read,
    also after the message loop has delivered whatever the block's controls posted. */
void expectEachFixtureComesBack (const BlockFactory& make, const std::vector<BlockFixture>& fixtures);

/** Every prefix of each fixture parses; what the block then emits reads only what the
    prefix held (beyond the bytes of a block that read nothing), and parses and emits again
    to the same bytes. */
void expectEveryPrefixParsesSafely (const BlockFactory& make, const std::vector<BlockFixture>& fixtures);

/** A test with a clean protocol and a plain tree standing in for the Program's. */
class ProgramBlockTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        protocolReady = true;
    }

    juce::ValueTree programTree { "model" };
};
