#include "DspLayouts.h"

#include "HsegKeys.h"
#include "LayerKeys.h"
#include "ModulationRunKeys.h"

#include <array>

using namespace Fields;

namespace
{
// The instrument reports two retired function ids; they stand for no function.
const ValueCodec retiredFunctionIds {
    [] (juce::uint32 bits)
    { return bits == 60 || bits == 61 ? 0 : static_cast<int> (bits); },
    [] (int stored)
    { return static_cast<juce::uint32> (stored); }
};

FieldPart wholeByte (const DeclaredKey& key, bool isSigned, bool emitted, TreeRole tree = TreeRole::own)
{
    auto part = bits (0, 8, key, tree);
    part.isSigned = isSigned;
    part.emitted = emitted;
    return part;
}

BlockLayout makeHsegLayout (int segIndex, HsegView view)
{
    const auto amp = segIndex == 0;
    const auto segmentOrLayer = amp ? TreeRole::owner : TreeRole::own;

    const auto secondParameter = amp ? plain (FieldType::s8, LayerKeys::fine, TreeRole::owner)
                                     : split (FieldType::u8,
                                              { wholeByte (LayerKeys::fine, true, ! view.keyStart),
                                                wholeByte (HsegKeys::fineks, false, view.keyStart) });

    BlockLayout layout {
        plain (FieldType::u8, HsegKeys::hsegtag),
        plain (FieldType::u8, LayerKeys::dspfid[segIndex], TreeRole::owner, &retiredFunctionIds),
        split (FieldType::u8,
               { wholeByte (HsegKeys::coarseu, false, view.unsignedMain),
                 wholeByte (HsegKeys::coarse, true, ! view.unsignedMain) }),
        secondParameter,
    };
    layout.add (modulationRun());
    layout.add (BlockLayout {
        // Bits 2 and 3 are not kept.
        split (FieldType::u8,
               { bits (0, 2, HsegKeys::pad),
                 bits (4, 4, HsegKeys::osckeysync) }),
        plain (FieldType::u8, HsegKeys::tscrlsb),
        // Only the top three bits are kept.
        split (FieldType::u8, { bits (5, 3, LayerKeys::panmode, segmentOrLayer) }),
        plain (amp ? FieldType::s8 : FieldType::u8, LayerKeys::pan1, segmentOrLayer),
        plain (FieldType::u16, HsegKeys::outputgain),
        plain (FieldType::u16, HsegKeys::outputpanmode2),
        plain (FieldType::u8, HsegKeys::outputpan1),
        plain (FieldType::u8, HsegKeys::outputpan2),
    });
    return layout;
}

int viewIndex (HsegView view)
{
    return (view.unsignedMain ? 1 : 0) + (view.keyStart ? 2 : 0);
}
} // namespace

const BlockLayout& hsegLayout (int segIndex, HsegView view)
{
    static const auto layouts = []
    {
        std::array<std::array<BlockLayout, 4>, 5> all;

        for (int segment = 0; segment < 5; ++segment)
            for (int v = 0; v < 4; ++v)
                all[(size_t) segment][(size_t) v] = makeHsegLayout (segment, { (v & 1) != 0, (v & 2) != 0 });

        return all;
    }();

    jassert (segIndex >= 0 && segIndex < 5);
    return layouts[(size_t) juce::jlimit (0, 4, segIndex)][(size_t) viewIndex (view)];
}

const BlockLayout& modulationRun()
{
    namespace Keys = ModulationRunKeys;
    static const BlockLayout layout {
        plain (FieldType::s8, Keys::keytrack),
        plain (FieldType::s8, Keys::veltrack),
        plain (FieldType::u8, Keys::source1),
        plain (FieldType::s8, Keys::depth),
        plain (FieldType::u8, Keys::depthcontrol),
        plain (FieldType::s8, Keys::mindepth),
        plain (FieldType::s8, Keys::maxdepth),
        plain (FieldType::u8, Keys::source2),
    };
    return layout;
}

const BlockLayout& algorithmWiringLayout()
{
    static const auto layout = []
    {
        BlockLayout l;

        for (int block = 1; block <= 5; ++block)
        {
            l.add (plain (FieldType::u8, LayerKeys::blockinputa[block]));
            l.add (plain (FieldType::u8, LayerKeys::blockinputb[block]));
        }

        l.repeated (FieldType::u8, LayerKeys::blocknoinputs, 5, 0);
        l.repeated (FieldType::u8, LayerKeys::blockoutput, 4, 1);
        return l;
    }();

    return layout;
}
