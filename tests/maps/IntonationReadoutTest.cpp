#include "MapTestSupport.h"

#include "constants/Tables.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace
{
struct Column
{
    const char* absolute;
    const char* factor;
    const char* frequency;
    int numerator, denominator;
};

void expectColumn (const IntonationMap& editor, int pitchClass, const Column& c)
{
    const auto shown = editor.shownReadouts (pitchClass);
    EXPECT_EQ (shown.absoluteCents, c.absolute) << "column " << pitchClass;
    EXPECT_EQ (shown.factor, c.factor) << "column " << pitchClass;
    EXPECT_EQ (shown.frequency, c.frequency) << "column " << pitchClass;
    EXPECT_EQ (shown.numerator, juce::String (c.numerator)) << "column " << pitchClass;
    EXPECT_EQ (shown.denominator, juce::String (c.denominator)) << "column " << pitchClass;
}

// Equal temperament, as a fresh editor shows it.
const Column equalTemperament[IntonationMap::numPitchClasses] {
    { "0", "1.000", "261.6", 1, 1 },
    { "100", "1.059", "277.2", 71, 67 },
    { "200", "1.122", "293.7", 55, 49 },
    { "300", "1.189", "311.1", 44, 37 },
    { "400", "1.260", "329.6", 63, 50 },
    { "500", "1.335", "349.2", 239, 179 },
    { "600", "1.414", "370.0", 99, 70 },
    { "700", "1.498", "392.0", 355, 237 },
    { "800", "1.587", "415.3", 73, 46 },
    { "900", "1.682", "440.0", 37, 22 },
    { "1000", "1.782", "466.2", 98, 55 },
    { "1100", "1.888", "493.9", 134, 71 },
};

// A reading printed as the standard bounded print does it: at most five characters.
juce::String boundedPrint (const char* format, double value)
{
    char buffer[6];
    std::snprintf (buffer, sizeof (buffer), format, value);
    return buffer;
}
} // namespace

class IntonationReadouts : public MapTest
{
};

TEST_F (IntonationReadouts, AFreshEditorShowsEqualTemperament)
{
    IntonationMap editor;

    for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
        expectColumn (editor, i, equalTemperament[i]);
}

TEST_F (IntonationReadouts, AnOffsetChangesItsOwnColumnOnly)
{
    struct Case
    {
        int pitchClass;
        int stored; // as the tree holds it: the raw 16-bit pattern or a signed value
        Column shown;
    };

    const Case cases[] {
        { 5, -2, { "498", "1.333", "348.8", 4, 3 } },
        { 7, 2, { "702", "1.500", "392.4", 3, 2 } },
        { 4, -14, { "386", "1.250", "327.0", 5, 4 } },
        { 3, -16, { "284", "1.178", "308.3", 33, 28 } },
        { 0, -1, { "-1", "0.999", "261.5", 1154, 1155 } },
        { 0, 1, { "1", "1.001", "261.8", 1155, 1154 } },
        { 0, -200, { "-200", "0.891", "233.1", 49, 55 } },
        { 11, 200, { "1300", "2.119", "554.4", 89, 42 } },
        { 2, 65486, { "150", "1.091", "285.3", 145, 133 } },
        { 2, -50, { "150", "1.091", "285.3", 145, 133 } },
        { 9, 2400, { "3300", "6.727", "1760.", 74, 11 } },
        { 0, -32768, { "-32768", "0.000", "0.0", 0, 1 } },
        { 0, 32768, { "-32768", "0.000", "0.0", 0, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("offset ") + juce::String (c.stored) + " on " + pitchClassNames[static_cast<std::size_t> (c.pitchClass)]);
        IntonationMap editor;
        editor.getObjectTree().setProperty (IntonationMap::offsetKey (c.pitchClass), c.stored, nullptr);

        for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
            expectColumn (editor, i, i == c.pitchClass ? c.shown : equalTemperament[i]);
    }
}

TEST_F (IntonationReadouts, JustIntonationShowsItsRatios)
{
    using Ratios = std::array<Ratio, IntonationMap::numPitchClasses>;

    const auto expectRatios = [] (const IntonationMap& editor, const Ratios& ratios)
    {
        for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
        {
            const auto& r = ratios[static_cast<std::size_t> (i)];
            const auto shown = editor.shownReadouts (i);
            EXPECT_EQ (shown.numerator + "/" + shown.denominator, juce::String (r.numerator) + "/" + juce::String (r.denominator))
                << pitchClassNames[static_cast<std::size_t> (i)];
        }
    };

    {
        SCOPED_TRACE ("each offset the just ratio's distance from equal temperament, rounded");
        const Ratios just { { { 1, 1 }, { 16, 15 }, { 9, 8 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 45, 32 }, { 3, 2 }, { 8, 5 }, { 5, 3 }, { 9, 5 }, { 15, 8 } } };
        IntonationMap editor;

        for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
        {
            const auto& r = just[static_cast<std::size_t> (i)];
            const auto cents = 1200.0 * std::log2 (double (r.numerator) / r.denominator);
            editor.getObjectTree().setProperty (IntonationMap::offsetKey (i), static_cast<int> (std::lround (cents - 100.0 * i)), nullptr);
        }

        expectRatios (editor, just);
    }

    {
        SCOPED_TRACE ("the \"Just\" map of a K2600R, received");
        IntonationMap editor;
        parse (editor, bytesFromHex ("00 00 ff e3 00 04 00 10 ff f2 ff fe ff f6 00 02 00 0e ff f0 00 12 ff f4"));
        expectRatios (editor, { { { 1, 1 }, { 25, 24 }, { 9, 8 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 45, 32 }, { 3, 2 }, { 8, 5 }, { 5, 3 }, { 9, 5 }, { 15, 8 } } });
    }
}

TEST_F (IntonationReadouts, FactorAndFrequencyArePrintedWithABoundedPrint)
{
    // Every offset a dial reaches on every note, and every 16-bit offset on C and B.
    std::vector<std::pair<int, int>> notesAndOffsets;

    for (int i = 0; i < IntonationMap::numPitchClasses; ++i)
        for (int t = -200; t <= 200; ++t)
            notesAndOffsets.emplace_back (i, t);

    for (const int i : { 0, 11 })
        for (int t = -32768; t <= 32767; t += 7)
            notesAndOffsets.emplace_back (i, t);

    int mismatches = 0;

    for (const auto& [i, t] : notesAndOffsets)
    {
        const int cents = 100 * i + t;
        const auto shown = IntonationMap::readoutsFor (i, t);
        const auto factor = boundedPrint ("%.3f", std::pow (2.0, cents / 1200.0));
        const auto frequency = boundedPrint ("%.1f", 440.0 * std::pow (2.0, (cents - 900) / 1200.0));

        if (shown.factor != factor || shown.frequency != frequency)
        {
            if (++mismatches <= 5)
                ADD_FAILURE() << "note " << i << " offset " << t << ": " << shown.factor << " / " << shown.frequency
                              << ", expected " << factor << " / " << frequency;
        }
    }

    EXPECT_EQ (mismatches, 0);
}
