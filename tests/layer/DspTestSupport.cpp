#include "DspTestSupport.h"

#include "layer/LayerState.h"
#include "layer/ModSourceUpdate.h"
#include "protocol/LiveEdit.h"

namespace
{
const char* const segmentTitles[] { "Amp", "F 1", "F 2", "F 3", "F 4" };

const char* typeOf (const juce::var& value)
{
    if (value.isInt())
        return "int";

    if (value.isDouble())
        return "double";

    if (value.isBool())
        return "bool";

    if (value.isString())
        return "string";

    return "other";
}
} // namespace

void DspSegmentTest::SetUp()
{
    ProtocolTest::SetUp();
    newProgramFormat = false;
    parametersTree = &parameters;
}

void DspSegmentTest::TearDown()
{
    parametersTree = nullptr;
    newProgramFormat = false;
    ProtocolTest::TearDown();
}

std::unique_ptr<Hseg> DspSegmentTest::makeSegment (int segIndex, int layerIndex)
{
    return std::make_unique<Hseg> (segmentTitles[segIndex], segIndex, layerIndex, &layer);
}

void DspSegmentTest::parse (Hseg& segment, const HsegBlock& block)
{
    ImageBuilder image;
    image.fill ("before", 3, 0x55).append ("segment", block.build()).fill ("after", 2, 0x66);

    const auto wasReady = protocolReady;
    protocolReady = false;
    int pos = image.offsetOf ("segment.hsegtag");
    segment.parseMyObject (ImageView (image.get()), pos);
    protocolReady = wasReady;

    EXPECT_EQ (pos, image.offsetOf ("after"));
}

std::vector<juce::uint8> DspSegmentTest::emit (Hseg& segment)
{
    std::vector<juce::uint8> out;
    testing::internal::CaptureStdout();
    segment.emitMyObject (out);
    lastTrace = testing::internal::GetCapturedStdout();
    return out;
}

juce::String DspSegmentTest::sent() const
{
    std::vector<juce::uint8> bytes;

    for (const auto& message : log->channelMessages())
        bytes.insert (bytes.end(), message.begin(), message.end());

    return hex (bytes);
}

void DspSegmentTest::readyForEdits()
{
    protocolReady = true;
    resetLiveEditAddress();
    log->clear();
}

juce::String describeTree (const juce::ValueTree& tree)
{
    juce::StringArray properties;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto key = tree.getPropertyName (i);
        properties.add (key.toString() + "=" + tree[key].toString() + " (" + typeOf (tree[key]) + ")");
    }

    properties.sort (false);
    return properties.joinIntoString (", ");
}
