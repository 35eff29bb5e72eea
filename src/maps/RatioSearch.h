#pragma once

struct Ratio
{
    int numerator = 0;
    int denominator = 1;

    bool operator== (const Ratio& other) const { return numerator == other.numerator && denominator == other.denominator; }
};

/** The simplest fraction within the tolerance of a positive ratio, found on the
    Stern-Brocot tree with denominators up to 1200.

    Where no fraction with such a denominator is close enough, the result is the bound
    reached when a denominator passes 1200. The whole-number walk of a ratio far above 1 is
    taken in one stride, so any ratio costs at most a few thousand steps.
*/
Ratio approximateRatio (double ratio, double tolerance);
