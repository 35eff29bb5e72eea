#pragma once

#include "controls/Bindings.h"

#include <map>
#include <optional>

/** How a key of an organ page reaches the instrument: as a live edit at an address of its
    own (the organ's parameters lie in several blocks and levels), or as one plain Control
    Change. */
struct KB3Edit
{
    enum class Sent : juce::uint8
    {
        value,  // the value as read
        onOff,  // 127 for any value but 0, else 0
        drawbar // a drawbar's level, which the instrument counts down from the top
    };

    LiveEditAddress address {};
    int parameter = -1;  // the live edit's parameter; -1: none
    int controller = -1; // the Control Change's controller, for a key sent as one
    Sent sent = Sent::value;
};

// A live edit at the edit's address or its Control Change, of the value as read.
void sendKB3Edit (const KB3Edit& edit, int value, bool drawbarsInSteps = false);

// What the instrument is sent for a drawbar's value: its distance from the top, 0 to 127.
int drawbarLevelSent (int value, bool inSteps) noexcept;

/** A page's keys with how each is sent, beside the bindings that show them. */
class KB3EditTable
{
public:
    void add (const juce::Identifier& key, KB3Edit edit);

    // How the key is sent; null for a key that is only shown.
    const KB3Edit* find (const juce::Identifier& key) const;

    /** Shows a changed key of the tree on its bound control and returns the value as the key
        is read; nothing for a key no control shows. */
    static std::optional<int> show (const BindingTable& bindings, const juce::ValueTree& tree, const juce::Identifier& key);

private:
    std::map<juce::Identifier, KB3Edit> edits;
};
