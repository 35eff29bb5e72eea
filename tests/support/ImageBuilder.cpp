#include "ImageBuilder.h"

#include <stdexcept>

void ImageBuilder::mark (const std::string& name)
{
    if (! name.empty())
        offsets.emplace (name, size());
}

ImageBuilder& ImageBuilder::u8 (const std::string& name, int value)
{
    mark (name);
    image.push_back (static_cast<juce::uint8> (value));
    return *this;
}

ImageBuilder& ImageBuilder::u16 (const std::string& name, int value)
{
    mark (name);
    image.push_back (static_cast<juce::uint8> (value >> 8));
    image.push_back (static_cast<juce::uint8> (value));
    return *this;
}

ImageBuilder& ImageBuilder::u32 (const std::string& name, juce::int64 value)
{
    mark (name);
    const auto bits = static_cast<juce::uint32> (value);

    for (int shift = 24; shift >= 0; shift -= 8)
        image.push_back (static_cast<juce::uint8> (bits >> shift));

    return *this;
}

ImageBuilder& ImageBuilder::bytes (const std::string& name, const juce::String& hexText)
{
    std::vector<juce::uint8> values;

    for (const auto& token : juce::StringArray::fromTokens (hexText, " ", ""))
        if (token.isNotEmpty())
            values.push_back (static_cast<juce::uint8> (token.getHexValue32()));

    return bytes (name, values);
}

ImageBuilder& ImageBuilder::bytes (const std::string& name, const std::vector<juce::uint8>& values)
{
    mark (name);
    image.insert (image.end(), values.begin(), values.end());
    return *this;
}

ImageBuilder& ImageBuilder::fill (const std::string& name, int count, juce::uint8 value)
{
    mark (name);
    image.insert (image.end(), static_cast<std::size_t> (juce::jmax (0, count)), value);
    return *this;
}

ImageBuilder& ImageBuilder::text (const std::string& name, const juce::String& characters, int length)
{
    mark (name);

    for (int i = 0; i < length; ++i)
        image.push_back (i < characters.length() ? static_cast<juce::uint8> (characters[i]) : juce::uint8 (0));

    return *this;
}

ImageBuilder& ImageBuilder::append (const std::string& prefix, const ImageBuilder& other)
{
    const auto base = size();

    for (const auto& [name, offset] : other.offsets)
        offsets.emplace (prefix.empty() ? name : prefix + "." + name, base + offset);

    image.insert (image.end(), other.image.begin(), other.image.end());
    return *this;
}

int ImageBuilder::offsetOf (const std::string& name) const
{
    const auto found = offsets.find (name);

    if (found == offsets.end())
        throw std::out_of_range ("no field named " + name);

    return found->second;
}
