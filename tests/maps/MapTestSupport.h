#pragma once

#include "controls/ControlTestSupport.h"
#include "support/ProtocolFixture.h"

#include "maps/IntonationMap.h"
#include "maps/PressureMap.h"
#include "maps/TuningMap.h"
#include "maps/VelocityMap.h"

#include <memory>
#include <vector>

/** One of the four map editors, as the tables of cases name it. */
struct MapKind
{
    const char* name;
    int type;
    std::size_t imageSize;
    std::unique_ptr<MapEditor> (*make)();

    // Where the value of dial i lies in the image, and how many bytes it takes.
    int (*dialOffset) (int index);
    int dialWidth;
};

namespace MapKinds
{
template <typename Editor>
std::unique_ptr<MapEditor> makeEditor()
{
    return std::make_unique<Editor>();
}

inline int byteAt (int i) { return i; }
inline int tuningNoteAt (int note) { return 20 + 2 * note; }
inline int wordAt (int i) { return 2 * i; }

inline const MapKind pressure { "pressure", ObjectType::PressureMap, 8, makeEditor<PressureMap>, byteAt, 1 };
inline const MapKind velocity { "velocity", ObjectType::VelocityMap, 8, makeEditor<VelocityMap>, byteAt, 1 };
inline const MapKind tuning { "tuning", ObjectType::TuningMap, 276, makeEditor<TuningMap>, tuningNoteAt, 2 };
inline const MapKind intonation { "intonation", ObjectType::IntonationMap, 24, makeEditor<IntonationMap>, wordAt, 2 };

inline const MapKind* const all[] { &pressure, &velocity, &tuning, &intonation };
} // namespace MapKinds

inline std::vector<juce::uint8> emitted (MapEditor& editor)
{
    std::vector<juce::uint8> out;
    editor.emitMyObject (out);
    return out;
}

inline void parse (MapEditor& editor, const std::vector<juce::uint8>& image)
{
    int pos = 0;
    editor.parseMyObject (ImageView (image), pos);
}

// An image of the given size, zero but for the bytes written at their offsets.
inline std::vector<juce::uint8> imageWith (std::size_t size, std::initializer_list<std::pair<int, const char*>> patches)
{
    std::vector<juce::uint8> image (size, 0);

    for (const auto& [offset, bytes] : patches)
    {
        const auto patch = bytesFromHex (bytes);
        std::copy (patch.begin(), patch.end(), image.begin() + offset);
    }

    return image;
}

// Every map editor test starts from a clean protocol with no output.
class MapTest : public ::testing::Test
{
protected:
    void SetUp() override { resetProtocolState(); }
    void TearDown() override { resetProtocolState(); }
};
