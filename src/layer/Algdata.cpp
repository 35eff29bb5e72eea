#include "Algdata.h"

#include "DspLayouts.h"
#include "LayerKeys.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"

namespace
{
/* Which DSP functions fit a block: by the number of blocks the function starting there
   spans, whether the function's last block has output code 1, and whether the block takes a
   second input. Anything else offers no function. */
struct WiringClass
{
    int size;
    bool lastOutputIsOne;
    bool takesInputB;
    const std::vector<juce::String>* labels;
    const std::vector<int>* ids;
};

const WiringClass wiringClasses[] {
    { 1, false, false, &oneBlockDspLabels, &oneBlockDspIds },
    { 1, false, true, &mixingDspLabels, &mixingDspIds },
    { 2, true, false, &pannerDspLabels, &pannerDspIds },
    { 2, true, true, &balWidDspLabels, &balWidDspIds },
    { 2, false, false, &twoBlockDspLabels, &currentTwoBlockDspIds },
    { 3, false, false, &threeBlockDspLabels, &threeBlockDspIds },
    { 4, false, false, &fourBlockDspLabels, &fourBlockDspIds },
};

// What a block code does to the function being counted off.
enum BlockCode
{
    startsFunction = 1,  // a new function starts at the next block
    extendsFunction = 2, // the function spans one more block
    spansAndSkips = 3    // one more block, and the counter moves past the blocks covered
};

const std::vector<juce::String> noLabels;
const std::vector<int> noIds;
const juce::String noTitle;

bool isBlock (int block)
{
    return block >= 0 && block < Algdata::numBlocks;
}
} // namespace

Algdata::Algdata (juce::ValueTree* layerTreeToUse)
    : layerTree (layerTreeToUse)
{
}

Algdata::~Algdata() = default;

int Algdata::layerInt (const juce::Identifier& key) const
{
    return layerTree != nullptr ? storedInt (layerTree->getProperty (key)) : 0;
}

void Algdata::setLayer (const juce::Identifier& key, int value)
{
    if (layerTree != nullptr)
        layerTree->setProperty (key, value, nullptr);
}

//==============================================================================
void Algdata::parseMyObject (const ImageView& image, int& pos)
{
    using namespace LayerKeys;

    setLayer (algstate, 1);
    readBlockCodes (image, pos);

    for (int block = 0; block < numBlocks; ++block)
    {
        setLayer (blockinputa[block], 0);
        setLayer (blockinputb[block], 0);
    }

    setLayer (blockoutput[0], 0);

    if (layerTree != nullptr)
    {
        auto at = pos + algorithmBlockCodeCount;
        algorithmWiringLayout().parse (image, at, { layerTree, nullptr, nullptr });
    }

    pos += algorithmPayloadSize;
    setLayer (algstate, 2);
}

void Algdata::readBlockCodes (const ImageView& image, int pos)
{
    using LayerKeys::blocksize;

    setLayer (blocksize[0], 1);

    for (int block = 1; block <= 4; ++block)
        setLayer (blocksize[block], 0);

    // n names the block where the function being counted off starts.
    int n = 0;

    for (int i = 0; i < algorithmBlockCodeCount; ++i)
    {
        switch (image.byteAt (pos + i))
        {
            case startsFunction:
                ++n;
                setLayer (blocksize[n], 1);
                break;

            case extendsFunction:
                setLayer (blocksize[n], layerInt (blocksize[n]) + 1);
                break;

            case spansAndSkips:
                setLayer (blocksize[n], layerInt (blocksize[n]) + 1);
                n += layerInt (blocksize[n]) - 1;
                break;

            default:
                break;
        }
    }
}

void Algdata::emitMyObject (std::vector<juce::uint8>&) {}

void Algdata::setBlockDepName (const ObjectRequest&, juce::String) {}

void Algdata::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void Algdata::resized() {}

void Algdata::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) {}

//==============================================================================
void Algdata::updateWiring()
{
    setLayer (LayerKeys::algstate, 2);
    titles[0] = "PITCH";

    for (int block = 1; block <= 4; ++block)
        offerFunctions (block);

    titles[5] = "AMP";
    setLayer (LayerKeys::algstate, 0);
}

void Algdata::offerFunctions (int block)
{
    labelLists[(size_t) block] = noDspFunctionLabels;
    idLists[(size_t) block] = { 0 };

    const auto size = juce::jmax (0, layerInt (LayerKeys::blocksize[block]));

    if (size < 1 || size > 4)
        return;

    const auto lastOutput = layerInt (LayerKeys::blockoutput[size + block - 1]);
    const auto inputB = layerInt (LayerKeys::blockinputb[block]);

    for (const auto& wiring : wiringClasses)
    {
        if (wiring.size == size && wiring.lastOutputIsOne == (lastOutput == 1) && wiring.takesInputB == (inputB != 0))
        {
            labelLists[(size_t) block] = *wiring.labels;
            idLists[(size_t) block] = *wiring.ids;
            return;
        }
    }
}

void Algdata::setDefaultWiring()
{
    using namespace LayerKeys;

    for (int block = 0; block < numBlocks; ++block)
        setLayer (blocksize[block], 1);

    const int inputs[] { 1, 2, 4, 6, 8 };

    for (int block = 1; block <= 5; ++block)
        setLayer (blockinputa[block], inputs[block - 1]);

    for (int block = 0; block <= 4; ++block)
        setLayer (blockoutput[block], 0);

    setLayer (algstate, 0);
}

//==============================================================================
const std::vector<juce::String>& Algdata::getLabels (int block) const
{
    return isBlock (block) ? labelLists[(size_t) block] : noLabels;
}

const std::vector<int>& Algdata::getIds (int block) const
{
    return isBlock (block) ? idLists[(size_t) block] : noIds;
}

const juce::String& Algdata::getTitle (int block) const
{
    return isBlock (block) ? titles[(size_t) block] : noTitle;
}
