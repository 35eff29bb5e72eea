#pragma once

#include "support/ImageBuilder.h"

#include <array>

/* Byte builders for the modulation and envelope blocks of a layer image, from named fields.
   Every value is what the image carries (a signed field as its signed value). */
namespace ModBlockImages
{
struct AsrFields
{
    int tag = 0, trigger = 0, mode = 0, delay = 0, attack = 0, release = 0;
};

struct FunFields
{
    int tag = 0, function = 0, inputa = 0, inputb = 0;
};

struct LfoFields
{
    int tag = 0, ratecontrol = 0, minrate = 0, maxrate = 0, phase = 0, shape = 0;
};

// Segment order: attack 1 to 3, decay, release 1 to 3.
struct EnvFields
{
    int tag = 0, looptype = 0, loops = 0;
    std::array<int, 7> levels {};
    std::array<int, 7> times {};
};

// The decay and release stages have no velocity tracking; theirs is not written.
struct EnvCStage
{
    int adjust = 0, keytrack = 0, veltrack = 0, source = 0, depth = 0;
};

struct EnvCFields
{
    int tag = 0, flags = 0;
    EnvCStage attack, decay, release;
    int impacttag = 0;
    EnvCStage impact;
};

inline ImageBuilder asr (const AsrFields& f)
{
    ImageBuilder b;
    b.u8 ("tag", f.tag).u8 ("trigger", f.trigger).u8 ("mode", f.mode).u8 ("delay", f.delay).u8 ("attack", f.attack).u8 ("release", f.release);
    return b;
}

inline ImageBuilder fun (const FunFields& f)
{
    ImageBuilder b;
    b.u8 ("tag", f.tag).u8 ("function", f.function).u8 ("inputa", f.inputa).u8 ("inputb", f.inputb);
    return b;
}

inline ImageBuilder lfo (const LfoFields& f)
{
    ImageBuilder b;
    b.u8 ("tag", f.tag).u8 ("ratecontrol", f.ratecontrol).u8 ("minrate", f.minrate).u8 ("maxrate", f.maxrate).u8 ("phase", f.phase).u8 ("shape", f.shape);
    return b;
}

inline ImageBuilder env (const EnvFields& f)
{
    static const char* const levelNames[] { "att1level", "att2level", "att3level", "devlevel", "rel1level", "rel2level", "rel3level" };
    static const char* const timeNames[] { "att1time", "att2time", "att3time", "dectime", "rel1time", "rel2time", "rel3time" };

    ImageBuilder b;
    b.u8 ("tag", f.tag).u8 ("loop", f.loops * 8 + (f.looptype & 7));

    for (size_t s = 0; s < f.levels.size(); ++s)
        b.u8 (levelNames[s], f.levels[s]).u8 (timeNames[s], f.times[s]);

    return b;
}

inline ImageBuilder envC (const EnvCFields& f)
{
    ImageBuilder b;
    b.u8 ("tag", f.tag).u8 ("flags", f.flags);
    b.u8 ("attackadjust", f.attack.adjust).u8 ("attackkeytrack", f.attack.keytrack).u8 ("attackveltrack", f.attack.veltrack).u8 ("attacksource", f.attack.source).u8 ("attackdepth", f.attack.depth);
    b.u8 ("decayadjust", f.decay.adjust).u8 ("decaykeytrack", f.decay.keytrack).u8 ("decaysource", f.decay.source).u8 ("decaydepth", f.decay.depth);
    b.u8 ("releaseadjust", f.release.adjust).u8 ("releasekeytrack", f.release.keytrack).u8 ("releasesource", f.release.source).u8 ("releasedepth", f.release.depth);
    b.u8 ("impacttag", f.impacttag);
    b.u8 ("impactadjust", f.impact.adjust).u8 ("impactkeytrack", f.impact.keytrack).u8 ("impactveltrack", f.impact.veltrack).u8 ("impactsource", f.impact.source).u8 ("impactdepth", f.impact.depth);
    return b;
}

// The Program's copy of its program-level blocks, 20 bytes: ASR 1, FUN 1, LFO 1, FUN 3.
inline ImageBuilder programBlocks (const AsrFields& asr1, const FunFields& fun1, const LfoFields& lfo1, const FunFields& fun3)
{
    ImageBuilder b;
    b.append ("asr1", asr (asr1)).append ("fun1", fun (fun1)).append ("lfo1", lfo (lfo1)).append ("fun3", fun (fun3));
    return b;
}
} // namespace ModBlockImages
