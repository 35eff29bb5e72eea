#include "Bindings.h"

#include "protocol/BlockLayout.h"
#include "protocol/LiveEdit.h"

int readStoredValue (const juce::var& stored, ReadAs read)
{
    const auto value = storedInt (stored);

    switch (read)
    {
        case ReadAs::int16:
            return static_cast<juce::int16> (value);
        case ReadAs::int8:
            return static_cast<juce::int8> (value);
        case ReadAs::uint8:
            return value & 0xFF;
        case ReadAs::whole:
            return value;
    }

    return value;
}

void showOnControl (const BoundControl& control, int value)
{
    if (auto* const* labeledDial = std::get_if<KLabeledDial*> (&control))
        (*labeledDial)->getDial().showValue (value);
    else if (auto* const* dial = std::get_if<KDial*> (&control))
        (*dial)->showValue (value);
    else if (auto* const* combo = std::get_if<KLabeledComboBox*> (&control))
        (*combo)->showValue (value);
    else if (auto* const* toggle = std::get_if<KToggleButton*> (&control))
        (*toggle)->showState (value != 0);
}

//==============================================================================
Binding& BindingTable::bind (const juce::Identifier& key, BoundControl control, int parameter, ReadAs read)
{
    auto& row = rows[key];
    row.key = key;
    row.control = control;
    row.parameter = parameter;
    row.read = read;
    return row;
}

const Binding* BindingTable::find (const juce::Identifier& key) const
{
    const auto found = rows.find (key);
    return found != rows.end() ? &found->second : nullptr;
}

Binding* BindingTable::find (const juce::Identifier& key)
{
    const auto found = rows.find (key);
    return found != rows.end() ? &found->second : nullptr;
}

namespace
{
// Shows the row's value and runs its action; returns the value read.
int showRow (const Binding& row, const juce::ValueTree& tree)
{
    const auto value = readStoredValue (tree[row.key], row.read);
    showOnControl (row.control, value);

    if (row.action != nullptr)
        row.action (value);

    return value;
}
} // namespace

bool BindingTable::show (const juce::ValueTree& tree, const juce::Identifier& key) const
{
    const auto* row = find (key);

    if (row == nullptr)
        return false;

    showRow (*row, tree);
    return true;
}

bool BindingTable::handle (const juce::ValueTree& tree, const juce::Identifier& key, const LiveEditAddress& address) const
{
    const auto* row = find (key);

    if (row == nullptr)
        return false;

    const auto value = showRow (*row, tree);

    if (row->parameter >= 0)
        sendParameterChange (address.level,
                             address.layer,
                             row->block >= 0 ? static_cast<juce::uint8> (row->block) : address.block,
                             row->instance >= 0 ? row->instance : address.instance,
                             static_cast<juce::uint8> (row->parameter),
                             row->sentValue != nullptr ? row->sentValue (value) : value);

    return true;
}

void BindingTable::showAll (const juce::ValueTree& tree) const
{
    for (const auto& [key, row] : rows)
        if (tree.hasProperty (key))
            showOnControl (row.control, readStoredValue (tree[key], row.read));
}

//==============================================================================
namespace
{
int dialStyle (ControlRow::Kind kind)
{
    switch (kind)
    {
        case ControlRow::Kind::slider:
            return 1;
        case ControlRow::Kind::hslider:
            return 0;
        case ControlRow::Kind::knob:
        case ControlRow::Kind::combo:
        case ControlRow::Kind::toggle:
            break;
    }

    return 4;
}

std::vector<int> idsOf (const ControlRow& row)
{
    return row.ids != nullptr ? *row.ids : std::vector<int>();
}
} // namespace

juce::Component& BoundControls::add (const ControlRow& row, juce::ValueTree* tree, juce::Component& parent)
{
    auto& control = build (row, tree);
    parent.addAndMakeVisible (control);
    return control;
}

juce::Component& BoundControls::build (const ControlRow& row, juce::ValueTree* tree)
{
    std::unique_ptr<juce::Component> control;
    BoundControl bound;

    switch (row.kind)
    {
        case ControlRow::Kind::combo:
        {
            auto combo = std::make_unique<KLabeledComboBox> (row.key.get().toString(),
                                                             tree,
                                                             row.caption,
                                                             row.table != nullptr ? *row.table : std::vector<juce::String>(),
                                                             idsOf (row));
            bound = combo.get();
            control = std::move (combo);
            break;
        }

        case ControlRow::Kind::toggle:
        {
            auto toggle = std::make_unique<KToggleButton> (row.caption, tree, row.key.get().toString());
            bound = toggle.get();
            control = std::move (toggle);
            break;
        }

        case ControlRow::Kind::knob:
        case ControlRow::Kind::slider:
        case ControlRow::Kind::hslider:
        {
            auto dial = row.kind == ControlRow::Kind::knob && row.scale != 0.0f
                            ? std::make_unique<KLabeledDial> (row.minimum, row.maximum, row.key.get().toString(), row.caption, tree, row.unit, row.scale, row.decimals)
                            : std::make_unique<KLabeledDial> (row.minimum, row.maximum, row.key.get().toString(), row.caption, tree, row.table, row.unit, row.threshold, dialStyle (row.kind));
            bound = dial.get();
            control = std::move (dial);
            break;
        }
    }

    return adopt (std::move (control), row.key, bound, row.parameter, row.read);
}

void BoundControls::addAll (const std::vector<ControlRow>& rowsToAdd, juce::ValueTree* tree, juce::Component& parent)
{
    controls.reserve (controls.size() + rowsToAdd.size());

    for (const auto& row : rowsToAdd)
        add (row, tree, parent);
}

juce::Component& BoundControls::adopt (std::unique_ptr<juce::Component> control, const juce::Identifier& key, BoundControl bound, int parameter, ReadAs read)
{
    bindings.bind (key, bound, parameter, read);
    controls.push_back (std::move (control));
    return *controls.back();
}

namespace
{
juce::Component* componentOf (const BoundControl& control)
{
    return std::visit ([] (auto c) -> juce::Component*
                       {
                           if constexpr (std::is_pointer_v<decltype (c)>)
                               return c;
                           else
                               return nullptr; },
                       control);
}

template <typename Control>
Control* controlOf (const BindingTable& bindings, const juce::Identifier& key)
{
    const auto* row = bindings.find (key);

    if (row == nullptr)
        return nullptr;

    auto* const* control = std::get_if<Control*> (&row->control);
    return control != nullptr ? *control : nullptr;
}
} // namespace

juce::Component* BoundControls::get (const juce::Identifier& key) const
{
    const auto* row = bindings.find (key);
    return row != nullptr ? componentOf (row->control) : nullptr;
}

KLabeledDial* BoundControls::dial (const juce::Identifier& key) const
{
    return controlOf<KLabeledDial> (bindings, key);
}

KLabeledComboBox* BoundControls::combo (const juce::Identifier& key) const
{
    return controlOf<KLabeledComboBox> (bindings, key);
}

KToggleButton* BoundControls::toggle (const juce::Identifier& key) const
{
    return controlOf<KToggleButton> (bindings, key);
}
