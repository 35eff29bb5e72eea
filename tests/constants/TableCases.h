#pragma once

#include "support/ProtocolFixture.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

/* Index-to-text cases over the shared tables, written one table of cases per test so a
   failure names the table and the index. */

struct LabelCase
{
    const char* tableName;
    const std::vector<juce::String>* table;
    int index;
    const char* text;
};

#define LABEL_CASE(table, index, text) \
    LabelCase { #table, &(table), index, text }

inline void expectLabels (std::initializer_list<LabelCase> cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.tableName) + "[" + std::to_string (c.index) + "]");

        if (c.index < 0 || static_cast<size_t> (c.index) >= c.table->size())
        {
            ADD_FAILURE() << "index outside the table of " << c.table->size();
            continue;
        }

        EXPECT_EQ ((*c.table)[static_cast<size_t> (c.index)], juce::String (c.text));
    }
}

struct SizeCase
{
    const char* tableName;
    size_t size;
    size_t expected;
};

#define SIZE_CASE(table, expected) \
    SizeCase { #table, (table).size(), expected }

inline void expectSizes (std::initializer_list<SizeCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (c.size, c.expected) << c.tableName;
}

// The indices at which two tables of the same length differ.
inline std::set<int> differingEntries (const std::vector<juce::String>& a, const std::vector<juce::String>& b)
{
    std::set<int> entries;

    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            entries.insert (static_cast<int> (i));

    return entries;
}

inline int positionOf (const std::vector<int>& ids, int id)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id)
            return static_cast<int> (i);

    return -1;
}
