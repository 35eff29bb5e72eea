#include "TableBuilders.h"
#include "Tables.h"

namespace
{
constexpr int numSubcategorySlots = 8;

struct IdName
{
    int id;
    const char* name;
};

// A FUN's operation, as id and menu text, in menu order.
constexpr IdName funFunctions[] = {
    { 0, "None" },
    { 1, "a+b" },
    { 2, "a-b" },
    { 3, "(a+b)/2" },
    { 4, "a/2+b" },
    { 5, "a/4+b/2" },
    { 6, "(a+2b)/3" },
    { 9, "a*b" },
    { 10, "-a*b" },
    { 13, "a*10^b" },
    { 16, "|a+b|" },
    { 17, "|a-b|" },
    { 18, "min(a,b)" },
    { 19, "max(a,b)" },
    { 20, "Quantize B to A" },
    { 22, "lowpass (f = a,b)" },
    { 23, "hipass (f = a,b)" },
    { 25, "b/(1-a)" },
    { 27, "a(b-y)" },
    { 29, "(a+b)^2" },
    { 31, "sin(a+b)" },
    { 32, "cos(a+b)" },
    { 33, "tri(a+b)" },
    { 35, "warp1(a,b)" },
    { 36, "warp2(a,b)" },
    { 37, "warp3(a,b)" },
    { 38, "warp4(a,b)" },
    { 39, "warp8(a,b)" },
    { 41, "a AND b" },
    { 42, "a OR b" },
    { 43, "b > a" },
    { 47, "ramp(f=a+b)" },
    { 48, "ramp(f=a-b)" },
    { 49, "ramp(f=(a+b)/2)" },
    { 50, "ramp(f=a*b)" },
    { 51, "ramp(f=-a * b)" },
    { 52, "ramp(f=a*10^b)" },
    { 53, "ramp(f=(a+b)/4)" },
    { 54, "a(y+b)" },
    { 55, "ay+b" },
    { 56, "(a+1)y +b" },
    { 57, "y+a(y+b)" },
    { 58, "a|y|+b" },
    { 61, "Sample B On A" },
    { 62, "Sample A On ~A" },
    { 63, "Track B While A" },
    { 64, "diode (a-b)" },
    { 65, "diode (a-b+.5)" },
    { 66, "diode (a-b-.5)" },
    { 67, "diode (a-b+.25)" },
    { 68, "diode (a-b-.25)" },
    { 69, "Track B While ~A" },
    { 70, "a*(1-b)" },
};

// An LFO's wave, as id and menu text, in menu order.
constexpr IdName lfoShapes[] = {
    { 0, "None" },
    { 1, "1/4 Sine" },
    { 2, "1/2 Sine" },
    { 3, "3/4 Sine" },
    { 4, "Sine" },
    { 5, "1/4 +Sine" },
    { 6, "1/2 +Sine" },
    { 7, "3/4 +Sine" },
    { 8, "+Sine" },
    { 9, "1/4 Square" },
    { 10, "1/2 Square" },
    { 11, "3/4 Square" },
    { 12, "Square" },
    { 13, "1/4 +Square" },
    { 14, "1/2 +Square" },
    { 15, "3/4 +Square" },
    { 16, "+Square" },
    { 17, "1/4 Triangle" },
    { 18, "1/2 Triangle" },
    { 19, "3/4 Triangle" },
    { 20, "Triangle" },
    { 21, "1/4 +Triangle" },
    { 22, "1/2 +Triangle" },
    { 23, "3/4 +Triangle" },
    { 24, "+Triangle" },
    { 25, "Rise Saw" },
    { 26, "+Rise Saw" },
    { 27, "Fall Saw" },
    { 28, "+Fall Saw" },
    { 29, "Smp+Hold" },
    { 40, "3 Step" },
    { 41, "+3 Step" },
    { 42, "4 Step" },
    { 43, "+4 Step" },
    { 44, "5 Step" },
    { 45, "+5 Step" },
    { 46, "6 Step" },
    { 47, "+6 Step" },
    { 48, "7 Step" },
    { 49, "+7 Step" },
    { 50, "8 Step" },
    { 51, "+8 Step" },
    { 54, "10 Step" },
    { 55, "+10 Step" },
    { 58, "12 Step" },
};

// Names and ids come from one list, so a menu's texts and the values they stand for cannot
// drift apart.
template <size_t N>
std::vector<juce::String> namesOf (const IdName (&entries)[N])
{
    std::vector<juce::String> names;

    for (const auto& e : entries)
        names.emplace_back (e.name);

    return names;
}

template <size_t N>
std::vector<int> idsOf (const IdName (&entries)[N])
{
    std::vector<int> ids;

    for (const auto& e : entries)
        ids.push_back (e.id);

    return ids;
}

struct NamedSlot
{
    int category;
    int slot;
    const char* name;
};

// A slot without a name reads as its own number; slot 0 never has one.
std::vector<std::vector<juce::String>> buildSubcategoryNames (int numCategories)
{
    constexpr NamedSlot namedSlots[] = {
        { 1, 1, "German" },
        { 1, 2, "Japanese" },
        { 1, 3, "Triple Strike" },
        { 2, 1, "Tine EP77" },
        { 2, 2, "Tine EP77" },
        { 2, 3, "Reed EP" },
        { 3, 1, "Clavier" },
        { 3, 2, "Harpsichord" },
        { 3, 3, "Celeste" },
        { 4, 1, "Tone Wheel (KB3)" },
        { 4, 2, "Italian Combo" },
        { 4, 3, "British Combo" },
        { 4, 4, "Pipe" },
        { 5, 1, "Tape Strings" },
        { 7, 1, "Poly" },
        { 7, 2, "Lead" },
        { 7, 3, "Bass" },
        { 9, 1, "Tape Winds" },
        { 11, 1, "Guitar" },
        { 11, 2, "Bass" },
        { 12, 1, "Drums" },
        { 12, 2, "Perc" },
        { 13, 1, "Tape Voices" },
    };

    const auto slotNumbers = LabelListBuilder().addCount (0, numSubcategorySlots - 1).build();
    std::vector<std::vector<juce::String>> rows (static_cast<size_t> (numCategories), slotNumbers);

    for (const auto& s : namedSlots)
        rows[static_cast<size_t> (s.category)][static_cast<size_t> (s.slot)] = s.name;

    return rows;
}
} // namespace

const std::vector<juce::String> kb3ExpPedalLabels { "Expression/Foot", "Expression", "Foot", "None" };
const std::vector<juce::String> kb3LeakModeLabels { "None", "TypeA", "TypeX", "TypeY", "TypeZ", "TypeR" };
const std::vector<juce::String> kb3OrganMapLabels { "Equal", "Lurm's", "Dask's", "Olim's" };
const std::vector<juce::String> kb3WheelVolMapLabels { "Equal", "Bright", "Mellow", "Junky" };
const std::vector<juce::String> kb3PercDrawbarLabels = LabelListBuilder().add ({ "None" }).addCount (1, 9, "Drawbar ").build();
const std::vector<juce::String> kb3DrawbarFootageLabels { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };

const std::vector<juce::String> programCategoryNames { "None", "Piano", "E.Piano", "Clav", "Organ", "Strings", "Pad", "Synth", "Brass", "Ensemble", "Hybrid", "Guitar/Bass", "Drum/Perc", "Misc" };
const std::vector<std::vector<juce::String>> programSubcategoryNames = buildSubcategoryNames (static_cast<int> (programCategoryNames.size()));

const std::vector<juce::String> padsControlLabels { "Arp", "CC Sequencer", "Notes/Chords", "Switches" };
const std::vector<juce::String> padsChannelLabels = LabelListBuilder().add ({ "Current", "Auto" }).addCount (1, 16).build();
const std::vector<juce::String> midiValueLabels = LabelListBuilder().add ({ "None" }).addCount (0, 127).build();
const std::vector<juce::String> altInputLabels = LabelListBuilder().add ({ "None" }).addCount (1, 32, "Layer ").build();
const std::vector<juce::String> velocityLevelLabels { "ppp", "pp", "p", "mp", "mf", "f", "ff", "fff" };
const std::vector<juce::String> bendModeLabels { "All", "Off", "Key" };
const std::vector<juce::String> layerTriggerLabels { "Normal", "Reverse", "Pedal Down", "Pedal Up" };
const std::vector<juce::String> altMethodLabels { "Switched", "Continuous" };
const std::vector<juce::String> playbackModeLabels { "Normal", "Reverse", "BiDirect", "Noise" };
const std::vector<int> playbackModeValues { 0, 2, 4, 6 };
// The instrument's own values: "Off" is 66 and "On2" 64, not in menu order.
const std::vector<juce::String> sustainPedalLabels { "On", "Off", "On2", "On3" };
const std::vector<int> sustainPedalValues { 0, 66, 64, 4 };
const std::vector<juce::String> senseLabels { "Normal", "Reverse" };
const std::vector<juce::String> panTableNames { "None", "Drmpan01", "Pnopan40", "Pnopan25", "Pnopan20", "Perc Pan", "GMpan01", "GMpan02", "DrumPan02", "DrumPan03" };
const std::vector<int> panTableIds { 0, 1, 4, 5, 6, 7, 8, 9, 10, 11 };
const std::vector<juce::String> drumRemapLabels { "Off", "Kurz1", "Kurz2" };
// The instrument has no "DrumExcl7", and writes the last two with two digits.
const std::vector<juce::String> exclusiveZoneNames { "None", "DrumExcl1", "DrumExcl2", "DrumExcl3", "DrumExcl4", "DrumExcl5", "DrumExcl6", "DrumExcl8", "PercExcl1", "GMExcl01", "GMExcl02", "DrumExcl09", "DrumExcl10" };
const std::vector<juce::String> outPanModeLabels { "Fixed", "+MIDI" };
const std::vector<juce::String> layerPanModeLabels { "Fixed", "+MIDI", "Auto", "Reverse" };
const std::vector<juce::String> asrModeLabels { "Normal", "Hold", "Rpt" };
const std::vector<juce::String> envModeLabels { "User", "Natural" };
// Loop type 4 does not exist: the bidirectional loops start at 5.
const std::vector<juce::String> envLoopTypeLabels { "Off", "Seg1Fw", "Seg2Fw", "Seg3Fw", "Seg1Bid", "Seg2Bid", "Seg3Bid" };
const std::vector<int> envLoopTypeValues { 0, 1, 2, 3, 5, 6, 7 };
const std::vector<juce::String> envLoopCountLabels = LabelListBuilder().add ({ "Infinite" }).addCount (1, 31, "", "x").build();
const std::vector<juce::String> funFunctionNames = namesOf (funFunctions);
const std::vector<int> funFunctionIds = idsOf (funFunctions);
const std::vector<juce::String> lfoPhaseLabels { "0 Degrees", "90 Degrees", "180 Degrees", "270 Degrees" };
const std::vector<juce::String> lfoShapeNames = namesOf (lfoShapes);
const std::vector<int> lfoShapeIds = idsOf (lfoShapes);
const std::vector<juce::String> dspPadLabels { "0 dB", "6 dB", "12 dB", "18 dB" };
const std::vector<juce::String> dspWidePadLabels { "0 dB", "12 dB", "24 dB", "36 dB" };
const std::vector<juce::String> oscKeySyncLabels { "Note On", "Free Running" };
const std::vector<juce::String> layerFxModeLabels { "Use Program FX", "Layer-Specific FX", "Use Another Layer's FX" };
