#include "Bindings.h"

/* The vocabulary of sent values: what a row sends for the value it read. The rules that
   pack a byte take it from the layout the row names (or its block's), over the block's
   trees, so that a live edit carries the byte the image holds. */

namespace
{
const Field* fieldWriting (const Binding& row, const RowContext& context)
{
    const auto* layout = row.layout != nullptr ? row.layout : context.layout;
    const auto* field = layout != nullptr ? layout->fieldOf (row.key) : nullptr;
    jassert (field != nullptr);
    return field;
}

int storedBitsOf (const FieldPart& part, const BlockTrees& trees)
{
    const auto* tree = trees.get (part.tree);
    return tree != nullptr ? storedInt (tree->getProperty (part.key)) : 0;
}

// The field's kept bits, less those of the parts that the image alone writes.
int keptFieldBits (const Field& field, const BlockTrees& trees)
{
    const auto* kept = field.keptPart();

    if (kept == nullptr)
        return 0;

    auto bits = static_cast<juce::uint32> (storedBitsOf (*kept, trees)) & kept->mask();

    for (const auto& part : field.parts)
        if (! part.parsed)
            bits &= ~part.mask();

    return static_cast<int> (bits);
}

int packedValue (const Binding& row, int value, const RowContext& context)
{
    const auto* field = fieldWriting (row, context);

    if (field == nullptr)
        return value;

    const auto& part = *field->partOf (row.key);

    switch (row.sent)
    {
        case SendAs::coded:
            return static_cast<int> (codedValue (part, value, context.trees));
        case SendAs::bits:
            return static_cast<int> (encodePart (part, value, context.trees));
        case SendAs::field:
            return static_cast<int> (encodeField (*field, context.trees));
        case SendAs::keptField:
            return keptFieldBits (*field, context.trees);
        case SendAs::value:
        case SendAs::plusOne:
        case SendAs::minusOne:
        case SendAs::signed16:
        case SendAs::signedByte:
        case SendAs::onOff:
        case SendAs::noneAsZero:
        case SendAs::zeroLast:
        case SendAs::listed:
        case SendAs::placeIn:
        case SendAs::own:
            break;
    }

    return value;
}

int listedValue (const std::vector<int>& list, int value)
{
    return list[static_cast<std::size_t> (juce::jlimit (0, static_cast<int> (list.size()) - 1, value))];
}

int placeIn (const std::vector<int>& list, int value)
{
    const auto found = std::find (list.begin(), list.end(), value);
    return found != list.end() ? static_cast<int> (found - list.begin()) : 0;
}
} // namespace

int BindingTable::sentValue (const Binding& row, int value, const RowContext& context)
{
    const auto bits = static_cast<juce::uint32> (value);

    switch (row.sent)
    {
        case SendAs::value:
            return value;
        case SendAs::plusOne:
            return static_cast<juce::int16> (bits + 1u);
        case SendAs::minusOne:
            return static_cast<juce::int16> (bits - 1u);
        case SendAs::signed16:
            return static_cast<juce::int16> (bits);
        case SendAs::signedByte:
            return static_cast<juce::int8> (bits);
        case SendAs::onOff:
            return value != 0 ? 127 : 0;
        case SendAs::noneAsZero:
            return value == -1 ? 0 : value;
        case SendAs::zeroLast:
            return value == 0 ? 2 : value - 1;
        case SendAs::listed:
            return listedValue (*row.sentList, value);
        case SendAs::placeIn:
            return placeIn (*row.sentList, value);
        case SendAs::coded:
        case SendAs::bits:
        case SendAs::field:
        case SendAs::keptField:
            return packedValue (row, value, context);
        case SendAs::own:
            return row.ownRule (context.block, value);
    }

    return value;
}

// The key's bits, as its part writes them, replace those it had in its field's kept bits.
void BindingTable::keepBits (const Binding& row, int value, const RowContext& context)
{
    const auto* field = fieldWriting (row, context);
    const auto* kept = field != nullptr ? field->keptPart() : nullptr;
    auto* tree = kept != nullptr ? context.trees.get (kept->tree) : nullptr;

    if (tree == nullptr)
        return;

    const auto& part = *field->partOf (row.key);
    const auto before = static_cast<juce::uint32> (storedBitsOf (*kept, context.trees));
    tree->setProperty (kept->key, static_cast<int> ((before & ~part.mask()) | encodePart (part, value, context.trees)), nullptr);
}
