#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string>
#include <vector>

/** Composes a byte image for a test from named fields, big-endian, in the order they are
    added; a field's offset can be asked for by its name afterwards (the first field of
    that name). Block builders in each test folder add their fields through this one. */
class ImageBuilder
{
public:
    ImageBuilder& u8 (const std::string& name, int value);
    ImageBuilder& u16 (const std::string& name, int value);
    ImageBuilder& u32 (const std::string& name, juce::int64 value);

    // Bytes given as hex text ("07 00 5A") or as a list.
    ImageBuilder& bytes (const std::string& name, const juce::String& hexText);
    ImageBuilder& bytes (const std::string& name, const std::vector<juce::uint8>& values);

    // n bytes of one value.
    ImageBuilder& fill (const std::string& name, int count, juce::uint8 value = 0);

    // A text's characters (one byte each) padded with zeros, or cut, to the length.
    ImageBuilder& text (const std::string& name, const juce::String& characters, int length);

    // Another image, its field names prefixed with prefix + ".".
    ImageBuilder& append (const std::string& prefix, const ImageBuilder& other);

    int offsetOf (const std::string& name) const;
    int size() const noexcept { return static_cast<int> (image.size()); }
    const std::vector<juce::uint8>& get() const noexcept { return image; }

private:
    void mark (const std::string& name);

    std::vector<juce::uint8> image;
    std::map<std::string, int> offsets;
};
