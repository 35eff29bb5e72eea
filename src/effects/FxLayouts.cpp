#include "FxLayouts.h"

#include "FxKeys.h"

namespace FxLayouts
{
namespace
{
    using namespace Fields;

    enum class SlotKind
    {
        programInsert, // slot 0
        layerInsert,   // slot 3: its output switch is the layer's
        aux            // slots 1, 2, 4, 5
    };

    // The chain number is stored after every other field, so that whoever reacts to it (slot 3
    // looks at the layer FX mode) sees the rest of the same record.
    Field storedLast (Field field)
    {
        for (auto& part : field.parts)
            part.storedLast = true;

        return field;
    }

    // An aux byte: an insert record splits it into the send level and the pre/post switch in
    // bit 7, an aux record keeps it whole.
    Field auxByte (SlotKind kind, const DeclaredKey& send, const DeclaredKey& prePost)
    {
        if (kind == SlotKind::aux)
            return plain (FieldType::u8, send);

        return split (FieldType::u8, { bits (0, 7, send, TreeRole::owner), bit (7, prePost, TreeRole::owner) });
    }

    BlockLayout makeRecord (SlotKind kind)
    {
        const auto settings = kind == SlotKind::aux ? TreeRole::own : TreeRole::owner;
        const auto output = kind == SlotKind::layerInsert ? TreeRole::owner : TreeRole::own;

        // Bits 3 to 7 of the flags byte are kept in "fxbflags" as read, but written back as 0.
        return {
            plain (FieldType::u8, FxKeys::fxbversmaj),
            plain (FieldType::u8, FxKeys::fxbversmin),
            plain (FieldType::u8, FxKeys::fxbtag),
            split (FieldType::u8,
                   { notWrittenBack (bits (0, 8, FxKeys::fxbflags)),
                     bit (0, FxKeys::fxboutput, output),
                     bit (1, FxKeys::fxbtypeaux1, settings),
                     bit (2, FxKeys::fxbtypeaux2, settings) }),
            storedLast (plain (FieldType::s16, FxKeys::fxbchainid)),
            auxByte (kind, FxKeys::fxbaux1send, FxKeys::prepost1),
            auxByte (kind, FxKeys::fxbaux2send, FxKeys::prepost2),
            plain (FieldType::u8, FxKeys::lyrfxmode, settings),
            plain (FieldType::u8, FxKeys::otherlyrix, settings),
            plain (FieldType::u8, FxKeys::mod1, settings),
            plain (FieldType::u8, FxKeys::mod2, settings),
        };
    }
} // namespace

bool isInsertSlot (int slot) noexcept
{
    return slot == 0 || slot == 3;
}

const BlockLayout& recordFor (int slot)
{
    static const BlockLayout programInsert = makeRecord (SlotKind::programInsert);
    static const BlockLayout layerInsert = makeRecord (SlotKind::layerInsert);
    static const BlockLayout aux = makeRecord (SlotKind::aux);

    if (slot == 0)
        return programInsert;

    return slot == 3 ? layerInsert : aux;
}
} // namespace FxLayouts
