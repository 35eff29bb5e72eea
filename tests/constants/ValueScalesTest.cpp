#include "TableCases.h"

#include "constants/Tables.h"

#include <cstdlib>

TEST (ValueScales, haveTheirSizes)
{
    expectSizes ({
        SIZE_CASE (layerDelayLabels, 256),
        SIZE_CASE (noteNames, 140),
        SIZE_CASE (keyStartLabels, 256),
        SIZE_CASE (shaperAmountLabels, 238),
        SIZE_CASE (shaperVelTrackLabels, 126),
        SIZE_CASE (centsLabels, 124),
        SIZE_CASE (wideCentsLabels, 128),
        SIZE_CASE (portamentoRateLabels, 128),
        SIZE_CASE (envTimeLabels, 256),
        SIZE_CASE (envAdjustLabels, 87),
        SIZE_CASE (kb3PercDecayLabels, 256),
        SIZE_CASE (lfoRateLabels, 189),
        SIZE_CASE (keyTrackCentsLabels, 121),
        SIZE_CASE (widthOctaveLabels, 151),
        SIZE_CASE (widthVelTrackLabels, 106),
    });
}

TEST (ValueScales, noteTablesCountOctavesFromMinusOne)
{
    expectLabels ({
        LABEL_CASE (noteNames, 0, "C -1"),
        LABEL_CASE (noteNames, 1, "C# -1"),
        LABEL_CASE (noteNames, 11, "B -1"),
        LABEL_CASE (noteNames, 12, "C 0"),
        LABEL_CASE (noteNames, 60, "C 4"),
        LABEL_CASE (noteNames, 127, "G 9"),
        LABEL_CASE (noteNames, 128, "G# 9"),
        LABEL_CASE (noteNames, 139, "G 10"),
        // The bipolar half starts one note higher.
        LABEL_CASE (keyStartLabels, 0, "C -1 uni"),
        LABEL_CASE (keyStartLabels, 127, "G 9 uni"),
        LABEL_CASE (keyStartLabels, 128, "C# -1 bi"),
        LABEL_CASE (keyStartLabels, 187, "C 4 bi"),
        LABEL_CASE (keyStartLabels, 255, "G# 9 bi"),
    });
}

TEST (ValueScales, runsStartAndEndWhereTheInstrumentsDo)
{
    expectLabels ({
        LABEL_CASE (layerDelayLabels, 0, "0"),
        LABEL_CASE (layerDelayLabels, 1, "0.002"),
        LABEL_CASE (layerDelayLabels, 25, "0.050"),
        LABEL_CASE (layerDelayLabels, 26, "0.055"),
        LABEL_CASE (layerDelayLabels, 35, "0.100"),
        LABEL_CASE (layerDelayLabels, 36, "0.110"),
        LABEL_CASE (layerDelayLabels, 55, "0.300"),
        LABEL_CASE (layerDelayLabels, 56, "0.320"),
        LABEL_CASE (layerDelayLabels, 89, "0.980"),
        LABEL_CASE (layerDelayLabels, 90, "1.00"),
        LABEL_CASE (layerDelayLabels, 170, "5.00"),
        LABEL_CASE (layerDelayLabels, 171, "5.10"),
        LABEL_CASE (layerDelayLabels, 219, "9.90"),
        LABEL_CASE (layerDelayLabels, 220, "10.0"),
        LABEL_CASE (layerDelayLabels, 230, "12.0"),
        LABEL_CASE (layerDelayLabels, 231, "12.5"),
        LABEL_CASE (layerDelayLabels, 254, "24.0"),
        LABEL_CASE (layerDelayLabels, 255, "25.0"),

        LABEL_CASE (shaperAmountLabels, 0, "0.015"),
        LABEL_CASE (shaperAmountLabels, 97, "0.500"),
        LABEL_CASE (shaperAmountLabels, 98, "0.510"),
        LABEL_CASE (shaperAmountLabels, 147, "1.000"),
        LABEL_CASE (shaperAmountLabels, 148, "1.020"),
        LABEL_CASE (shaperAmountLabels, 197, "2.000"),
        LABEL_CASE (shaperAmountLabels, 198, "2.050"),
        LABEL_CASE (shaperAmountLabels, 237, "4.000"),

        LABEL_CASE (shaperVelTrackLabels, 0, "0.000"),
        LABEL_CASE (shaperVelTrackLabels, 40, "0.200"),
        LABEL_CASE (shaperVelTrackLabels, 41, "0.210"),
        LABEL_CASE (shaperVelTrackLabels, 70, "0.500"),
        LABEL_CASE (shaperVelTrackLabels, 71, "0.520"),
        LABEL_CASE (shaperVelTrackLabels, 95, "1.000"),
        LABEL_CASE (shaperVelTrackLabels, 96, "1.100"),
        LABEL_CASE (shaperVelTrackLabels, 125, "4.000"),

        LABEL_CASE (centsLabels, 0, "0"),
        LABEL_CASE (centsLabels, 20, "20"),
        LABEL_CASE (centsLabels, 21, "22"),
        LABEL_CASE (centsLabels, 35, "50"),
        LABEL_CASE (centsLabels, 36, "55"),
        LABEL_CASE (centsLabels, 45, "100"),
        LABEL_CASE (centsLabels, 46, "110"),
        LABEL_CASE (centsLabels, 55, "200"),
        LABEL_CASE (centsLabels, 56, "220"),
        LABEL_CASE (centsLabels, 65, "400"),
        LABEL_CASE (centsLabels, 66, "450"),
        LABEL_CASE (centsLabels, 77, "1000"),
        LABEL_CASE (centsLabels, 78, "1100"),
        LABEL_CASE (centsLabels, 117, "5000"),
        LABEL_CASE (centsLabels, 118, "5300"),
        LABEL_CASE (centsLabels, 123, "7200"),

        LABEL_CASE (wideCentsLabels, 0, "0"),
        LABEL_CASE (wideCentsLabels, 12, "24"),
        LABEL_CASE (wideCentsLabels, 13, "27"),
        LABEL_CASE (wideCentsLabels, 14, "30"),
        LABEL_CASE (wideCentsLabels, 15, "35"),
        LABEL_CASE (wideCentsLabels, 20, "60"),
        LABEL_CASE (wideCentsLabels, 21, "70"),
        LABEL_CASE (wideCentsLabels, 24, "100"),
        LABEL_CASE (wideCentsLabels, 25, "120"),
        LABEL_CASE (wideCentsLabels, 26, "150"),
        LABEL_CASE (wideCentsLabels, 27, "200"),
        LABEL_CASE (wideCentsLabels, 33, "500"),
        LABEL_CASE (wideCentsLabels, 34, "600"),
        LABEL_CASE (wideCentsLabels, 124, "9600"),
        LABEL_CASE (wideCentsLabels, 125, "10000"),
        LABEL_CASE (wideCentsLabels, 127, "10800"),

        LABEL_CASE (portamentoRateLabels, 0, "1.0"),
        LABEL_CASE (portamentoRateLabels, 20, "5.0"),
        LABEL_CASE (portamentoRateLabels, 21, "5.3"),
        LABEL_CASE (portamentoRateLabels, 22, "5.6"),
        LABEL_CASE (portamentoRateLabels, 23, "6.0"),
        LABEL_CASE (portamentoRateLabels, 30, "9.5"),
        LABEL_CASE (portamentoRateLabels, 31, "10"),
        LABEL_CASE (portamentoRateLabels, 47, "26"),
        LABEL_CASE (portamentoRateLabels, 48, "28"),
        LABEL_CASE (portamentoRateLabels, 59, "50"),
        LABEL_CASE (portamentoRateLabels, 60, "53"),
        LABEL_CASE (portamentoRateLabels, 62, "60"),
        LABEL_CASE (portamentoRateLabels, 70, "100"),
        LABEL_CASE (portamentoRateLabels, 71, "110"),
        LABEL_CASE (portamentoRateLabels, 86, "260"),
        LABEL_CASE (portamentoRateLabels, 87, "280"),
        LABEL_CASE (portamentoRateLabels, 98, "500"),
        LABEL_CASE (portamentoRateLabels, 99, "530"),
        LABEL_CASE (portamentoRateLabels, 101, "600"),
        LABEL_CASE (portamentoRateLabels, 109, "1000"),
        LABEL_CASE (portamentoRateLabels, 110, "1100"),
        LABEL_CASE (portamentoRateLabels, 125, "2600"),
        LABEL_CASE (portamentoRateLabels, 126, "2800"),
        LABEL_CASE (portamentoRateLabels, 127, "3000"),

        LABEL_CASE (envTimeLabels, 0, "0"),
        LABEL_CASE (envTimeLabels, 1, ".002"),
        LABEL_CASE (envTimeLabels, 2, ".005"),
        LABEL_CASE (envTimeLabels, 3, "0.01"),
        LABEL_CASE (envTimeLabels, 4, "0.02"),
        LABEL_CASE (envTimeLabels, 5, "0.04"),
        LABEL_CASE (envTimeLabels, 103, "2.00"),
        LABEL_CASE (envTimeLabels, 104, "2.04"),
        LABEL_CASE (envTimeLabels, 178, "5.00"),
        LABEL_CASE (envTimeLabels, 179, "5.10"),
        LABEL_CASE (envTimeLabels, 227, "9.90"),
        LABEL_CASE (envTimeLabels, 228, "10.0"),
        LABEL_CASE (envTimeLabels, 229, "10.50"),
        LABEL_CASE (envTimeLabels, 233, "12.50"),
        LABEL_CASE (envTimeLabels, 234, "13.0"),
        LABEL_CASE (envTimeLabels, 238, "15.0"),
        LABEL_CASE (envTimeLabels, 239, "16.0"),
        LABEL_CASE (envTimeLabels, 248, "25.0"),
        LABEL_CASE (envTimeLabels, 249, "30.0"),
        LABEL_CASE (envTimeLabels, 255, "60.0"),

        LABEL_CASE (envAdjustLabels, 0, "0.018"),
        LABEL_CASE (envAdjustLabels, 17, "0.090"),
        LABEL_CASE (envAdjustLabels, 18, "0.10"),
        LABEL_CASE (envAdjustLabels, 25, "0.18"),
        LABEL_CASE (envAdjustLabels, 42, "0.90"),
        LABEL_CASE (envAdjustLabels, 43, "1.0"),
        LABEL_CASE (envAdjustLabels, 67, "9.0"),
        LABEL_CASE (envAdjustLabels, 68, "10.0"),
        LABEL_CASE (envAdjustLabels, 86, "50.0"),

        LABEL_CASE (kb3PercDecayLabels, 0, "0.01"),
        LABEL_CASE (kb3PercDecayLabels, 1, "0.02"),
        LABEL_CASE (kb3PercDecayLabels, 2, "0.04"),
        LABEL_CASE (kb3PercDecayLabels, 255, "5.10"),

        LABEL_CASE (lfoRateLabels, 0, "0.00"),
        LABEL_CASE (lfoRateLabels, 20, "0.20"),
        LABEL_CASE (lfoRateLabels, 21, "0.25"),
        LABEL_CASE (lfoRateLabels, 35, "0.95"),
        LABEL_CASE (lfoRateLabels, 36, "1.0"),
        LABEL_CASE (lfoRateLabels, 126, "10.0"),
        LABEL_CASE (lfoRateLabels, 127, "10.2"),
        LABEL_CASE (lfoRateLabels, 176, "20.0"),
        LABEL_CASE (lfoRateLabels, 177, "20.5"),
        LABEL_CASE (lfoRateLabels, 184, "24.0"),
        LABEL_CASE (lfoRateLabels, 185, "1/16nt"),
        LABEL_CASE (lfoRateLabels, 186, "1/8 tr"),
        LABEL_CASE (lfoRateLabels, 188, "1/4 nt"),

        LABEL_CASE (keyTrackCentsLabels, 0, "0"),
        LABEL_CASE (keyTrackCentsLabels, 8, "40"),
        LABEL_CASE (keyTrackCentsLabels, 9, "42"),
        LABEL_CASE (keyTrackCentsLabels, 33, "90"),
        LABEL_CASE (keyTrackCentsLabels, 34, "91"),
        LABEL_CASE (keyTrackCentsLabels, 53, "110"),
        LABEL_CASE (keyTrackCentsLabels, 54, "112"),
        LABEL_CASE (keyTrackCentsLabels, 78, "160"),
        LABEL_CASE (keyTrackCentsLabels, 79, "165"),
        LABEL_CASE (keyTrackCentsLabels, 86, "200"),
        LABEL_CASE (keyTrackCentsLabels, 87, "220"),
        LABEL_CASE (keyTrackCentsLabels, 96, "400"),
        LABEL_CASE (keyTrackCentsLabels, 97, "450"),
        LABEL_CASE (keyTrackCentsLabels, 112, "1200"),
        LABEL_CASE (keyTrackCentsLabels, 113, "1300"),
        LABEL_CASE (keyTrackCentsLabels, 116, "1600"),
        LABEL_CASE (keyTrackCentsLabels, 117, "1800"),
        LABEL_CASE (keyTrackCentsLabels, 120, "2400"),

        LABEL_CASE (widthOctaveLabels, 0, "0.010"),
        LABEL_CASE (widthOctaveLabels, 1, "0.010"),
        LABEL_CASE (widthOctaveLabels, 5, "0.015"),
        LABEL_CASE (widthOctaveLabels, 6, "0.015"),
        LABEL_CASE (widthOctaveLabels, 25, "0.050"),
        LABEL_CASE (widthOctaveLabels, 26, "0.055"),
        LABEL_CASE (widthOctaveLabels, 35, "0.100"),
        LABEL_CASE (widthOctaveLabels, 36, "0.110"),
        LABEL_CASE (widthOctaveLabels, 45, "0.200"),
        LABEL_CASE (widthOctaveLabels, 46, "0.220"),
        LABEL_CASE (widthOctaveLabels, 60, "0.500"),
        LABEL_CASE (widthOctaveLabels, 61, "0.550"),
        LABEL_CASE (widthOctaveLabels, 150, "5.000"),

        LABEL_CASE (widthVelTrackLabels, 0, "0.00"),
        LABEL_CASE (widthVelTrackLabels, 9, "0.09"),
        LABEL_CASE (widthVelTrackLabels, 10, "0.10"),
        LABEL_CASE (widthVelTrackLabels, 55, "1.00"),
        LABEL_CASE (widthVelTrackLabels, 56, "1.05"),
        LABEL_CASE (widthVelTrackLabels, 75, "2.00"),
        LABEL_CASE (widthVelTrackLabels, 76, "2.10"),
        LABEL_CASE (widthVelTrackLabels, 105, "5.00"),
    });
}

namespace
{
// Nothing but digits with at most one point: what the editors can take back as a number.
bool readsAsNumber (const juce::String& label, double& value)
{
    if (label.isEmpty() || ! label.containsOnly ("0123456789.") || label.indexOfChar ('.') != label.lastIndexOfChar ('.'))
        return false;

    value = std::strtod (label.toRawUTF8(), nullptr);
    return true;
}

struct Scale
{
    const char* name;
    const std::vector<juce::String>* labels;
    size_t numNumeric; // the entries before any that are not numbers
    bool strictlyRising;
};
} // namespace

// A run placed at the wrong entry or given the wrong step shows up as a value that falls.
TEST (ValueScales, numericScalesRiseFromEntryToEntry)
{
    const Scale scales[] = {
        { "layerDelayLabels", &layerDelayLabels, 256, true },
        { "shaperAmountLabels", &shaperAmountLabels, 238, true },
        { "shaperVelTrackLabels", &shaperVelTrackLabels, 126, true },
        { "centsLabels", &centsLabels, 124, true },
        { "wideCentsLabels", &wideCentsLabels, 128, true },
        { "portamentoRateLabels", &portamentoRateLabels, 128, true },
        { "envTimeLabels", &envTimeLabels, 256, true },
        { "envAdjustLabels", &envAdjustLabels, 87, true },
        { "kb3PercDecayLabels", &kb3PercDecayLabels, 256, true },
        { "lfoRateLabels", &lfoRateLabels, 185, true },
        { "keyTrackCentsLabels", &keyTrackCentsLabels, 121, true },
        { "widthOctaveLabels", &widthOctaveLabels, 151, false },
        { "widthVelTrackLabels", &widthVelTrackLabels, 106, true },
    };

    for (const auto& scale : scales)
    {
        SCOPED_TRACE (scale.name);
        ASSERT_GE (scale.labels->size(), scale.numNumeric);
        double previous = -1.0;

        for (size_t i = 0; i < scale.numNumeric; ++i)
        {
            double value = 0.0;
            const auto& label = (*scale.labels)[i];
            ASSERT_TRUE (readsAsNumber (label, value)) << i << " " << label;

            if (scale.strictlyRising)
                EXPECT_GT (value, previous) << i << " " << label;
            else
                EXPECT_GE (value, previous) << i << " " << label;

            previous = value;
        }
    }
}

// The leakage steps rise by at most one from step to step, so a value dropped or doubled
// while copying shows as a jump.
TEST (ValueScales, toneLeakStepsRiseFromZeroTo127)
{
    ASSERT_EQ (toneLeakSteps.size(), 153u);
    EXPECT_EQ (toneLeakSteps.front(), 0);
    EXPECT_EQ (toneLeakSteps[7], 6);
    EXPECT_EQ (toneLeakSteps[76], 64);
    EXPECT_EQ (toneLeakSteps.back(), 127);

    for (size_t t = 1; t < toneLeakSteps.size(); ++t)
    {
        const auto rise = toneLeakSteps[t] - toneLeakSteps[t - 1];
        EXPECT_TRUE (rise == 0 || rise == 1) << t;
    }
}
