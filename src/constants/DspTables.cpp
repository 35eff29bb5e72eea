#include "Tables.h"

namespace
{
constexpr int numDspFunctions = 121;

struct NamedFunction
{
    int id;
    const char* name;
};

/* The instrument's own spelling, trailing blanks included: "NONE ", "SINE+ " and "+GAIN "
   differ from "SINE+" and the "NONE" of an empty menu only by them. */
constexpr NamedFunction namedDspFunctions[] = {
    { 0, "NONE " },
    { 1, "AMP" },
    { 2, "2POLE LOWPASS" },
    { 3, "BANDPASS" },
    { 4, "NOTCH" },
    { 15, "LOPASS" },
    { 16, "HIPASS" },
    { 19, "SHAPER" },
    { 20, "DIST" },
    { 27, "SW+SHP" },
    { 45, "TREBLE" },
    { 51, "PARA MID" },
    { 60, "NONE60" },
    { 61, "NONE61" },
    { 64, "SINE" },
    { 65, "4POLE LOWPASS W/SEP" },
    { 66, "SINE+ " },
    { 67, "2POLE HIPASS" },
    { 69, "4 POLE HIPASS W/SEP" },
    { 70, "SINE" },
    { 72, "SAW" },
    { 73, "SAW" },
    { 74, "SHAPED SAW" },
    { 75, "XFADE" },
    { 76, "MIX" },
    { 77, "MIX-" },
    { 78, "WRAP" },
    { 79, "+GAIN " },
    { 80, "xGAIN" },
    { 81, "BAL/WID" },
    { 82, "TRI" },
    { 83, "SQUARE" },
    { 84, "PWM" },
    { 85, "PWMOD" },
    { 86, "LOW SHELF" },
    { 87, "HIGH SHELF" },
    { 88, "NOISE" },
    { 89, "LPNOIZ" },
    { 90, "RES NOISE" },
    { 92, "2PARAM SHAPER" },
    { 93, "PANNER" },
    { 94, "PARAMETRIC EQ" },
    { 95, "STEEP RESONANT BASS" },
    { 96, "TWIN PEAKS W/SEP" },
    { 97, "SQUARE" },
    { 98, "GAIN" },
    { 99, "QUANTIZE" },
    { 100, "PWM" },
    { 101, "HIFREQ STIMULATOR" },
    { 104, "ALPASS" },
    { 105, "2POLE ALLPASS" },
    { 106, "3POLE ALLPASS" },
    { 107, "SYNC SAW" },
    { 109, "4POLE MOGUE LP" },
    { 110, "SUPER SAW" },
    { 111, "SYNC SQUARE(master)>>" },
    { 112, ">>SYNC SQUARE(slave)" },
    { 113, "TRIPLE SAW" },
    { 114, "FM OPERATOR" },
    { 115, "SINE+" },
    { 116, "SAW+" },
    { 117, "NOISE+" },
    { 119, "FM SAW OPERATOR" },
    { 120, "FM TRI OPERATOR" },
};

// The instrument shows an unnamed function by its id.
std::vector<juce::String> buildDspFunctionNames()
{
    std::vector<juce::String> names;

    for (int id = 0; id < numDspFunctions; ++id)
        names.emplace_back (id);

    for (const auto& f : namedDspFunctions)
        names[static_cast<size_t> (f.id)] = f.name;

    return names;
}

// The FM operators occupy two blocks but exist only in the newer Program format.
std::vector<int> withFmOperators (std::vector<int> ids)
{
    for (int id : { 114, 119, 120 })
        ids.push_back (id);

    return ids;
}
} // namespace

const std::vector<juce::String> dspFunctionNames = buildDspFunctionNames();

const std::vector<int> oneBlockDspIds { 0, 15, 16, 19, 20, 27, 45, 70, 72, 78, 82, 83, 85, 88, 89, 98, 104, 115, 116, 117 };
const std::vector<int> mixingDspIds { 0, 75, 76, 77, 79, 80 };
const std::vector<int> twoBlockDspIds { 0, 2, 3, 4, 51, 64, 66, 67, 73, 74, 84, 86, 87, 90, 92, 97, 99, 105 };
const std::vector<int> twoBlockFmDspIds = withFmOperators (twoBlockDspIds);
const std::vector<int> balWidDspIds { 0, 81 };
const std::vector<int> pannerDspIds { 0, 93 };
const std::vector<int> threeBlockDspIds { 0, 94, 95, 100, 106 };
const std::vector<int> fourBlockDspIds { 0, 65, 69, 96, 101, 107, 109, 110, 111, 112, 113 };

const std::vector<juce::String> noDspFunctionLabels { "NONE" };
