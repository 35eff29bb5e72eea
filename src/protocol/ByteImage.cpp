#include "ByteImage.h"

void pushInt32 (std::vector<juce::uint8>& out, juce::int32 value)
{
    const auto bits = static_cast<juce::uint32> (value);
    out.push_back (static_cast<juce::uint8> (bits >> 24));
    out.push_back (static_cast<juce::uint8> (bits >> 16));
    out.push_back (static_cast<juce::uint8> (bits >> 8));
    out.push_back (static_cast<juce::uint8> (bits));
}

void pushInt16 (std::vector<juce::uint8>& out, juce::uint16 value)
{
    out.push_back (static_cast<juce::uint8> (value >> 8));
    out.push_back (static_cast<juce::uint8> (value));
}

juce::uint32 readInt32 (const ImageView& image, int pos)
{
    return (juce::uint32 (image.byteAt (pos)) << 24)
           | (juce::uint32 (image.byteAt (pos + 1)) << 16)
           | (juce::uint32 (image.byteAt (pos + 2)) << 8)
           | juce::uint32 (image.byteAt (pos + 3));
}

juce::uint16 readInt16 (const ImageView& image, int pos)
{
    return static_cast<juce::uint16> ((image.byteAt (pos) << 8) | image.byteAt (pos + 1));
}

juce::uint8 readUInt8 (const ImageView& image, int pos)
{
    return image.byteAt (pos);
}

juce::int8 readInt8 (const ImageView& image, int pos)
{
    return static_cast<juce::int8> (image.byteAt (pos));
}
