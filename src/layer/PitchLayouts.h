#pragma once

#include "protocol/BlockLayout.h"

/* The byte layouts of a layer's pitch and keymap segment and of its FM data. */

// The pitch and keymap segment, 32 bytes, over its own tree, the layer's (owner) and the
// Program's.
const BlockLayout& csegLayout();

// The FM voice header, 192 bytes, over the FM block's own tree.
const BlockLayout& fmHeaderLayout();

// One FM operator, 128 bytes, over the operator's own tree.
const BlockLayout& fmOperatorLayout();

// The FM data of a layer: the header and its eight operators.
constexpr int fmOperatorCount = 8;
