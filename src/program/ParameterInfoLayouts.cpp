#include "ParameterInfoLayouts.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "protocol/BlockLayout.h"
#include "protocol/ListValues.h"

namespace ParameterInfoList
{
namespace
{
    const juce::Identifier pdestination { "pdestination" };
    const juce::Identifier pvalue { "pvalue" };
    const juce::Identifier pinnamlen { "pinnamlen" };
    const juce::Identifier pname { "pname" };
    const juce::Identifier extra { "extra" };

    constexpr int itemHeadSize = 8;

    // The items as they are read: one list per field, stored at once.
    struct ReadItems
    {
        juce::Array<juce::var> destinations, values, lengths, names, extras;

        void read (const ImageView& image, int& pos)
        {
            const auto field = [&image, &pos] (FieldType type)
            {
                const auto value = readFieldValue (image, pos, type);
                pos += byteCountOf (type);
                return value;
            };

            destinations.add (field (FieldType::s32));
            values.add (field (FieldType::s16));

            // A negative length has no record; one past the image is cut to the bytes there.
            const auto length = field (FieldType::s16);
            const auto recordLength = juce::jmax (0, ProgramLayouts::entriesThatFit (length, image, pos, 1));
            lengths.add (length > 0 ? recordLength : length);

            const auto name = TextFields::read (image, pos, recordLength);
            names.add (name);

            // One character per byte, so the name's zero is at its length.
            const auto extraStart = name.length() + 1;
            extras.add (ListValues::bytesOf (image, pos + extraStart, recordLength - extraStart));
            pos += recordLength;
        }

        void storeIn (juce::ValueTree& tree)
        {
            tree.setProperty (pdestination, std::move (destinations), nullptr);
            tree.setProperty (pvalue, std::move (values), nullptr);
            tree.setProperty (pinnamlen, std::move (lengths), nullptr);
            tree.setProperty (pname, std::move (names), nullptr);
            tree.setProperty (extra, std::move (extras), nullptr);
        }
    };

    // The lists as the tree keeps them, looked up once for a walk over the items.
    struct StoredItems
    {
        explicit StoredItems (const juce::ValueTree& tree)
            : destinations (tree[pdestination]), values (tree[pvalue]), lengths (tree[pinnamlen]), names (tree[pname]), extras (tree[extra])
        {
        }

        void emit (std::vector<juce::uint8>& out, int item) const
        {
            pushInt32 (out, ListValues::intAt (destinations, item));
            pushInt16 (out, static_cast<juce::uint16> (ListValues::intAt (values, item)));

            const auto recordLength = ListValues::intAt (lengths, item);
            pushInt16 (out, static_cast<juce::uint16> (recordLength));

            const auto name = ListValues::textAt (names, item);
            const auto nameLength = juce::jlimit (0, juce::jmax (0, recordLength), name.length());
            auto character = name.getCharPointer();

            for (int i = 0; i < nameLength; ++i)
                out.push_back (static_cast<juce::uint8> (character.getAndAdvance()));

            if (nameLength < recordLength)
                out.push_back (0);

            // The bytes after the zero byte as they came, ending where the record ends; a name
            // edited shorter than the one received leaves zeros between.
            const auto kept = ListValues::entryAt (extras, item);
            const auto keptStart = recordLength - ListValues::numBytesOf (kept);

            for (int j = nameLength + 1; j < recordLength; ++j)
                out.push_back (ListValues::byteAt (kept, j - keptStart));
        }

        const juce::var &destinations, &values, &lengths, &names, &extras;
    };
} // namespace

void parse (const ImageView& image, int& pos, juce::ValueTree& tree)
{
    const int count = static_cast<juce::int16> (readInt16 (image, pos));
    pos += 2;
    tree.setProperty (ProgramBlockKeys::pnumitems, 0, nullptr);

    ReadItems items;
    int item = 0;

    for (; item < count && image.covers (pos, itemHeadSize); ++item)
        items.read (image, pos);

    items.storeIn (tree);
    tree.setProperty (ProgramBlockKeys::pnumitems, count > 0 ? item : count, nullptr);
}

void emit (std::vector<juce::uint8>& out, const juce::ValueTree& tree)
{
    const auto count = numItems (tree);
    pushInt16 (out, static_cast<juce::uint16> (count));

    const StoredItems items (tree);

    for (int item = 0; item < count; ++item)
        items.emit (out, item);
}

int numItems (const juce::ValueTree& tree)
{
    return storedInt (tree[ProgramBlockKeys::pnumitems]);
}

juce::String nameOf (const juce::ValueTree& tree, int item)
{
    return ListValues::textAt (tree[pname], item);
}

int nameRoom (const juce::ValueTree& tree, int item)
{
    const auto recordLength = ListValues::intAt (tree[pinnamlen], item);
    const auto nameLength = nameOf (tree, item).length();

    if (recordLength <= 0)
        return 0;

    return nameLength >= recordLength ? recordLength : recordLength - 1;
}

void setName (juce::ValueTree& tree, int item, const juce::String& name)
{
    if (const auto* names = tree[pname].getArray(); names != nullptr && juce::isPositiveAndBelow (item, names->size()))
    {
        auto edited = *names;
        edited.set (item, name);
        tree.setProperty (pname, std::move (edited), nullptr);
    }
}

std::unordered_map<int, int> lastItemsOfDestinations (const juce::ValueTree& tree)
{
    std::unordered_map<int, int> itemFor;
    const auto& destinations = tree[pdestination];
    const auto count = numItems (tree);

    for (int item = 0; item < count; ++item)
        itemFor[ListValues::intAt (destinations, item)] = item;

    return itemFor;
}
} // namespace ParameterInfoList
