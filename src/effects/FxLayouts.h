#pragma once

#include "protocol/BlockLayout.h"

/* The 12-byte record of one FX slot. Slots 0 and 3 are the inserts: their records carry the
   aux settings of the whole Program or layer, kept in the owner's tree where the aux panels
   edit them. The records of the aux slots (1, 2, 4, 5) keep every field in the slot's own
   tree. */
namespace FxLayouts
{
constexpr int numSlots = 6;
constexpr int recordSize = 12;

// Slots 0 and 3 are the inserts.
bool isInsertSlot (int slot) noexcept;

// The record layout of a slot 0 to 5; the trees it walks are {own, owner}.
const BlockLayout& recordFor (int slot);
} // namespace FxLayouts
