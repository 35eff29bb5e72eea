#pragma once

#include "ModBlockBuilders.h"
#include "controls/ControlTestSupport.h"
#include "controls/KBase.h"
#include "protocol/LiveEdit.h"
#include "protocol/ProtocolState.h"
#include "support/ProtocolFixture.h"

#include <utility>
#include <vector>

// Every Control Change sent so far, as one hex text ("B0 6E 02 B0 6F 00 ...").
inline juce::String sentHex (const CapturingMidiOutput::Log& log)
{
    std::vector<juce::uint8> bytes;

    for (const auto& message : log.channelMessages())
        bytes.insert (bytes.end(), message.begin(), message.end());

    return hex (bytes);
}

// Parses as the Program does, with the protocol not ready, then lets the protocol become
// ready and the message loop run. Returns the position after the block.
inline int parseAsReceived (KBase& block, const std::vector<juce::uint8>& image)
{
    int pos = 0;
    protocolReady = false;
    block.parseMyObject (ImageView (image), pos);
    protocolReady = true;
    pumpMessages();
    return pos;
}

inline std::vector<juce::uint8> emitted (KBase& block)
{
    std::vector<juce::uint8> out;
    block.emitMyObject (out);
    return out;
}

// Every property of a tree, to tell later whether any changed in value or type.
inline std::vector<std::pair<juce::Identifier, juce::var>> propertiesOf (const juce::ValueTree& tree)
{
    std::vector<std::pair<juce::Identifier, juce::var>> properties;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto key = tree.getPropertyName (i);
        properties.emplace_back (key, tree[key]);
    }

    return properties;
}

inline bool sameValuesAndTypes (const std::vector<std::pair<juce::Identifier, juce::var>>& a,
                                const std::vector<std::pair<juce::Identifier, juce::var>>& b)
{
    if (a.size() != b.size())
        return false;

    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || ! a[i].second.equalsWithSameType (b[i].second))
            return false;

    return true;
}

// The item id that shows value v in a combo with that id list.
inline int itemIdOf (const std::vector<int>& ids, int value)
{
    for (size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == value)
            return value + 1;

    ADD_FAILURE() << "no item for " << value;
    return 0;
}

inline juce::String textOf (juce::Slider& slider)
{
    return textBoxOf (slider)->getText();
}
