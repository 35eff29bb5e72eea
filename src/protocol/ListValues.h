#pragma once

#include "ByteImage.h"

#include <juce_data_structures/juce_data_structures.h>

#include <vector>

/* A counted list that can run to thousands of entries, kept under one key of a tree.

   A tree looks a property up by walking its properties from the first, so a list kept as
   one property per entry costs more for each entry the longer the list is, to store and
   to read back. Kept under one key, each entry costs the same: a run of bytes as one
   juce::MemoryBlock, a list of numbers or texts as one array of vars, built whole and
   stored at once. An entry that is not there reads as 0, or as an empty text. */
namespace ListValues
{
// image[pos] to image[pos + numBytes - 1] as one value, bytes beyond the image 0. A run of
// no bytes is void, not an empty block: a tree compares an empty block with the one before
// through a null pointer.
juce::var bytesOf (const ImageView& image, int pos, int numBytes);

// Keeps those bytes under key; a run of no bytes removes the key.
void storeBytes (juce::ValueTree& tree, const juce::Identifier& key, const ImageView& image, int pos, int numBytes);

// How many bytes a kept run has, and its byte index: 0 past its end or where none is kept.
int numBytesOf (const juce::var& bytes);
juce::uint8 byteAt (const juce::var& bytes, int index);

// Appends numBytes bytes of a kept run from its first, 0 past its end.
void emitBytes (std::vector<juce::uint8>& out, const juce::var& bytes, int numBytes);

// The number of entries of a kept list, and entry index: as it is kept (void past the end),
// as a number or as a text.
int sizeOf (const juce::var& list);
juce::var entryAt (const juce::var& list, int index);
int intAt (const juce::var& list, int index);
juce::String textAt (const juce::var& list, int index);
} // namespace ListValues
