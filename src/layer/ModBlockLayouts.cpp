#include "ModBlockLayouts.h"

#include "ModBlockKeys.h"

using namespace Fields;

namespace
{
const ValueCodec adjustIndex {
    [] (juce::uint32 bits)
    { return static_cast<juce::int8> (static_cast<juce::uint8> (bits)) + envAdjustUnity; },
    [] (int stored)
    { return static_cast<juce::uint32> (stored - envAdjustUnity); }
};

Field rate (const DeclaredKey& key)
{
    return plain (FieldType::s8, key, TreeRole::own, &adjustIndex);
}

BlockLayout envelope (FieldType releaseLevel, bool organ)
{
    const auto attackLevel = [organ] (const DeclaredKey& key)
    {
        return organ ? alsoReadInto (plain (FieldType::s8, key, TreeRole::program), TreeRole::own)
                     : plain (FieldType::s8, key);
    };

    return {
        plain (FieldType::u8, ModBlockKeys::envtag),
        split (FieldType::u8, { bits (0, 3, ModBlockKeys::looptype), bits (3, 5, ModBlockKeys::loops) }),
        plain (FieldType::s8, ModBlockKeys::att1level),
        plain (FieldType::u8, ModBlockKeys::att1time),
        attackLevel (ModBlockKeys::att2level),
        plain (FieldType::u8, ModBlockKeys::att2time),
        attackLevel (ModBlockKeys::att3level),
        plain (FieldType::u8, ModBlockKeys::att3time),
        plain (FieldType::s8, ModBlockKeys::devlevel),
        plain (FieldType::u8, ModBlockKeys::dectime),
        plain (releaseLevel, ModBlockKeys::rel1level),
        plain (FieldType::u8, ModBlockKeys::rel1time),
        plain (releaseLevel, ModBlockKeys::rel2level),
        plain (FieldType::u8, ModBlockKeys::rel2time),
        plain (FieldType::s8, ModBlockKeys::rel3level),
        plain (FieldType::u8, ModBlockKeys::rel3time),
    };
}
} // namespace

namespace ModBlockLayouts
{
const BlockLayout& asr()
{
    static const BlockLayout layout {
        plain (FieldType::u8, ModBlockKeys::tag),
        plain (FieldType::u8, ModBlockKeys::trigger),
        plain (FieldType::u8, ModBlockKeys::mode),
        plain (FieldType::u8, ModBlockKeys::delay),
        plain (FieldType::u8, ModBlockKeys::attack),
        plain (FieldType::u8, ModBlockKeys::release),
    };
    return layout;
}

const BlockLayout& fun()
{
    static const BlockLayout layout {
        plain (FieldType::u8, ModBlockKeys::tag),
        plain (FieldType::u8, ModBlockKeys::function),
        plain (FieldType::u8, ModBlockKeys::inputa),
        plain (FieldType::u8, ModBlockKeys::inputb),
    };
    return layout;
}

const BlockLayout& lfo()
{
    static const BlockLayout layout {
        plain (FieldType::u8, ModBlockKeys::tag),
        plain (FieldType::u8, ModBlockKeys::ratecontrol),
        plain (FieldType::u8, ModBlockKeys::minrate),
        plain (FieldType::u8, ModBlockKeys::maxrate),
        plain (FieldType::u8, ModBlockKeys::phase),
        plain (FieldType::u8, ModBlockKeys::shape),
    };
    return layout;
}

const BlockLayout& amplitudeEnvelope()
{
    static const BlockLayout layout = envelope (FieldType::u8, false);
    return layout;
}

const BlockLayout& freeEnvelope()
{
    static const BlockLayout layout = envelope (FieldType::s8, false);
    return layout;
}

const BlockLayout& organSecondEnvelope()
{
    static const BlockLayout layout = envelope (FieldType::s8, true);
    return layout;
}

const BlockLayout& envelopeControl()
{
    static const BlockLayout layout {
        plain (FieldType::u8, ModBlockKeys::envctag),
        plain (FieldType::u8, ModBlockKeys::envcflags, TreeRole::owner),
        rate (ModBlockKeys::attackadjust),
        rate (ModBlockKeys::attackkeytrack),
        rate (ModBlockKeys::attackveltrack),
        plain (FieldType::u8, ModBlockKeys::attacksource),
        rate (ModBlockKeys::attackdepth),
        rate (ModBlockKeys::decayadjust),
        rate (ModBlockKeys::decaykeytrack),
        plain (FieldType::u8, ModBlockKeys::decaysource),
        rate (ModBlockKeys::decaydepth),
        rate (ModBlockKeys::releaseadjust),
        rate (ModBlockKeys::releasekeytrack),
        plain (FieldType::u8, ModBlockKeys::releasesource),
        rate (ModBlockKeys::releasedepth),
        plain (FieldType::u8, ModBlockKeys::envptag),
        plain (FieldType::s8, ModBlockKeys::impactadjust),
        plain (FieldType::s8, ModBlockKeys::impactkeytrack),
        plain (FieldType::s8, ModBlockKeys::impactveltrack),
        plain (FieldType::u8, ModBlockKeys::impactsource),
        plain (FieldType::s8, ModBlockKeys::impactdepth),
    };
    return layout;
}
} // namespace ModBlockLayouts
