#pragma once

#include "HsegBlockBuilder.h"
#include "layer/Hseg.h"
#include "support/ProtocolFixture.h"

#include <memory>
#include <string>

/** A layer's tree and the segments built on it, with the protocol's MIDI captured. */
class DspSegmentTest : public ProtocolTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<Hseg> makeSegment (int segIndex, int layerIndex = 0);

    // Reads the block from the middle of a larger image, as a layer image holds it, with the
    // protocol not ready, as while a Program is received; the position must move by 22.
    void parse (Hseg& segment, const HsegBlock& block);

    // The segment's 22 bytes; the trace line it writes is kept in lastTrace.
    std::vector<juce::uint8> emit (Hseg& segment);

    // Every Control Change sent so far, as hex.
    juce::String sent() const;

    // A protocol ready for the user's edits, with the address the instrument was last sent
    // forgotten, so that the next edit carries all of it.
    void readyForEdits();

    juce::ValueTree layer { "modeltype" };
    juce::ValueTree parameters { "modeltype" };
    std::string lastTrace;
};

// Every property of a tree with its value and its type, for comparing trees.
juce::String describeTree (const juce::ValueTree& tree);
