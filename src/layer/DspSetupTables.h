#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/* What a DSP segment's controls show for each DSP function, as data.

   A segment has one fixed set of controls; each DSP function block gives them a meaning of
   its own. The function table gives, per function id and per position of the segment within
   its function (its part), a family of settings with its caption, the family's numbers and the
   pad combo's use. The family table gives, per family, how each dial is ranged and displayed,
   some ranges taken from the function's numbers. */

// The dials of a segment, in the order a family sets them up.
enum class SegmentDial : int
{
    main,
    unsignedMain,
    fine,
    keyStart,
    hz,
    keyTrack,
    velTrack,
    depth,
    minDepth,
    maxDepth
};

constexpr int numSegmentDials = 10;

enum class DspFamily : juce::uint8
{
    none,        // nothing but the separators (and the pad combo where the entry says so)
    keySyncOnly, // nothing but the key-sync combo, in the new program format
    frequency,
    pitch,
    level,
    resonance,
    lowResonance,
    width,
    separation,
    distortion,
    shaper,
    wrap,
    shape,
    pulseWidth,
    percent,
    balance,
    syncOffset,
    detune,
    quantize
};

// The numbers a function gives its family; each family reads the ones it needs.
struct FamilyNumbers
{
    int minimum = 0;
    int maximum = 0;
    int keyTrackRange = 0;
    int velTrackRange = 0;
    int depthRange = 0;
};

enum class DialKind : juce::uint8
{
    hidden,
    plain, // the number and the unit
    table, // an entry of a value-label table (shifted by an offset) and the unit
    scaled // the number times a scale, with fixed decimals, and the unit
};

/** A dial's setting, ready to apply. */
struct DialSetting
{
    DialKind kind = DialKind::hidden;
    int minimum = 0;
    int maximum = 0;
    const std::vector<juce::String>* table = nullptr;
    const char* unit = "";
    int offset = 0;
    float scale = 1.0f;
    int decimals = 0;
    const char* caption = "";
};

enum class PadChoice : juce::uint8
{
    hidden,
    standard, // "0 dB" to "18 dB"
    wide      // "0 dB" to "36 dB"
};

struct PadSetup
{
    PadChoice choice = PadChoice::hidden;
    const char* caption = "";
};

/** One entry of the function table: what a segment shows at one part of one function. */
struct DspSetupEntry
{
    DspFamily family = DspFamily::none;
    const char* caption = ""; // the main parameter's
    FamilyNumbers numbers;
    PadSetup pad;
};

/** Everything a segment shows for one entry. */
struct SegmentSetup
{
    std::array<DialSetting, numSegmentDials> dials;
    bool readout = false;
    bool keySync = false;
    bool sources = false;
    PadSetup pad;
};

// The entry for a function id and a part: ids without a row of their own (0 and every id
// outside 1 to 120 included) take the row for no function, and a part beyond a row's last
// entry takes that entry.
const DspSetupEntry& dspSetupEntry (int dspId, int part);

// What a family shows for the numbers, its main dial captioned as given. The key-sync combo
// shows only in the new program format.
SegmentSetup familySetup (DspFamily family, const char* caption, const FamilyNumbers& numbers, bool newFormat);

// The setup of a segment at that part of that function.
SegmentSetup segmentSetup (int dspId, int part, bool newFormat);

// The "AMP" function, the Amp segment's from the start.
constexpr int ampFunctionId = 1;

// The segments a function covers whose first block has that size in the Algorithm's wiring:
// 2 to 4 from its first, else its first alone.
constexpr int segmentsCovered (int blockSize) noexcept
{
    return blockSize >= 2 && blockSize <= 4 ? blockSize : 1;
}
