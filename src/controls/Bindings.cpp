#include "Bindings.h"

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
        case ReadAs::uint16:
            return value & 0xFFFF;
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

Binding Binding::readAs (ReadAs reading) const
{
    auto row = *this;
    row.read = reading;
    return row;
}

Binding Binding::sentAt (LiveEditAddress address, int parameterSent) const
{
    auto row = *this;
    row.level = address.level;
    row.layer = address.layer;
    row.block = address.block;
    row.instance = address.instance;
    row.parameter = parameterSent;
    return row;
}

Binding Binding::sentIn (int blockOfEdit, int parameterSent) const
{
    auto row = *this;
    row.block = blockOfEdit;
    row.parameter = parameterSent;
    return row;
}

Binding Binding::sentAs (SendAs rule, const BlockLayout* layoutOfRule) const
{
    auto row = *this;
    row.sent = rule;
    row.layout = layoutOfRule;
    return row;
}

Binding Binding::sentAs (SendAs rule, const std::vector<int>& listOfRule) const
{
    auto row = sentAs (rule);
    row.sentList = &listOfRule;
    return row;
}

Binding Binding::sentBy (Rule rule) const
{
    auto row = *this;
    row.sent = SendAs::own;
    row.ownRule = std::move (rule);
    return row;
}

Binding Binding::withAction (Action more) const
{
    auto row = *this;
    row.action = std::move (more);
    return row;
}

//==============================================================================
Binding& BindingTable::bind (Binding row, BoundControl shown)
{
    const juce::Identifier key = row.key;
    row.control = shown;
    auto& kept = rows[key];
    kept = std::move (row);
    return kept;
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
int showRow (const Binding& row, const juce::ValueTree& tree, const RowContext& context)
{
    const auto value = readStoredValue (tree[row.key], row.read);
    showOnControl (row.control, value);

    if (row.action != nullptr)
        row.action (context.block, value);

    return value;
}
} // namespace

void BindingTable::send (const Binding& row, int value, const RowContext& context)
{
    if (row.controller >= 0)
    {
        sendControlChange (static_cast<juce::uint8> (row.controller), static_cast<juce::uint8> (sentValue (row, value, context)));
        return;
    }

    // Nothing to work out for an edit that would be dropped.
    if (row.parameter < 0 || ! liveEditsAreSent())
        return;

    const auto& address = context.address;
    sendParameterChange (row.level >= 0 ? static_cast<juce::uint8> (row.level) : address.level,
                         row.layer >= 0 ? row.layer : address.layer,
                         row.block >= 0 ? static_cast<juce::uint8> (row.block) : address.block,
                         row.instance >= 0 ? row.instance : address.instance,
                         static_cast<juce::uint8> (row.parameter),
                         sentValue (row, value, context));
}

bool BindingTable::show (const juce::ValueTree& tree, const juce::Identifier& key, const RowContext& context) const
{
    const auto* row = find (key);

    if (row == nullptr)
        return false;

    showRow (*row, tree, context);
    return true;
}

bool BindingTable::handle (const juce::ValueTree& tree, const juce::Identifier& key, const RowContext& context) const
{
    const auto* row = find (key);

    if (row == nullptr)
        return false;

    const auto value = showRow (*row, tree, context);

    if (row->keepsBits)
        keepBits (*row, value, context);

    send (*row, value, context);

    if (row->sentAfter != nullptr)
        for (const auto& after : *row->sentAfter)
            send (after, readStoredValue (tree[after.key], after.read), context);

    return true;
}

//==============================================================================
namespace
{
int dialStyle (Binding::Kind kind)
{
    switch (kind)
    {
        case Binding::Kind::slider:
        case Binding::Kind::invertedSlider:
            return 1;
        case Binding::Kind::hslider:
            return 0;
        case Binding::Kind::knob:
        case Binding::Kind::combo:
        case Binding::Kind::toggle:
        case Binding::Kind::none:
            break;
    }

    return 4;
}

std::vector<int> idsOf (const Binding& row)
{
    return row.ids != nullptr ? *row.ids : std::vector<int>();
}

std::unique_ptr<KLabeledDial> makeDial (const Binding& row, juce::ValueTree* tree)
{
    const auto name = row.key.get().toString();

    if (row.kind == Binding::Kind::knob && row.scale != 0.0f)
        return std::make_unique<KLabeledDial> (row.minimum, row.maximum, name, row.caption, tree, row.unit, row.scale, row.decimals);

    return std::make_unique<KLabeledDial> (row.minimum, row.maximum, name, row.caption, tree, row.table, row.unit, row.threshold, dialStyle (row.kind));
}
} // namespace

juce::Component& BoundControls::add (const Binding& row, juce::ValueTree* tree, juce::Component& parent)
{
    auto& control = build (row, tree);
    parent.addAndMakeVisible (control);
    return control;
}

juce::Component& BoundControls::build (const Binding& row, juce::ValueTree* tree)
{
    jassert (row.kind != Binding::Kind::none);
    std::unique_ptr<juce::Component> control;
    BoundControl bound;

    switch (row.kind)
    {
        case Binding::Kind::combo:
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

        case Binding::Kind::toggle:
        {
            auto toggle = std::make_unique<KToggleButton> (row.caption, tree, row.key.get().toString());
            bound = toggle.get();
            control = std::move (toggle);
            break;
        }

        case Binding::Kind::invertedSlider:
        {
            auto slider = std::make_unique<KDial> (row.minimum, row.maximum, row.key.get().toString(), tree, row.table, row.unit, row.threshold, true, dialStyle (row.kind));
            if (row.valueOffset != 0)
                slider->setValueOffset (row.valueOffset);

            bound = slider.get();
            control = std::move (slider);
            break;
        }

        case Binding::Kind::knob:
        case Binding::Kind::slider:
        case Binding::Kind::hslider:
        case Binding::Kind::none:
        {
            auto dial = makeDial (row, tree);

            if (row.valueOffset != 0)
                dial->getDial().setValueOffset (row.valueOffset);

            bound = dial.get();
            control = std::move (dial);
            break;
        }
    }

    return adopt (std::move (control), bound, row);
}

void BoundControls::addAll (const std::vector<Binding>& rowsToAdd, juce::ValueTree* tree, juce::Component& parent)
{
    controls.reserve (controls.size() + rowsToAdd.size());

    for (const auto& row : rowsToAdd)
        add (row, tree, parent);
}

juce::Component& BoundControls::adopt (std::unique_ptr<juce::Component> control, BoundControl shown, Binding row)
{
    bindings.bind (std::move (row), shown);
    controls.push_back (std::move (control));
    return *controls.back();
}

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

namespace
{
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
