#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Big-endian writers for emitting a block's bytes.
void pushInt32 (std::vector<juce::uint8>& out, juce::int32 value);
void pushInt16 (std::vector<juce::uint8>& out, juce::uint16 value);

/** A received object image: the bytes and how many there are.

    Every parser reads through it, so no size or count inside the image can make a
    parser read outside the buffer: a byte beyond the end reads as 0.
*/
class ImageView
{
public:
    ImageView() = default;
    ImageView (const juce::uint8* bytes, std::size_t numBytes)
        : data (bytes), size (numBytes) {}
    explicit ImageView (const std::vector<juce::uint8>& bytes)
        : data (bytes.data()), size (bytes.size()) {}

    juce::uint8 byteAt (int pos) const noexcept
    {
        return (pos >= 0 && static_cast<std::size_t> (pos) < size) ? data[pos] : juce::uint8 (0);
    }

    bool covers (int pos, int numBytes) const noexcept
    {
        return pos >= 0 && numBytes >= 0 && static_cast<std::size_t> (pos) + static_cast<std::size_t> (numBytes) <= size;
    }

    std::size_t getSize() const noexcept { return size; }

private:
    const juce::uint8* data = nullptr;
    std::size_t size = 0;
};

// Big-endian readers; pos is not advanced. The caller takes the result as signed or
// unsigned as its field requires.
juce::uint32 readInt32 (const ImageView& image, int pos);
juce::uint16 readInt16 (const ImageView& image, int pos);
juce::uint8 readUInt8 (const ImageView& image, int pos);
juce::int8 readInt8 (const ImageView& image, int pos);
