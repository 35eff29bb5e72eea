#include "KB3Edits.h"

#include "protocol/LiveEdit.h"

int drawbarLevelSent (int value, bool inSteps) noexcept
{
    const auto m = value & 0xFF;

    if (! inSteps)
        return (127 - m) & 0xFF;

    const auto fromTop = (127 - 16 * m) & 0xFF;
    return fromTop > 127 ? 0 : fromTop;
}

void sendKB3Edit (const KB3Edit& edit, int value, bool drawbarsInSteps)
{
    const auto sent = [&]
    {
        switch (edit.sent)
        {
            case KB3Edit::Sent::onOff:
                return value != 0 ? 127 : 0;
            case KB3Edit::Sent::drawbar:
                return drawbarLevelSent (value, drawbarsInSteps);
            case KB3Edit::Sent::value:
                break;
        }

        return value;
    }();

    if (edit.controller >= 0)
        sendControlChange (static_cast<juce::uint8> (edit.controller), static_cast<juce::uint8> (sent));
    else if (edit.parameter >= 0)
        sendParameterChange (edit.address.level,
                             edit.address.layer,
                             edit.address.block,
                             edit.address.instance,
                             static_cast<juce::uint8> (edit.parameter),
                             sent);
}

void KB3EditTable::add (const juce::Identifier& key, KB3Edit edit)
{
    edits.emplace (key, edit);
}

const KB3Edit* KB3EditTable::find (const juce::Identifier& key) const
{
    const auto found = edits.find (key);
    return found != edits.end() ? &found->second : nullptr;
}

std::optional<int> KB3EditTable::show (const BindingTable& bindings, const juce::ValueTree& tree, const juce::Identifier& key)
{
    const auto* row = bindings.find (key);

    if (row == nullptr)
        return std::nullopt;

    const auto value = readStoredValue (tree[key], row->read);
    showOnControl (row->control, value);
    return value;
}
