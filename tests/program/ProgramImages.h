#pragma once

#include "support/ImageBuilder.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/* Byte images of a Program's own blocks, composed from named fields, for the blocks' tests
   and for whole Programs. Every field has a distinct default, so a field read from the
   wrong place shows; a test sets the fields it is about by name. Counts are computed from
   what follows them unless a test gives one. */
namespace ProgramImages
{
using FieldValues = std::map<std::string, juce::int64>;

// The characters of a text as bytes, padded with zeros (or cut) to the length.
std::vector<juce::uint8> textBytes (const std::string& text, std::size_t length);

// The Prog block, 29 bytes: "progversmaj" ... "flags" ... "midi0" ... "outputpan2".
ImageBuilder prog (const FieldValues& values = {});

struct CommonHeader
{
    std::vector<juce::uint8> comheader = textBytes ("PRG", 3);
    std::vector<juce::uint8> keywords = textBytes ("solo", 5);
    std::optional<int> keywordlen; // none: the number of keyword bytes
    FieldValues values;            // "comversmaj", "category", "songid", ...
};

// The common header, 12 bytes and the keywords.
ImageBuilder commonHeader (const CommonHeader& header = {});

// The common header followed by its Prog block, its fields prefixed "prog.".
ImageBuilder progCommon (const CommonHeader& header = {}, const FieldValues& progValues = {});

// The second common block, 56 bytes: "com2versmaj", ..., "com2bytes4" ... "com2bytes53".
ImageBuilder progCommon2 (const FieldValues& values = {});

// The pads block, 22 bytes: "padsversmaj", ..., "padskeys0" ... "padskeys7".
ImageBuilder pads (const FieldValues& values = {});

// The 16-pad block, 296 bytes: ..., "pad16control", "pad16program", "pad16channel",
// "pad16noter0c0" ..., "pad16velocityr0c0" ..., "pad16velmoder0" ...
ImageBuilder pad16 (const FieldValues& values = {});

struct SequencerRow
{
    FieldValues values;              // "arprowversmaj", "arprowversmin", "arprowunkmaj", "arprowunkmin"
    std::optional<int> arpwownsteps; // none: the number of steps
    std::vector<juce::uint8> steps;  // written as they are, whether or not the row carries them
};

struct Arp
{
    FieldValues values; // "arpversmaj" (0 by default), "arpversmin", the arpeggiator's and the sequencer's fields
    SequencerRow note, vel, dur, beat;
};

// The arpeggiator block: for "arpversmaj" 0 the version bytes, the arpeggiator and the step
// sequencer; otherwise the arpeggiator alone, opening with that version.
ImageBuilder arp (const Arp& block = {});

struct CCSeq
{
    FieldValues values;               // the header's and the rows' fields ("ccrowenabled0", ...)
    int stepsPerRow = 2;              // steps written in each row
    std::optional<juce::int64> count; // "ccseqnumsteps"; none: stepsPerRow
};

// The CC sequencer block: its header and four rows of steps.
ImageBuilder ccSeq (const CCSeq& block = {});

struct InfoItem
{
    juce::int64 destination = 0;
    int value = 0;
    std::vector<juce::uint8> record;
    std::optional<int> pinnamlen; // none: the record's size
};

struct VpsItem
{
    int type = 1;
    int destination = 0;
    int value = 0;      // the byte as sent, 0xFF "None"
    int controller = 0; // the same
};

struct Parameters
{
    std::vector<InfoItem> items;
    std::vector<VpsItem> vpsItems;
    std::optional<int> pnumitems, vnumitems; // none: the number of items
    FieldValues values;                      // "pinfoversmaj", "pinfoversmin", "vpsversmaj", "vpsversmin"
};

// The parameter list block.
ImageBuilder parameters (const Parameters& block = {});

// A name record: the name's characters, a zero byte, then the leftover bytes.
std::vector<juce::uint8> nameRecord (const std::string& name, const std::vector<juce::uint8>& leftover = {});
} // namespace ProgramImages
