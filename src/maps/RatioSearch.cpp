#include "RatioSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr std::int64_t maxDenominator = 1200;

Ratio makeRatio (std::int64_t numerator, std::int64_t denominator)
{
    return { static_cast<int> (numerator), static_cast<int> (denominator) };
}
} // namespace

Ratio approximateRatio (double ratio, double tolerance)
{
    std::int64_t a = 0, b = 1; // left bound a/b
    std::int64_t c = 1, e = 0; // right bound c/e

    for (;;)
    {
        if (e > maxDenominator)
            return makeRatio (a, b);

        // While the right bound is 1/0 the mediants are the whole numbers a + 1, a + 2, ...,
        // and each one below ratio - tolerance only moves the left bound on by one. Stride
        // over them, stopping short of where the step-by-step walk could end.
        if (e == 0 && ratio - tolerance > static_cast<double> (a) + 4.0)
            a = std::max (a, static_cast<std::int64_t> (std::floor (ratio - tolerance)) - 2);

        const auto mediantNumerator = a + c;
        const auto mediantDenominator = b + e;
        const double mediant = static_cast<double> (mediantNumerator) / static_cast<double> (mediantDenominator);

        if (std::abs (ratio - mediant) < tolerance)
        {
            if (mediantDenominator <= maxDenominator)
                return makeRatio (mediantNumerator, mediantDenominator);

            return e > b ? makeRatio (c, e) : makeRatio (a, b);
        }

        if (ratio <= mediant)
        {
            c = mediantNumerator;
            e = mediantDenominator;
        }
        else
        {
            a = mediantNumerator;
            b = mediantDenominator;

            if (b > maxDenominator)
                return makeRatio (c, e);
        }
    }
}
