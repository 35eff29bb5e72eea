#pragma once

#include "protocol/ByteImage.h"

#include <juce_data_structures/juce_data_structures.h>

/** Reads the data of a received FX chain (object type 156) into a slot's tree: the chain's
    versions, algorithm list, blocks with their values and its parameter list, whose ids and
    names name the Program's FX destinations.

    Sets the tree's "received" to 0 first and to 1 when done, and advances pos past what it
    read. The payload is outside input: nothing beyond its end is read, whatever its counts
    say. Where it ends early, what was read stays, each count holds the number of entries
    that were read (0 for a list it did not reach), and nothing of the chain the slot held
    before stays: a payload shorter than its header reads as an empty chain.
*/
void parseFxChainPayload (const ImageView& payload, int& pos, juce::ValueTree& tree);
