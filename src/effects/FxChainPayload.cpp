#include "FxChainPayload.h"

#include "FxKeys.h"
#include "protocol/BlockLayout.h"
#include "diagnostics/Diagnostics.h"

#include <array>
#include <initializer_list>

namespace
{
/* The payload, big-endian:

   header             versmaj u8, versmin u8
   algorithm list     entries of algid s16, npau s16, up to an entry of four zero bytes,
                      which is followed by 48 bytes not read
   FX mod records     15 records (minor version below 10) or 30, 10 bytes each, not read
   blocks             numblocks s16; per block j: presetid s16, tagmaj u8, tagmin u8,
                      algoid s16, nvals s16, then nvals values s16 under "values" + (k + j * nvals)
   parameters         pversmaj u8, pversmin u8, numparams s16; per parameter j: paramid s32,
                      paramval s16, paramnamelen s16, then that many bytes of name
*/
struct ChainField
{
    const char* key; // a stem when the group is indexed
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
const ChainGroup blockValue { { FxChainKeys::values, FieldType::s16 } };
const ChainGroup parameterListHeader { { FxChainKeys::pversmaj, FieldType::u8 },
                                       { FxChainKeys::pversmin, FieldType::u8 },
                                       { FxChainKeys::numparams, FieldType::s16 } };
const ChainGroup parameterHeader { { FxChainKeys::paramid, FieldType::s32 },
                                   { FxChainKeys::paramval, FieldType::s16 },
                                   { FxChainKeys::paramnamelen, FieldType::s16 } };

constexpr int algorithmListEndSize = 4 + 48;
constexpr int fxModRecordSize = 10;
constexpr int longestName = 127;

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
    ChainReader (const ImageView& payloadToRead, int start, juce::ValueTree& treeToWrite)
        : payload (payloadToRead), pos (start), tree (treeToWrite)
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

        store (FxChainKeys::fxmods, numFxMods);
        pos += numFxMods * fxModRecordSize;

        if (readBlocks())
            readParameters();
    }

    int position() const noexcept { return pos; }

private:
    bool readAlgorithmList()
    {
        int count = 0;

        while (payload.covers (pos, 4) && readInt32 (payload, pos) != 0)
            read (algorithmEntry, count++);

        store (FxChainKeys::numalgos, count);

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
            if (! read (blockHeader, j))
                return cutShort (FxChainKeys::numblocks, j);

            const auto numValues = fieldValues[4];

            for (int k = 0; k < numValues; ++k)
            {
                if (! read (blockValue, k + j * numValues))
                {
                    cutShort (FxChainKeys::indexed (FxChainKeys::nvals, j), k);
                    return cutShort (FxChainKeys::numblocks, j + 1);
                }
            }
        }

        return true;
    }

    void readParameters()
    {
        if (! read (parameterListHeader))
            return;

        const auto numParams = fieldValues[2];

        for (int j = 0; j < numParams; ++j)
        {
            if (! read (parameterHeader, j))
            {
                cutShort (FxChainKeys::numparams, j);
                return;
            }

            const auto nameLength = fieldValues[2];
            writeDiagnostic ("FxChainData::parseMyObject namelen " + juce::String (nameLength));

            // A name ends at its first zero byte, or at the payload's end, which reads as zero.
            store (FxChainKeys::indexed (FxChainKeys::paramname, j), TextFields::read (payload, pos, juce::jmin (nameLength, longestName)));

            if (nameLength > 0)
                pos += nameLength;
        }
    }

    // Reads a group's fields into fieldValues[] and stores them under their keys (stem + index
    // when index is not negative); reads and stores nothing unless all of them are there.
    bool read (const ChainGroup& group, int index = -1)
    {
        if (! payload.covers (pos, widthOf (group)))
            return false;

        std::size_t i = 0;

        for (const auto& field : group)
        {
            const auto value = readField (field.type);
            fieldValues[i++] = value;
            store (index < 0 ? juce::Identifier (field.key) : FxChainKeys::indexed (field.key, index), value);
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
        store (countKey, entriesRead);
        return false;
    }

    void store (const juce::Identifier& key, const juce::var& value)
    {
        tree.setProperty (key, value, nullptr);
    }

    const ImageView& payload;
    int pos;
    juce::ValueTree& tree;
    std::array<int, 5> fieldValues {};
};
} // namespace

void parseFxChainPayload (const ImageView& payload, int& pos, juce::ValueTree& tree)
{
    tree.setProperty (FxKeys::received, 0, nullptr);

    ChainReader reader (payload, pos, tree);
    reader.readPayload();
    pos = reader.position();

    tree.setProperty (FxKeys::received, 1, nullptr);
}
