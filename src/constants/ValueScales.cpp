#include "TableBuilders.h"
#include "Tables.h"

/* Each run is given in units of its last decimal place: addRun (2, 50, 2, 3) is "0.002" to
   "0.050" in steps of 0.002. The entry each run starts at is noted beside it. */

namespace
{
// The instrument's 25 steps per decade, as two-digit mantissas.
constexpr int decadeMantissas[] = { 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 25, 27, 30, 33, 36, 40, 43, 47, 50, 55, 61, 67, 73, 80, 90 };

// The mantissas from..to (both included), each times unitsPerMantissa, with the given decimals.
void addMantissas (std::vector<juce::String>& labels, int from, int to, int unitsPerMantissa, int decimals)
{
    for (int mantissa : decadeMantissas)
        if (mantissa >= from && mantissa <= to)
            labels.push_back (fixedPointText (mantissa * unitsPerMantissa, decimals));
}

std::vector<juce::String> buildEnvAdjustLabels()
{
    std::vector<juce::String> labels;
    addMantissas (labels, 18, 90, 1, 3);  // 0: 0.018 to 0.090
    addMantissas (labels, 10, 90, 1, 2);  // 18: 0.10 to 0.90
    addMantissas (labels, 10, 90, 1, 1);  // 43: 1.0 to 9.0
    addMantissas (labels, 10, 50, 10, 1); // 68: 10.0 to 50.0
    return labels;
}

// Entry 0 is the shortest decay; from entry 1 on the decay is 0.02 s per step.
std::vector<juce::String> buildKb3PercDecayLabels()
{
    auto labels = LabelListBuilder().add ({ "0.01" }).build();

    for (int k = 1; k <= 255; ++k)
        labels.push_back (fixedPointText (2 * k, 2));

    return labels;
}
} // namespace

const std::vector<juce::String> layerDelayLabels =
    LabelListBuilder()
        .add ({ "0" })
        .addRun (2, 50, 2, 3)     // 1
        .addRun (55, 100, 5, 3)   // 26
        .addRun (110, 300, 10, 3) // 36
        .addRun (320, 980, 20, 3) // 56
        .addRun (100, 500, 5, 2)  // 90
        .addRun (510, 990, 10, 2) // 171
        .addRun (100, 120, 2, 1)  // 220
        .addRun (125, 240, 5, 1)  // 231
        .add ({ "25.0" })         // 255
        .build();

const std::vector<juce::String> shaperAmountLabels =
    LabelListBuilder()
        .addRun (15, 500, 5, 3)     // 0
        .addRun (510, 1000, 10, 3)  // 98
        .addRun (1020, 2000, 20, 3) // 148
        .addRun (2050, 4000, 50, 3) // 198
        .build();

const std::vector<juce::String> shaperVelTrackLabels =
    LabelListBuilder()
        .addRun (0, 200, 5, 3)       // 0
        .addRun (210, 500, 10, 3)    // 41
        .addRun (520, 1000, 20, 3)   // 71
        .addRun (1100, 4000, 100, 3) // 96
        .build();

const std::vector<juce::String> centsLabels =
    LabelListBuilder()
        .addRun (0, 20, 1, 0)                                     // 0
        .addRun (22, 50, 2, 0)                                    // 21
        .addRun (55, 100, 5, 0)                                   // 36
        .addRun (110, 200, 10, 0)                                 // 46
        .addRun (220, 400, 20, 0)                                 // 56
        .addRun (450, 1000, 50, 0)                                // 66
        .addRun (1100, 5000, 100, 0)                              // 78
        .add ({ "5300", "5500", "6000", "6500", "6700", "7200" }) // 118
        .build();

const std::vector<juce::String> wideCentsLabels =
    LabelListBuilder()
        .addRun (0, 24, 2, 0)                // 0
        .add ({ "27", "30" })                // 13
        .addRun (35, 60, 5, 0)               // 15
        .addRun (70, 100, 10, 0)             // 21
        .add ({ "120", "150" })              // 25
        .addRun (200, 500, 50, 0)            // 27
        .addRun (600, 9600, 100, 0)          // 34
        .add ({ "10000", "10400", "10800" }) // 125
        .build();

const std::vector<juce::String> portamentoRateLabels =
    LabelListBuilder()
        .addRun (10, 50, 2, 1)       // 0
        .add ({ "5.3", "5.6" })      // 21
        .addRun (60, 95, 5, 1)       // 23
        .addRun (10, 26, 1, 0)       // 31
        .addRun (28, 50, 2, 0)       // 48
        .add ({ "53", "56" })        // 60
        .addRun (60, 100, 5, 0)      // 62
        .addRun (110, 260, 10, 0)    // 71
        .addRun (280, 500, 20, 0)    // 87
        .add ({ "530", "560" })      // 99
        .addRun (600, 1000, 50, 0)   // 101
        .addRun (1100, 2600, 100, 0) // 110
        .add ({ "2800", "3000" })    // 126
        .build();

// The instrument writes 10.5 to 12.5 s with two decimals, unlike the entries around them.
const std::vector<juce::String> envTimeLabels =
    LabelListBuilder()
        .add ({ "0", ".002", ".005", "0.01", "0.02" }) // 0
        .addRun (4, 200, 2, 2)                         // 5
        .addRun (204, 500, 4, 2)                       // 104
        .addRun (510, 990, 10, 2)                      // 179
        .add ({ "10.0" })                              // 228
        .addRun (1050, 1250, 50, 2)                    // 229
        .addRun (130, 150, 5, 1)                       // 234
        .addRun (160, 250, 10, 1)                      // 239
        .addRun (300, 600, 50, 1)                      // 249
        .build();

const std::vector<juce::String> envAdjustLabels = buildEnvAdjustLabels();

const std::vector<juce::String> kb3PercDecayLabels = buildKb3PercDecayLabels();

const std::vector<juce::String> lfoRateLabels =
    LabelListBuilder()
        .addRun (0, 20, 1, 2)                             // 0
        .addRun (25, 95, 5, 2)                            // 21
        .addRun (10, 100, 1, 1)                           // 36
        .addRun (102, 200, 2, 1)                          // 127
        .addRun (205, 240, 5, 1)                          // 177
        .add ({ "1/16nt", "1/8 tr", "1/8 nt", "1/4 nt" }) // 185: tempo note values
        .build();

const std::vector<juce::String> keyTrackCentsLabels =
    LabelListBuilder()
        .addRun (0, 40, 5, 0)        // 0
        .addRun (42, 90, 2, 0)       // 9
        .addRun (91, 110, 1, 0)      // 34
        .addRun (112, 160, 2, 0)     // 54
        .addRun (165, 200, 5, 0)     // 79
        .addRun (220, 400, 20, 0)    // 87
        .addRun (450, 1200, 50, 0)   // 97
        .addRun (1300, 1600, 100, 0) // 113
        .addRun (1800, 2400, 200, 0) // 117
        .build();

// The first entries follow no step (two values stand twice), so they are kept as the
// instrument shows them.
const std::vector<juce::String> widthOctaveLabels =
    LabelListBuilder()
        .add ({ "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018", "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034", "0.035", "0.038", "0.040", "0.041", "0.044", "0.045", "0.048", "0.050" })
        .addRun (55, 100, 5, 3)    // 26
        .addRun (110, 200, 10, 3)  // 36
        .addRun (220, 500, 20, 3)  // 46
        .addRun (550, 5000, 50, 3) // 61
        .build();

const std::vector<juce::String> widthVelTrackLabels =
    LabelListBuilder()
        .addRun (0, 9, 1, 2)      // 0
        .addRun (10, 100, 2, 2)   // 10
        .addRun (105, 200, 5, 2)  // 56
        .addRun (210, 500, 10, 2) // 76
        .build();

const std::vector<int> toneLeakSteps { 0, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11, 11, 12, 13, 14, 15, 16, 16, 17, 18, 19, 20, 21, 21, 22, 23, 24, 25, 26, 26, 27, 28, 29, 30, 31, 31, 32, 33, 34, 35, 36, 36, 37, 38, 39, 40, 41, 41, 42, 43, 44, 45, 46, 47, 47, 48, 49, 50, 51, 52, 52, 53, 54, 55, 56, 57, 57, 58, 59, 60, 61, 62, 62, 63, 64, 65, 66, 67, 67, 68, 69, 70, 71, 72, 72, 73, 74, 75, 76, 77, 77, 78, 79, 80, 81, 82, 82, 83, 84, 85, 86, 87, 88, 88, 89, 90, 91, 92, 93, 93, 94, 95, 96, 97, 98, 98, 99, 100, 101, 102, 103, 103, 104, 105, 106, 107, 108, 108, 109, 110, 111, 112, 113, 113, 114, 115, 116, 117, 118, 118, 119, 120, 121, 122, 123, 123, 124, 125, 126, 127, 127 };
