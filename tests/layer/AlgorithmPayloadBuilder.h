#pragma once

#include "support/ImageBuilder.h"

#include <array>

/** The 24 bytes of an Algorithm object's payload, by field; the defaults are six one-block
    functions in a row, fed one after the other. */
struct AlgorithmPayload
{
    std::array<int, 5> blockCodes { 1, 1, 1, 1, 1 }; // blocks 1 to 5
    std::array<int, 5> inputA { 1, 2, 4, 6, 8 };     // blocks 1 to 5
    std::array<int, 5> inputB {};                    // blocks 1 to 5
    std::array<int, 5> noInputs {};                  // blocks 0 to 4
    std::array<int, 4> outputs {};                   // blocks 1 to 4

    ImageBuilder build() const;
};
