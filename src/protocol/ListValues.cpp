#include "ListValues.h"

#include "BlockLayout.h"

namespace ListValues
{
juce::var bytesOf (const ImageView& image, int pos, int numBytes)
{
    if (numBytes <= 0)
        return {};

    juce::MemoryBlock bytes (static_cast<std::size_t> (numBytes));
    auto* data = static_cast<juce::uint8*> (bytes.getData());

    for (int i = 0; i < numBytes; ++i)
        data[i] = image.byteAt (pos + i);

    return bytes;
}

void storeBytes (juce::ValueTree& tree, const juce::Identifier& key, const ImageView& image, int pos, int numBytes)
{
    const auto bytes = bytesOf (image, pos, numBytes);

    if (bytes.isVoid())
        tree.removeProperty (key, nullptr);
    else
        tree.setProperty (key, bytes, nullptr);
}

int numBytesOf (const juce::var& bytes)
{
    if (const auto* block = bytes.getBinaryData())
        return static_cast<int> (block->getSize());

    return 0;
}

juce::uint8 byteAt (const juce::var& bytes, int index)
{
    if (const auto* block = bytes.getBinaryData(); block != nullptr && juce::isPositiveAndBelow (index, block->getSize()))
        return static_cast<const juce::uint8*> (block->getData())[index];

    return 0;
}

void emitBytes (std::vector<juce::uint8>& out, const juce::var& bytes, int numBytes)
{
    for (int i = 0; i < numBytes; ++i)
        out.push_back (byteAt (bytes, i));
}

int sizeOf (const juce::var& list)
{
    if (const auto* entries = list.getArray())
        return entries->size();

    return 0;
}

juce::var entryAt (const juce::var& list, int index)
{
    if (const auto* entries = list.getArray(); entries != nullptr && juce::isPositiveAndBelow (index, entries->size()))
        return entries->getReference (index);

    return {};
}

int intAt (const juce::var& list, int index)
{
    return storedInt (entryAt (list, index));
}

juce::String textAt (const juce::var& list, int index)
{
    return entryAt (list, index).toString();
}
} // namespace ListValues
