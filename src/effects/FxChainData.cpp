#include "FxChainData.h"

#include "FxChainLayouts.h"
#include "FxKeys.h"

FxChainData::FxChainData (juce::ValueTree* slotTreeToWrite)
    : slotTree (slotTreeToWrite)
{
    jassert (slotTree != nullptr);
    slotTree->setProperty (FxKeys::received, 0, nullptr);
}

void FxChainData::parseMyObject (const ImageView& payload, int& pos)
{
    parseFxChainPayload (payload, pos, *slotTree);
}

void FxChainData::emitMyObject (std::vector<juce::uint8>&) {}

void FxChainData::setBlockDepName (const ObjectRequest&, juce::String) {}

void FxChainData::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}
