#include "maps/RatioSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace
{
// The search one mediant at a time, with nothing skipped: the reference for the ratios
// where walking it is affordable.
Ratio stepByStep (double ratio, double tolerance)
{
    std::int64_t a = 0, b = 1, c = 1, e = 0;

    for (;;)
    {
        if (e > 1200)
            return { int (a), int (b) };

        const double mediant = double (a + c) / double (b + e);

        if (std::abs (ratio - mediant) < tolerance)
        {
            if (b + e <= 1200)
                return { int (a + c), int (b + e) };

            return e > b ? Ratio { int (c), int (e) } : Ratio { int (a), int (b) };
        }

        if (ratio <= mediant)
        {
            c += a;
            e += b;
        }
        else
        {
            a += c;
            b += e;

            if (b > 1200)
                return { int (c), int (e) };
        }
    }
}

// A note's position in cents above C, as its factor and the half cent above it.
struct Search
{
    double ratio, tolerance;
};

Search searchFor (int cents)
{
    const double ratio = std::pow (2.0, cents / 1200.0);
    return { ratio, std::pow (2.0, (cents + 0.5) / 1200.0) - ratio };
}

::testing::AssertionResult sameAsStepByStep (int cents)
{
    const auto s = searchFor (cents);
    const auto expected = stepByStep (s.ratio, s.tolerance);
    const auto found = approximateRatio (s.ratio, s.tolerance);

    if (found == expected)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << cents << " cents: " << found.numerator << "/" << found.denominator
                                         << ", step by step " << expected.numerator << "/" << expected.denominator;
}
} // namespace

TEST (RatioSearch, FindsWhatTheStepByStepSearchFinds)
{
    // Far beyond what the dials reach, both ways.
    for (int cents = -3000; cents <= 6000; ++cents)
        ASSERT_TRUE (sameAsStepByStep (cents));

    // Higher up, where walking the whole numbers one by one still takes only a moment.
    for (int cents = 6001; cents <= 24000; cents += 97)
        ASSERT_TRUE (sameAsStepByStep (cents));
}

TEST (RatioSearch, KnownRatios)
{
    struct Case
    {
        int cents;
        Ratio ratio;
    };

    for (const auto& c : { Case { 0, { 1, 1 } },
                           Case { 1200, { 2, 1 } },
                           Case { 702, { 3, 2 } },
                           Case { -1, { 1154, 1155 } },
                           Case { 1, { 1155, 1154 } },
                           Case { -32768, { 0, 1 } } })
    {
        const auto s = searchFor (c.cents);
        const auto found = approximateRatio (s.ratio, s.tolerance);
        EXPECT_EQ (found.numerator, c.ratio.numerator) << c.cents;
        EXPECT_EQ (found.denominator, c.ratio.denominator) << c.cents;
    }
}

TEST (RatioSearch, EveryReceivableOffsetIsQuickAndInRange)
{
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    const auto timeOf = [] (int cents)
    {
        const auto s = searchFor (cents);
        const auto start = Clock::now();
        const auto found = approximateRatio (s.ratio, s.tolerance);
        const Milliseconds elapsed = Clock::now() - start;
        return std::make_pair (found, elapsed.count());
    };

    // The ten slowest searches, slowest first.
    std::vector<std::pair<double, int>> slowest;

    // From the highest offsets down, so that a search that walks the whole numbers one by
    // one fails at once rather than after hours.
    for (int offset = 32767; offset >= -32768; --offset)
    {
        for (int pitchClass = 11; pitchClass >= 0; --pitchClass)
        {
            const int cents = 100 * pitchClass + offset;
            const auto [found, elapsed] = timeOf (cents);

            ASSERT_LT (elapsed, 50.0) << "ms at " << cents << " cents";
            ASSERT_GE (found.numerator, 0) << cents;
            ASSERT_GE (found.denominator, 1) << cents;
            ASSERT_LE (found.denominator, 1200) << cents;

            if (slowest.size() < 10 || elapsed > slowest.back().first)
            {
                slowest.emplace_back (elapsed, cents);
                std::sort (slowest.begin(), slowest.end(), std::greater<>());

                if (slowest.size() > 10)
                    slowest.pop_back();
            }
        }
    }

    // A single timing may have been interrupted: each of the slowest is timed again, best of five.
    for (const auto& [elapsed, cents] : slowest)
    {
        auto best = elapsed;

        for (int i = 0; i < 5; ++i)
            best = std::min (best, timeOf (cents).second);

        EXPECT_LT (best, 1.0) << "ms at " << cents << " cents";
    }
}
