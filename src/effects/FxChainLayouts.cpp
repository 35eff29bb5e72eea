#include "FxChainLayouts.h"

#include "FxKeys.h"
#include "diagnostics/Diagnostics.h"
#include "protocol/BlockLayout.h"

#include <array>
#include <initializer_list>
#include <limits>

namespace
{
/* The payload, big-endian:

   header             versmaj u8, versmin u8
   algorithm list     entries of algid s16, npau s16, up to an entry of four zero bytes,
                      which is followed by 48 bytes not read
   FX mod records     15 records (minor version below 10) or 30, 10 bytes each, not read
   blocks             numblocks s16; per block j: presetid s16, tagmaj u8, tagmin u8,
                      algoid s16, nvals s16, then nvals values s16
   parameters         pversmaj u8, pversmin u8, numparams s16; per parameter j: paramid s32,
                      paramval s16, paramnamelen s16, then that many bytes of name

   A chain can hold tens of thousands of entries, so each field of a list's entries is kept
   as one list under the field's key ("paramname"), entry j at index j; a block's values as
   one list, the entry of "values" at the block's index. */
struct ChainField
{
    juce::Identifier key;
    FieldType type;
};

using ChainGroup = std::initializer_list<ChainField>;

const ChainGroup header { { FxChainKeys::versmaj, FieldType::u8 }, { FxChainKeys::versmin, FieldType::u8 } };
const ChainGroup algorithmEntry { { FxChainKeys::algid, FieldType::s16 }, { FxChainKeys::npau, FieldType::s16 } };
const ChainGroup blockCount { { FxChainKeys::numblocks, FieldType::s16 } };
const ChainGroup blockHeader { { FxChainKeys::presetid, FieldType::s16 },
                               { FxChainKeys::tagmaj, FieldType::u8 },
                               { FxChainKeys::tagmin, FieldType::u8 },
                               { FxChainKeys::algoid, FieldType::s16 },
                               { FxChainKeys::nvals, FieldType::s16 } };
const ChainGroup parameterListHeader { { FxChainKeys::pversmaj, FieldType::u8 },
                                       { FxChainKeys::pversmin, FieldType::u8 },
                                       { FxChainKeys::numparams, FieldType::s16 } };
const ChainGroup parameterHeader { { FxChainKeys::paramid, FieldType::s32 },
                                   { FxChainKeys::paramval, FieldType::s16 },
                                   { FxChainKeys::paramnamelen, FieldType::s16 } };

// What a chain leaves in its slot's tree. A payload that ends early leaves the counts of
// what it held, the lists of what it held, and none of the single fields it did not reach,
// so nothing of the chain before it stays: one shorter than its header reads as an empty
// chain.
using ChainKeys = std::initializer_list<juce::Identifier>;

const ChainKeys singleKeys { FxChainKeys::versmaj, FxChainKeys::versmin, FxChainKeys::fxmods, FxChainKeys::pversmaj, FxChainKeys::pversmin };
const ChainKeys countKeys { FxChainKeys::numalgos, FxChainKeys::numblocks, FxChainKeys::numparams };
const ChainKeys listKeys { FxChainKeys::algid, FxChainKeys::npau, FxChainKeys::presetid, FxChainKeys::tagmaj, FxChainKeys::tagmin, FxChainKeys::algoid, FxChainKeys::nvals, FxChainKeys::values, FxChainKeys::paramid, FxChainKeys::paramval, FxChainKeys::paramnamelen, FxChainKeys::paramname };

constexpr int algorithmListEndSize = 4 + 48;
constexpr int fxModRecordSize = 10;
constexpr int valueSize = 2;
constexpr int longestName = 127;

// How many whole entries of entrySize bytes the payload holds from pos on.
int entriesLeft (const ImageView& payload, int pos, int entrySize)
{
    const auto left = static_cast<juce::int64> (payload.getSize()) - juce::jmax (0, pos);
    return static_cast<int> (juce::jlimit<juce::int64> (0, std::numeric_limits<int>::max(), left / entrySize));
}

int widthOf (const ChainGroup& group)
{
    int width = 0;

    for (const auto& field : group)
        width += byteCountOf (field.type);

    return width;
}

class ChainReader
{
public:
    ChainReader (const ImageView& payloadToRead, int start)
        : payload (payloadToRead), pos (start)
    {
    }

    // Each part stops the walk when the payload ends inside it.
    void readPayload()
    {
        if (! read (header))
            return;

        writeDiagnostic ("FxChainData::parseMyObject version " + juce::String (fieldValues[0]) + juce::String (fieldValues[1]));
        const auto numFxMods = fieldValues[1] >= 10 ? 30 : 15;

        if (! readAlgorithmList())
            return;

        singles.set (FxChainKeys::fxmods, numFxMods);
        pos += numFxMods * fxModRecordSize;

        if (readBlocks())
            readParameters();
    }

    void storeIn (juce::ValueTree& tree) const
    {
        for (const auto& key : singleKeys)
        {
            if (const auto* value = singles.getVarPointer (key))
                tree.setProperty (key, *value, nullptr);
            else
                tree.removeProperty (key, nullptr);
        }

        for (const auto& key : countKeys)
            tree.setProperty (key, singles.getWithDefault (key, 0), nullptr);

        for (const auto& key : listKeys)
        {
            const auto* list = lists.getVarPointer (key);
            tree.setProperty (key, list != nullptr ? *list : juce::var (juce::Array<juce::var>()), nullptr);
        }
    }

    int position() const noexcept { return pos; }

private:
    bool readAlgorithmList()
    {
        int count = 0;

        while (payload.covers (pos, 4) && readInt32 (payload, pos) != 0)
        {
            read (algorithmEntry, true);
            ++count;
        }

        singles.set (FxChainKeys::numalgos, count);

        // Without its end entry the list ran into the payload's end.
        if (! payload.covers (pos, 4))
            return false;

        pos += algorithmListEndSize;
        return true;
    }

    bool readBlocks()
    {
        if (! read (blockCount))
            return false;

        const auto numBlocks = fieldValues[0];

        for (int j = 0; j < numBlocks; ++j)
        {
            if (! read (blockHeader, true))
                return cutShort (FxChainKeys::numblocks, j);

            if (! readValues (fieldValues[4]))
                return cutShort (FxChainKeys::numblocks, j + 1);
        }

        return true;
    }

    // A block's values, as many as the payload holds; a block cut short counts those.
    bool readValues (int numValues)
    {
        const auto room = entriesLeft (payload, pos, valueSize);
        const auto numRead = juce::jlimit (0, room, numValues);

        juce::Array<juce::var> blockValues;
        blockValues.ensureStorageAllocated (numRead);

        for (int k = 0; k < numRead; ++k)
            blockValues.add (readField (FieldType::s16));

        listOf (FxChainKeys::values).add (std::move (blockValues));

        if (numValues <= room)
            return true;

        auto& counts = listOf (FxChainKeys::nvals);
        counts.set (counts.size() - 1, numRead);
        return false;
    }

    void readParameters()
    {
        if (! read (parameterListHeader))
            return;

        const auto numParams = fieldValues[2];

        for (int j = 0; j < numParams; ++j)
        {
            if (! read (parameterHeader, true))
            {
                cutShort (FxChainKeys::numparams, j);
                return;
            }

            const auto nameLength = fieldValues[2];
            writeDiagnostic ("FxChainData::parseMyObject namelen " + juce::String (nameLength));

            // A name ends at its first zero byte, or at the payload's end, which reads as zero.
            listOf (FxChainKeys::paramname).add (TextFields::read (payload, pos, juce::jmin (nameLength, longestName)));

            if (nameLength > 0)
                pos += nameLength;
        }
    }

    // Reads a group's fields into fieldValues[] and keeps them, each as the next entry of its
    // list when inList is set; reads and keeps nothing unless all of them are there.
    bool read (const ChainGroup& group, bool inList = false)
    {
        if (! payload.covers (pos, widthOf (group)))
            return false;

        std::size_t i = 0;

        for (const auto& field : group)
        {
            const auto value = readField (field.type);
            fieldValues[i++] = value;

            if (inList)
                listOf (field.key).add (value);
            else
                singles.set (field.key, value);
        }

        return true;
    }

    int readField (FieldType type)
    {
        const auto value = readFieldValue (payload, pos, type);
        pos += byteCountOf (type);
        return value;
    }

    bool cutShort (const juce::Identifier& countKey, int entriesRead)
    {
        singles.set (countKey, entriesRead);
        return false;
    }

    // The entries read so far of one list, which only this reader holds until it stores them.
    juce::Array<juce::var>& listOf (const juce::Identifier& key)
    {
        if (auto* list = lists.getVarPointer (key))
            return *list->getArray();

        lists.set (key, juce::Array<juce::var>());
        return *lists.getVarPointer (key)->getArray();
    }

    const ImageView& payload;
    int pos;
    std::array<int, 5> fieldValues {};
    juce::NamedValueSet singles, lists;
};
} // namespace

void parseFxChainPayload (const ImageView& payload, int& pos, juce::ValueTree& tree)
{
    tree.setProperty (FxKeys::received, 0, nullptr);

    ChainReader reader (payload, pos);
    reader.readPayload();
    reader.storeIn (tree);
    pos = reader.position();

    tree.setProperty (FxKeys::received, 1, nullptr);
}
