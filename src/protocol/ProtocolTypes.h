#pragma once

#include <cstddef>

// The instrument's object types, as they travel in every object message. Held as plain
// ints (the protocol state and the requests carry them so), named as ObjectType::Program.
namespace ObjectType
{
enum : int
{
    None = 0,
    IntonationMap = 103,
    VelocityMap = 104,
    PressureMap = 105,
    Song = 112,
    Keymap = 133,
    Program = 138,
    Algorithm = 149,
    FxChain = 156,
    TuningMap = 173
};
}

enum class SysExCommand : unsigned char
{
    DataRequest = 0x00,
    Load = 0x01,
    Dack = 0x02,
    Dnak = 0x03,
    InfoReply = 0x05,
    New = 0x06,
    InfoRequest = 0x20,
    Save = 0x21
};

// What the next reply is for.
namespace RequestMode
{
enum : int
{
    User = 0,
    Name = 1,
    Dependent = 3
};
}

enum class TransmitState
{
    Idle = 0,
    Loading = 2,
    Saving = 3
};

// The most unpacked bytes in one Load of a transmit.
constexpr std::size_t loadChunkSize = 2048;

// A size field holds 21 bits, so no image of this size or more can be announced.
constexpr std::size_t maxObjectImageSize = std::size_t (1) << 21;
