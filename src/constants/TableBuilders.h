#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <utility>
#include <vector>

/* Helpers the table sources build their runs with. Every value is kept as a whole number of
   its last decimal place, so a long run never drifts the way repeated floating steps would. */

/** The decimal text of units x 10^-decimals: a sign when negative, a "0" before the point
    for values below 1, and exactly the given number of decimals ("0.050", "-0.99", "12"). */
inline juce::String fixedPointText (int units, int decimals)
{
    int scale = 1;

    for (int i = 0; i < decimals; ++i)
        scale *= 10;

    const int magnitude = units < 0 ? -units : units;
    juce::String text (units < 0 ? "-" : "");
    text << (magnitude / scale);

    if (decimals > 0)
        text << "." << juce::String (magnitude % scale).paddedLeft ('0', decimals);

    return text;
}

/** Collects the labels of one table, piece by piece, in table order. */
class LabelListBuilder
{
public:
    // Labels that stand as written.
    LabelListBuilder& add (std::initializer_list<const char*> texts)
    {
        for (auto* text : texts)
            labels.emplace_back (text);

        return *this;
    }

    // Evenly spaced values from first to last (both included), in units of the last decimal.
    LabelListBuilder& addRun (int first, int last, int step, int decimals)
    {
        jassert (step > 0 && (last - first) % step == 0);

        for (int units = first; units <= last; units += step)
            labels.push_back (fixedPointText (units, decimals));

        return *this;
    }

    // Whole numbers from first to last counting by one, each between a prefix and a suffix.
    LabelListBuilder& addCount (int first, int last, const char* prefix = "", const char* suffix = "")
    {
        for (int n = first; n <= last; ++n)
            labels.push_back (juce::String (prefix) + juce::String (n) + suffix);

        return *this;
    }

    std::vector<juce::String> build() const { return labels; }

private:
    std::vector<juce::String> labels;
};

/** The ids of some closed ranges, one range after the other ({ 41, 41 } is the single id 41). */
inline std::vector<int> idRanges (std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> ids;

    for (const auto& range : ranges)
        for (int id = range.first; id <= range.second; ++id)
            ids.push_back (id);

    return ids;
}

inline std::vector<int> joined (std::vector<int> head, const std::vector<int>& tail)
{
    head.insert (head.end(), tail.begin(), tail.end());
    return head;
}
