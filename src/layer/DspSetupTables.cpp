#include "DspSetupTables.h"

#include "constants/Tables.h"

#include <algorithm>

namespace
{
//==============================================================================
// The family table. A range end is a constant or one of the function's numbers times a
// factor, so one row serves every function of the family.

struct Bound
{
    int constant = 0;
    int FamilyNumbers::*number = nullptr;
    int factor = 1;

    int resolve (const FamilyNumbers& numbers) const { return number != nullptr ? factor * (numbers.*number) : constant; }
};

Bound given (int FamilyNumbers::*number, int factor = 1)
{
    return { 0, number, factor };
}

Bound value (int constant)
{
    return { constant };
}

struct DialSetup
{
    DialKind kind = DialKind::hidden;
    Bound minimum, maximum;
    const std::vector<juce::String>* table = nullptr;
    const char* unit = "";
    int offset = 0;
    float scale = 1.0f;
    int decimals = 0;

    DialSetting resolve (const FamilyNumbers& numbers, const char* caption) const
    {
        return { kind, minimum.resolve (numbers), maximum.resolve (numbers), table, unit, offset, scale, decimals, caption };
    }
};

const DialSetup hidden;

DialSetup plain (Bound minimum, Bound maximum, const char* unit = "")
{
    return { DialKind::plain, minimum, maximum, nullptr, unit };
}

DialSetup plain (int minimum, int maximum, const char* unit = "")
{
    return plain (value (minimum), value (maximum), unit);
}

DialSetup table (Bound minimum, Bound maximum, const std::vector<juce::String>& labels, const char* unit = "", int offset = 0)
{
    return { DialKind::table, minimum, maximum, &labels, unit, offset };
}

DialSetup table (int minimum, int maximum, const std::vector<juce::String>& labels, const char* unit = "", int offset = 0)
{
    return table (value (minimum), value (maximum), labels, unit, offset);
}

DialSetup scaled (Bound minimum, Bound maximum, float scale, int decimals, const char* unit = "")
{
    return { DialKind::scaled, minimum, maximum, nullptr, unit, 0, scale, decimals };
}

DialSetup scaled (int minimum, int maximum, float scale, int decimals, const char* unit = "")
{
    return scaled (value (minimum), value (maximum), scale, decimals, unit);
}

// Symmetric ranges of the numbered families: -n..n of one of the function's numbers.
DialSetup plainSymmetric (int FamilyNumbers::*number, const char* unit = "")
{
    return plain (given (number, -1), given (number), unit);
}

struct FamilyRow
{
    DspFamily family;
    DialSetup main, unsignedMain;
    bool readout;
    DialSetup fine, keyStart, hz, keyTrack, velTrack, depth; // depth: also Min Depth and Max Depth
    const char* fineCaption = "Fine";
    bool keySync = false;
    bool sources = true;

    // A velocity-tracking range this small is shown in half steps.
    int fineVelTrackUpTo = 0;
    DialSetup fineVelTrack = {};
};

using N = FamilyNumbers;

const std::vector<FamilyRow>& familyRows()
{
    static const std::vector<FamilyRow> rows {
        // family, main, unsigned main, readout, Fine, KStart, Hz, KeyTrk, VelTrk, Depth
        { DspFamily::none, hidden, hidden, false, hidden, hidden, hidden, hidden, hidden, hidden, "Fine", false, false },
        { DspFamily::keySyncOnly, hidden, hidden, false, hidden, hidden, hidden, hidden, hidden, hidden, "Fine", true, false },
        { DspFamily::frequency, table (-48, 79, noteNames, "", 60), hidden, true, plain (-100, 100, "ct"), hidden, hidden, scaled (-125, 125, 2.0f, 0, "ct"), table (-127, 127, wideCentsLabels, "ct"), table (-127, 127, wideCentsLabels, "ct") },
        { DspFamily::pitch, plain (-120, 60, "ST"), hidden, false, plain (-100, 100, "ct"), hidden, scaled (-100, 100, 0.1f, 1, "Hz"), table (-120, 120, keyTrackCentsLabels, "ct"), table (-123, 123, centsLabels, "ct"), table (-123, 123, centsLabels, "ct"), "Tune", true },
        { DspFamily::level, plain (given (&N::minimum), given (&N::maximum), "dB"), hidden, false, hidden, hidden, hidden, scaled (given (&N::keyTrackRange, -1), given (&N::keyTrackRange), 0.02f, 2, "dB"), plainSymmetric (&N::velTrackRange, "dB"), plainSymmetric (&N::depthRange, "dB"), "Fine", false, true, 30, scaled (given (&N::velTrackRange, -2), given (&N::velTrackRange, 2), 0.5f, 1, "dB") },
        { DspFamily::resonance, scaled (-24, 96, 0.5f, 1, "dB"), hidden, false, hidden, hidden, hidden, scaled (-100, 100, 0.02f, 2, "dB"), scaled (-120, 120, 0.5f, 1, "dB"), scaled (-120, 120, 0.5f, 1, "dB") },
        { DspFamily::lowResonance, scaled (-12, 24, 0.5f, 1, "dB"), hidden, false, hidden, hidden, hidden, scaled (-100, 100, 0.02f, 2, "dB"), scaled (-72, 72, 0.5f, 1, "dB"), scaled (-72, 72, 0.5f, 1, "dB") },
        { DspFamily::width, hidden, table (0, 150, widthOctaveLabels, "oct"), false, hidden, hidden, hidden, scaled (-100, 100, 0.002f, 3, "oct"), table (-105, 105, widthVelTrackLabels, "oct"), table (-105, 105, widthVelTrackLabels, "oct") },
        { DspFamily::separation, table (given (&N::minimum), value (127), wideCentsLabels, "ct"), hidden, false, plain (-100, 100, "ct"), hidden, hidden, scaled (-125, 125, 2.0f, 0, "ct"), table (-127, 127, wideCentsLabels, "ct"), table (-127, 127, wideCentsLabels, "ct") },
        { DspFamily::distortion, plain (-96, 48, "dB"), hidden, false, hidden, table (0, 255, keyStartLabels), hidden, scaled (-100, 100, 0.02f, 2, "dB"), plain (-96, 96, "dB"), plain (-96, 96, "dB") },
        { DspFamily::shaper, hidden, table (0, 239, shaperAmountLabels, "", -2), false, hidden, table (0, 255, keyStartLabels), hidden, scaled (-100, 100, 0.001f, 3), table (-125, 125, shaperVelTrackLabels), table (-125, 125, shaperVelTrackLabels) },
        { DspFamily::wrap, scaled (-128, 48, 0.25f, 2, "dB"), hidden, false, hidden, hidden, hidden, scaled (-100, 100, 0.02f, 2, "dB"), scaled (-96, 96, 0.5f, 1, "dB"), plain (-96, 96, "dB") },
        { DspFamily::shape, plain (0, 127), hidden, false, hidden, table (0, 255, keyStartLabels), hidden, plain (-127, 127), plain (-127, 127), plain (-127, 127) },
        { DspFamily::pulseWidth, plain (1, 99), hidden, false, hidden, hidden, hidden, plain (-100, 100), plain (-100, 100), plain (-100, 100) },
        { DspFamily::percent, plain (given (&N::minimum), given (&N::maximum), "%"), hidden, false, hidden, hidden, hidden, scaled (-100, 100, 0.05f, 2, "%"), plainSymmetric (&N::velTrackRange, "%"), plainSymmetric (&N::depthRange, "%") },
        { DspFamily::balance, plain (given (&N::minimum), given (&N::maximum)), hidden, false, hidden, hidden, hidden, plainSymmetric (&N::keyTrackRange), plainSymmetric (&N::velTrackRange), plainSymmetric (&N::depthRange) },
        { DspFamily::syncOffset, plain (0, 64, "ST"), hidden, false, plain (-100, 100, "ct"), hidden, scaled (-100, 100, 0.1f, 1, "Hz"), scaled (-125, 125, 2.0f, 0, "ct"), table (-127, 127, wideCentsLabels, "ct"), table (-127, 127, wideCentsLabels, "ct") },
        { DspFamily::detune, plain (0, 50, "ct"), hidden, false, hidden, hidden, hidden, plain (-50, 50, "ct"), plain (-50, 50, "ct"), plain (-50, 50, "ct") },
        { DspFamily::quantize, plain (0, 100, "%"), hidden, false, hidden, table (0, 255, keyStartLabels), hidden, scaled (-125, 125, 0.02f, 2, "dB"), plain (-127, 127, "dB"), plain (-127, 127, "dB") },
    };

    return rows;
}

const FamilyRow& familyRow (DspFamily family)
{
    const auto& rows = familyRows();
    const auto found = std::find_if (rows.begin(), rows.end(), [family] (const FamilyRow& row)
                                     { return row.family == family; });
    jassert (found != rows.end());
    return found != rows.end() ? *found : rows.front();
}

//==============================================================================
// The function table: a row per function id, an entry per part.

struct FunctionRow
{
    int id;
    std::vector<DspSetupEntry> parts;
};

const PadSetup noPad;

PadSetup standard (const char* caption = "Pad")
{
    return { PadChoice::standard, caption };
}

PadSetup wide (const char* caption = "Pad")
{
    return { PadChoice::wide, caption };
}

using F = DspFamily;

DspSetupEntry use (DspFamily family, const char* caption, PadSetup pad)
{
    return { family, caption, {}, pad };
}

DspSetupEntry none (PadSetup pad)
{
    return use (F::none, "", pad);
}

DspSetupEntry level (const char* caption, int minimum, int maximum, int keyTrack, int velTrack, int depth, PadSetup pad)
{
    return { F::level, caption, { minimum, maximum, keyTrack, velTrack, depth }, pad };
}

DspSetupEntry balance (const char* caption, int minimum, int maximum, int keyTrack, int velTrack, int depth, PadSetup pad)
{
    return { F::balance, caption, { minimum, maximum, keyTrack, velTrack, depth }, pad };
}

DspSetupEntry percent (const char* caption, int minimum, int maximum, int velTrack, int depth, PadSetup pad)
{
    return { F::percent, caption, { minimum, maximum, 0, velTrack, depth }, pad };
}

DspSetupEntry separation (const char* caption, int minimum, PadSetup pad)
{
    return { F::separation, caption, { minimum }, pad };
}

const std::vector<DspSetupEntry>& fmOperatorParts()
{
    static const std::vector<DspSetupEntry> parts { use (F::pitch, "FM OP pitch", noPad), level ("FM OP Inp", -96, 24, 127, 127, 127, standard()) };
    return parts;
}

const std::vector<DspSetupEntry>& shelfParts()
{
    static const std::vector<DspSetupEntry> parts { use (F::frequency, "Shelf Frequency", standard()), level ("Shelf Amp", -24, 24, 100, 60, 60, noPad) };
    return parts;
}

const std::vector<FunctionRow>& functionRows()
{
    static const std::vector<FunctionRow> rows {
        { 1, { level ("Amp Level", -96, 24, 100, 96, 96, noPad) } },
        { 2, { use (F::frequency, "LP Frequency", wide()), use (F::resonance, "LP Resonance", standard ("Drive")) } },
        { 3, { use (F::frequency, "BP Frequency", noPad), use (F::width, "BP Width", noPad) } },
        { 4, { use (F::frequency, "Notch Freq.", noPad), use (F::width, "Notch Width", noPad) } },
        { 15, { use (F::frequency, "LP Frequency", standard()) } },
        { 16, { use (F::frequency, "HP Frequency", standard()) } },
        { 19, { use (F::shaper, "Shp Amt", standard()) } },
        { 20, { use (F::distortion, "Dist", standard ("Mode")) } },
        { 27, { use (F::pitch, "Pitch Coarse", standard()) } },
        { 45, { level ("Treble Level", -96, 20, 100, 96, 96, standard()) } },
        { 51, { use (F::frequency, "Mid Frequency", standard()), level ("Mid Level", -96, 24, 100, 96, 96, noPad) } },
        { 64, { use (F::pitch, "Sine Pitch", noPad), level ("Sine Amp", -96, 24, 100, 60, 60, standard()) } },
        { 65, { use (F::frequency, "LP Frequency", wide()), use (F::resonance, "LP Resonance", noPad), separation ("LP Separation 1", -127, noPad), separation ("LP Separation 2", -127, standard ("Drive")) } },
        { 66, { use (F::pitch, "Sine+ Pitch", noPad), level ("Sine+ Amp", -96, 24, 100, 30, 60, standard()) } },
        { 67, { use (F::frequency, "HP Frequency", wide()), use (F::resonance, "HP Resonance", standard ("Drive")) } },
        { 69, { use (F::frequency, "HP Frequency", wide()), use (F::resonance, "HP Resonance", noPad), separation ("HP Separation 1", -127, noPad), separation ("HP Separation 2", -127, standard ("Drive")) } },
        { 70, { use (F::pitch, "Sine Pitch", standard()) } },
        { 72, { use (F::pitch, "Saw Pitch", standard()) } },
        { 73, { use (F::pitch, "Saw Pitch", noPad), none (standard()) } },
        { 74, { use (F::pitch, "Saw Pitch", noPad), use (F::shape, "Saw Shape", standard()) } },
        { 75, { percent ("Xfade", 0, 100, 100, 100, standard()) } },
        { 76, { level ("Mix", -96, 16, 125, 127, 127, standard()) } },
        { 77, { level ("Mix-", -96, 16, 125, 127, 127, standard()) } },
        { 78, { use (F::wrap, "Wrap", standard()) } },
        { 79, { level ("+Gain", -96, 16, 125, 127, 127, standard()) } },
        { 80, { level ("xGain", -96, 16, 125, 127, 127, standard()) } },
        { 81, { balance ("Bal", -100, 100, 100, 100, 100, standard()), percent ("Bal Wid", -127, 127, 127, 127, noPad) } },
        { 82, { use (F::pitch, "Triangle Pitch", standard()) } },
        { 83, { use (F::pitch, "Square Pitch", standard()) } },
        { 84, { use (F::pitch, "PWM Pitch", standard()), use (F::pulseWidth, "PWM Wid", standard()) } },
        { 85, { use (F::pulseWidth, "PWM", standard()) } },
        { 86, shelfParts() },
        { 87, shelfParts() },
        { 88, { level ("Noise", -96, 24, 100, 60, 60, standard()) } },
        { 89, { use (F::frequency, "Noise Freq.", standard()) } },
        { 90, { use (F::frequency, "Noise Freq.", standard()), use (F::resonance, "Noise Q", noPad) } },
        { 92, { level ("Shp 1", -96, 24, 125, 127, 127, standard()), level ("Shp 2", -96, 24, 125, 127, 127, noPad) } },
        { 93, { balance ("Pan", -64, 64, 127, 127, 127, standard()), level ("Gain", -96, 48, 125, 127, 127, noPad) } },
        { 94, { use (F::frequency, "EQ Frequency", standard()), use (F::width, "EQ Width", noPad), level ("EQ AMP", -24, 48, 100, 60, 60, noPad) } },
        { 95, { use (F::frequency, "Bass Frequency", wide()), use (F::resonance, "Bass Resonance", noPad), level ("Bass AMP", -24, 48, 100, 60, 60, noPad) } },
        { 96, { use (F::frequency, "TP Frequency", standard()), use (F::width, "TP Width 1", noPad), use (F::width, "TP Width 2", noPad), separation ("TP Separation 1", 0, noPad) } },
        { 97, { use (F::pitch, "Square Pitch", noPad), none (standard()) } },
        { 98, { level ("Gain", -96, 48, 125, 127, 127, standard()) } },
        { 99, { use (F::quantize, "Quantize", standard()), none (noPad) } },
        { 100, { use (F::pitch, "PWM Pitch", noPad), use (F::pulseWidth, "PWM Wid", noPad), none (standard()) } },
        { 101, { use (F::frequency, "HF Frequency", standard()), level ("Gain", -96, 96, 125, 127, 127, noPad), level ("Gain", -96, 48, 125, 127, 127, noPad), none (noPad) } },
        { 104, { use (F::frequency, "AP Frequency", standard()) } },
        { 105, { use (F::frequency, "AP Frequency", standard()), use (F::width, "AP Width", noPad) } },
        { 106, { use (F::frequency, "AP Frequency", standard()), use (F::width, "AP Width", noPad), separation ("AP Separation ", -127, noPad) } },
        { 107, { use (F::pitch, "Sync Pitch", noPad), use (F::syncOffset, "Sync Offs.", standard()), none (noPad), none (noPad) } },
        { 109, { use (F::frequency, "LP Frequency", wide()), use (F::lowResonance, "LP Resonance", noPad), none (noPad), none (standard ("Drive")) } },
        { 110, { use (F::pitch, "Saw Pitch", noPad), use (F::detune, "Detune", noPad), none (noPad), none (standard()) } },
        { 111, { use (F::pitch, "Sync Pitch", noPad), use (F::syncOffset, "Sync Offs.", standard()), use (F::pulseWidth, "Master Width", noPad), use (F::pulseWidth, "Slave Width", noPad) } },
        { 112, { use (F::keySyncOnly, "", noPad), none (noPad) } },
        { 113, { use (F::pitch, "Saw Pitch", standard ("Saw1Pad")), use (F::detune, "Detune", standard ("Saw2Pad")), none (standard ("Saw3Pad")), none (standard()) } },
        { 114, fmOperatorParts() },
        { 115, { use (F::pitch, "Sine+ Pitch", standard()) } },
        { 116, { use (F::pitch, "Saw+ Pitch", standard()) } },
        { 117, { level ("Noise+", -96, 24, 100, 60, 60, standard()) } },
        { 119, fmOperatorParts() },
        { 120, fmOperatorParts() },
    };

    return rows;
}

// Every id without a row: nothing to edit, the pad combo on the function's first block only.
const FunctionRow& noFunctionRow()
{
    static const FunctionRow row { 0, { none (standard()), none (noPad) } };
    return row;
}

const FunctionRow& functionRow (int dspId)
{
    const auto& rows = functionRows();
    const auto found = std::find_if (rows.begin(), rows.end(), [dspId] (const FunctionRow& row)
                                     { return row.id == dspId; });
    return found != rows.end() ? *found : noFunctionRow();
}

// Captions the family does not choose.
const char* const fixedCaptions[numSegmentDials] { "", "", "", "KStart", "Hz", "KeyTrk", "VelTrk", "Depth", "Min Depth", "Max Depth" };
} // namespace

const DspSetupEntry& dspSetupEntry (int dspId, int part)
{
    const auto& parts = functionRow (dspId).parts;
    const auto index = juce::jlimit (0, (int) parts.size() - 1, part);
    return parts[(size_t) index];
}

SegmentSetup familySetup (DspFamily family, const char* caption, const FamilyNumbers& numbers, bool newFormat)
{
    const auto& row = familyRow (family);
    const auto fineVelTrack = row.fineVelTrackUpTo > 0 && numbers.velTrackRange <= row.fineVelTrackUpTo;

    const DialSetup* columns[numSegmentDials] {
        &row.main,
        &row.unsignedMain,
        &row.fine,
        &row.keyStart,
        &row.hz,
        &row.keyTrack,
        fineVelTrack ? &row.fineVelTrack : &row.velTrack,
        &row.depth,
        &row.depth,
        &row.depth,
    };

    SegmentSetup setup;

    for (int i = 0; i < numSegmentDials; ++i)
        setup.dials[(size_t) i] = columns[i]->resolve (numbers, fixedCaptions[i]);

    setup.dials[(size_t) SegmentDial::main].caption = caption;
    setup.dials[(size_t) SegmentDial::unsignedMain].caption = caption;
    setup.dials[(size_t) SegmentDial::fine].caption = row.fineCaption;
    setup.readout = row.readout;
    setup.keySync = row.keySync && newFormat;
    setup.sources = row.sources;
    return setup;
}

SegmentSetup segmentSetup (int dspId, int part, bool newFormat)
{
    const auto& entry = dspSetupEntry (dspId, part);
    auto setup = familySetup (entry.family, entry.caption, entry.numbers, newFormat);
    setup.pad = entry.pad;
    return setup;
}
