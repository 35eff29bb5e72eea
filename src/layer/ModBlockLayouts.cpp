#include "ModBlockLayouts.h"

using namespace Fields;

namespace
{
const ValueCodec adjustIndex {
    [] (juce::uint32 bits)
    { return static_cast<juce::int8> (static_cast<juce::uint8> (bits)) + envAdjustUnity; },
    [] (int stored)
    { return static_cast<juce::uint32> (stored - envAdjustUnity); }
};

Field rate (const char* key)
{
    return plain (FieldType::s8, key, TreeRole::own, &adjustIndex);
}

BlockLayout envelope (FieldType releaseLevel, bool organ)
{
    const auto attackLevel = [organ] (const char* key)
    {
        return organ ? alsoReadInto (plain (FieldType::s8, key, TreeRole::program), TreeRole::own)
                     : plain (FieldType::s8, key);
    };

    return {
        plain (FieldType::u8, "envtag"),
        split (FieldType::u8, { bits (0, 3, "looptype"), bits (3, 5, "loops") }),
        plain (FieldType::s8, "att1level"),
        plain (FieldType::u8, "att1time"),
        attackLevel ("att2level"),
        plain (FieldType::u8, "att2time"),
        attackLevel ("att3level"),
        plain (FieldType::u8, "att3time"),
        plain (FieldType::s8, "devlevel"),
        plain (FieldType::u8, "dectime"),
        plain (releaseLevel, "rel1level"),
        plain (FieldType::u8, "rel1time"),
        plain (releaseLevel, "rel2level"),
        plain (FieldType::u8, "rel2time"),
        plain (FieldType::s8, "rel3level"),
        plain (FieldType::u8, "rel3time"),
    };
}
} // namespace

namespace ModBlockLayouts
{
const BlockLayout& asr()
{
    static const BlockLayout layout {
        plain (FieldType::u8, "tag"),
        plain (FieldType::u8, "trigger"),
        plain (FieldType::u8, "mode"),
        plain (FieldType::u8, "delay"),
        plain (FieldType::u8, "attack"),
        plain (FieldType::u8, "release"),
    };
    return layout;
}

const BlockLayout& fun()
{
    static const BlockLayout layout {
        plain (FieldType::u8, "tag"),
        plain (FieldType::u8, "function"),
        plain (FieldType::u8, "inputa"),
        plain (FieldType::u8, "inputb"),
    };
    return layout;
}

const BlockLayout& lfo()
{
    static const BlockLayout layout {
        plain (FieldType::u8, "tag"),
        plain (FieldType::u8, "ratecontrol"),
        plain (FieldType::u8, "minrate"),
        plain (FieldType::u8, "maxrate"),
        plain (FieldType::u8, "phase"),
        plain (FieldType::u8, "shape"),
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
        plain (FieldType::u8, "envctag"),
        plain (FieldType::u8, "envcflags", TreeRole::owner),
        rate ("attackadjust"),
        rate ("attackkeytrack"),
        rate ("attackveltrack"),
        plain (FieldType::u8, "attacksource"),
        rate ("attackdepth"),
        rate ("decayadjust"),
        rate ("decaykeytrack"),
        plain (FieldType::u8, "decaysource"),
        rate ("decaydepth"),
        rate ("releaseadjust"),
        rate ("releasekeytrack"),
        plain (FieldType::u8, "releasesource"),
        rate ("releasedepth"),
        plain (FieldType::u8, "envptag"),
        plain (FieldType::s8, "impactadjust"),
        plain (FieldType::s8, "impactkeytrack"),
        plain (FieldType::s8, "impactveltrack"),
        plain (FieldType::u8, "impactsource"),
        plain (FieldType::s8, "impactdepth"),
    };
    return layout;
}
} // namespace ModBlockLayouts
