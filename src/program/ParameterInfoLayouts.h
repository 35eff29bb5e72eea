#pragma once

#include "protocol/ByteImage.h"

#include <juce_data_structures/juce_data_structures.h>

#include <unordered_map>
#include <vector>

/* The Program's parameter-info list, each item a destination id, a value and a name record
   (the name's characters, a zero byte, then leftover bytes), in the tree of the Parameters
   block: its count under "pnumitems", and, as the list can hold thousands of items, each
   field as one list under its key ("pdestination", "pvalue", "pinnamlen", "pname"), item i
   at index i; the bytes of each record after its zero byte as one run, in "extra". */
namespace ParameterInfoList
{
// Reads the count and the items at image[pos] into the tree and advances pos past them.
// The count is set to 0 first, so that its final write always notifies; no more items are
// read than the image holds, and a record past its end is cut to the bytes there.
void parse (const ImageView& image, int& pos, juce::ValueTree& tree);

// Appends the count and the items; each record as long as its length says, whatever its
// name now holds.
void emit (std::vector<juce::uint8>& out, const juce::ValueTree& tree);

int numItems (const juce::ValueTree& tree);
juce::String nameOf (const juce::ValueTree& tree, int item);

// How many characters item's name can take: a record without a zero byte is all name,
// otherwise the zero takes one byte.
int nameRoom (const juce::ValueTree& tree, int item);

void setName (juce::ValueTree& tree, int item, const juce::String& name);

// For each destination, the last item that has it: the one that names it.
std::unordered_map<int, int> lastItemsOfDestinations (const juce::ValueTree& tree);
} // namespace ParameterInfoList
