#pragma once

#include "protocol/BlockLayout.h"

/* The organ block: 92 bytes that every Program carries, KB3 Program or not. Its fields live
   in four trees: the organ section's own (fields no page shows), the Program's, the main
   page's and the EPK page's; the layout walks them as {own, program, firstPage, secondPage}. */
namespace KB3Layouts
{
constexpr int blockSize = 92;

constexpr TreeRole mainPage = TreeRole::firstPage;
constexpr TreeRole epkPage = TreeRole::secondPage;

const BlockLayout& organBlock();

// While the drawbars move in steps, a drawbar byte reads as its step (0 to 15) and a step is
// written as this byte.
int drawbarStepOf (int byte) noexcept;
int drawbarByteOf (int step) noexcept;
} // namespace KB3Layouts
