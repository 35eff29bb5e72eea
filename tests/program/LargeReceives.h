#pragma once

#include "WholeProgramImage.h"
#include "protocol/SysExFrame.h"

/* Received objects whose counted lists run to thousands of entries, as the instrument or a
   damaged message can send them: for the benchmark of receiving them and for the tests that
   what is sent back stays the same. A Load's length counts F0 and F7; a Load whose size
   field announces more than its data carries is received into an image of the announced
   size, zero past the data. */
namespace LargeReceives
{
// The bytes between F0 and F7 of a Load of the data that announces announcedSize bytes.
SysExBytes loadAnnouncing (int type, const std::vector<juce::uint8>& data, juce::uint32 announcedSize);

// A Load of a whole Program image.
SysExBytes programLoad (const std::vector<juce::uint8>& image);

// How many data bytes a Load of messageLength bytes, F0 and F7 counted, carries.
std::size_t dataBytesOfLoad (std::size_t messageLength);

// A Program whose one parameter-info item, which a row shows, has a name record of 32,000
// bytes: a short name and the bytes after its zero, or all of it name.
WholeProgram longNameRecord (bool allName = false);

// A Program of about 15.7 KB, most of it the steps of its four sequencer rows.
WholeProgram longSequencerRows();

// The Program an FX chain is received for: the insert slot has a chain, whose parameters
// name its rows.
WholeProgram chainOwner();
constexpr int chainOwnerInsertChain = 7;

// Loads of 1,033 bytes whose size field says 60,138, of FX chains whose lists run on into
// the zero-filled rest: the second of two blocks announces 32,767 values, or the parameter
// list 32,767 parameters.
SysExBytes oversizedChainValuesLoad();
SysExBytes oversizedChainParametersLoad();

// A Program Load of 343 bytes whose size field says 1,658,628: its data ends among the
// first items of a VPS list that counts 32,767, which the zero-filled rest holds.
SysExBytes oversizedVpsLoad();

// Program Loads of 2,096 bytes, one layer, whose size field says 70,000, with a count that
// runs on into the zero-filled rest: the note row's 65,535 steps, 32,767 parameter-info
// items, or the CC sequencer's 2^31 - 1 steps.
SysExBytes oversizedSequencerLoad();
SysExBytes oversizedInfoListLoad();
SysExBytes oversizedCcSequencerLoad();
} // namespace LargeReceives
