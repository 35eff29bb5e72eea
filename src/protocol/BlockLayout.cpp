#include "BlockLayout.h"

#include <cmath>

juce::ValueTree* BlockTrees::get (TreeRole role) const noexcept
{
    switch (role)
    {
        case TreeRole::own:
            return own;
        case TreeRole::owner:
            return owner;
        case TreeRole::program:
            return program;
        case TreeRole::firstPage:
            return firstPage;
        case TreeRole::secondPage:
            return secondPage;
    }

    return nullptr;
}

namespace Codecs
{
const ValueCodec invertedBit {
    [] (juce::uint32 bits)
    { return (bits & 1u) == 0 ? 1 : 0; },
    [] (int stored)
    { return stored == 0 ? 1u : 0u; }
};

const ValueCodec nonZeroBit {
    [] (juce::uint32 bits)
    { return static_cast<int> (bits & 1u); },
    [] (int stored)
    { return stored != 0 ? 1u : 0u; }
};
} // namespace Codecs

namespace
{
int byteCount (FieldType type)
{
    switch (type)
    {
        case FieldType::u8:
        case FieldType::s8:
            return 1;
        case FieldType::u16:
        case FieldType::s16:
            return 2;
        case FieldType::u32:
        case FieldType::s32:
            return 4;
    }

    return 1;
}

bool isSignedType (FieldType type)
{
    return type == FieldType::s8 || type == FieldType::s16 || type == FieldType::s32;
}

juce::uint32 maskOf (int numBits)
{
    return numBits >= 32 ? 0xFFFFFFFFu : ((1u << numBits) - 1u);
}

juce::uint32 readField (const ImageView& image, int pos, int numBytes)
{
    switch (numBytes)
    {
        case 1:
            return readUInt8 (image, pos);
        case 2:
            return readInt16 (image, pos);
        default:
            return readInt32 (image, pos);
    }
}

void pushField (std::vector<juce::uint8>& out, int numBytes, juce::uint32 bits)
{
    for (int shift = (numBytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back (static_cast<juce::uint8> (bits >> shift));
}

juce::ValueTree* validTree (const BlockTrees& trees, TreeRole role)
{
    auto* tree = trees.get (role);
    return tree != nullptr && tree->isValid() ? tree : nullptr;
}

juce::ValueTree* treeFor (const BlockTrees& trees, const FieldPart& part)
{
    return validTree (trees, part.tree);
}

// What a part kept relative to another key adds to its bits; computed wide, so no value
// of the other key can overflow it.
juce::int64 offsetOf (const FieldPart& part, const BlockTrees& trees)
{
    if (part.offsetFactor == 0)
        return 0;

    const auto* tree = validTree (trees, part.offsetTree);
    const auto other = tree != nullptr ? storedInt (tree->getProperty (part.offsetKey)) : 0;
    return static_cast<juce::int64> (part.offsetFactor) * other;
}

// The codec a part's value goes through now; null: its bits as a plain number.
const ValueCodec* codecOf (const FieldPart& part, const BlockTrees& trees)
{
    if (part.codec == nullptr || part.codecSwitchKey.isNull())
        return part.codec;

    const auto* tree = validTree (trees, part.codecSwitchTree);
    const auto switchedOn = tree != nullptr && storedInt (tree->getProperty (part.codecSwitchKey)) != 0;
    return switchedOn ? part.codec : nullptr;
}

juce::uint32 encodeValue (const FieldPart& part, const ValueCodec* codec, int value)
{
    const auto bits = codec != nullptr ? codec->encode (value) : static_cast<juce::uint32> (value);
    return (bits & maskOf (part.numBits)) << part.shift;
}

int decodeBits (const FieldPart& part, const ValueCodec* codec, juce::uint32 fieldBits)
{
    const auto mask = maskOf (part.numBits);
    const auto bits = (fieldBits >> part.shift) & mask;

    if (codec != nullptr)
        return codec->decode (bits);

    if (part.isSigned && part.numBits < 32 && (bits & (1u << (part.numBits - 1))) != 0)
        return static_cast<int> (static_cast<juce::int64> (bits) - (static_cast<juce::int64> (1) << part.numBits));

    return static_cast<int> (bits);
}

void storePart (const FieldPart& part, juce::ValueTree& tree, juce::uint32 fieldBits, const BlockTrees& trees)
{
    const auto decoded = decodeBits (part, codecOf (part, trees), fieldBits);
    const auto value = static_cast<int> (static_cast<juce::uint32> (decoded + offsetOf (part, trees)));

    if (part.storedAfterZero)
        tree.setProperty (part.key, 0, nullptr);

    tree.setProperty (part.key, value, nullptr);
}
} // namespace

int byteCountOf (FieldType type)
{
    return byteCount (type);
}

int readFieldValue (const ImageView& image, int pos, FieldType type)
{
    FieldPart whole;
    whole.numBits = byteCount (type) * 8;
    whole.isSigned = isSignedType (type);
    return decodePart (whole, readField (image, pos, byteCount (type)));
}

namespace Fields
{
Field plain (FieldType type, const DeclaredKey& key, TreeRole tree, const ValueCodec* codec)
{
    return { byteCount (type), { whole (type, key, tree, codec) } };
}

FieldPart whole (FieldType type, const DeclaredKey& key, TreeRole tree, const ValueCodec* codec)
{
    FieldPart part;
    part.key = key.get();
    part.tree = tree;
    part.numBits = byteCount (type) * 8;
    part.isSigned = isSignedType (type);
    part.codec = codec;
    return part;
}

Field split (FieldType type, std::initializer_list<FieldPart> parts)
{
    return { byteCount (type), parts };
}

FieldPart bit (int shift, const DeclaredKey& key, TreeRole tree, const ValueCodec* codec)
{
    FieldPart part;
    part.key = key.get();
    part.tree = tree;
    part.shift = shift;
    part.numBits = 1;
    part.codec = codec;
    return part;
}

FieldPart bits (int shift, int numBits, const DeclaredKey& key, TreeRole tree)
{
    FieldPart part;
    part.key = key.get();
    part.tree = tree;
    part.shift = shift;
    part.numBits = numBits;
    return part;
}

FieldPart notWrittenBack (FieldPart part)
{
    part.emitted = false;
    return part;
}

FieldPart writtenOnly (FieldPart part)
{
    part.parsed = false;
    return part;
}

FieldPart storedAfterZero (FieldPart part)
{
    part.storedAfterZero = true;
    return part;
}

FieldPart offsetBy (FieldPart part, const DeclaredKey& key, TreeRole tree, int factor)
{
    part.offsetKey = key.get();
    part.offsetTree = tree;
    part.offsetFactor = factor;
    return part;
}

FieldPart codedWhile (FieldPart part, const DeclaredKey& key, TreeRole tree)
{
    part.codecSwitchKey = key.get();
    part.codecSwitchTree = tree;
    return part;
}

Field unused (int numBytes)
{
    return { numBytes, {} };
}

Field alsoReadInto (Field field, TreeRole tree)
{
    const auto ownParts = field.parts;

    for (auto part : ownParts)
    {
        part.tree = tree;
        field.parts.push_back (notWrittenBack (part));
    }

    return field;
}

Field keepingBits (Field field, const DeclaredKey& bitsKey)
{
    for (auto& part : field.parts)
        part.keptBitsKey = bitsKey.get();

    return field;
}
} // namespace Fields

BlockLayout::BlockLayout (std::initializer_list<Field> fieldsToUse)
{
    for (const auto& field : fieldsToUse)
        add (field);
}

BlockLayout& BlockLayout::repeated (FieldType type, const IndexedKeys& keys, int count, int firstIndex, TreeRole tree)
{
    for (int i = 0; i < count; ++i)
        add (Fields::plain (type, keys[firstIndex + i], tree));

    return *this;
}

BlockLayout& BlockLayout::add (Field field)
{
    numBytes += field.numBytes;
    fields.push_back (std::move (field));
    return *this;
}

BlockLayout& BlockLayout::add (const BlockLayout& other)
{
    for (const auto& field : other.fields)
        add (field);

    return *this;
}

BlockLayout BlockLayout::renamed (const std::function<juce::String (const juce::String& key)>& nameFor) const
{
    BlockLayout copy;

    for (auto field : fields)
    {
        for (auto& part : field.parts)
        {
            part.key = nameFor (part.key.toString());

            if (part.keptBitsKey.isValid())
                part.keptBitsKey = nameFor (part.keptBitsKey.toString());
        }

        copy.add (std::move (field));
    }

    return copy;
}

int storedInt (const juce::var& value)
{
    if (value.isInt() || value.isBool())
        return static_cast<int> (value);

    if (value.isInt64())
        return static_cast<int> (static_cast<juce::uint32> (static_cast<juce::int64> (value)));

    if (value.isDouble())
    {
        const auto d = static_cast<double> (value);
        return std::isfinite (d) ? static_cast<int> (juce::jlimit (-2147483648.0, 2147483647.0, std::round (d))) : 0;
    }

    return 0;
}

int decodePart (const FieldPart& part, juce::uint32 fieldBits)
{
    return decodeBits (part, part.codec, fieldBits);
}

namespace
{
// The part's bits as they were read, while its stored value is still the one they read as.
bool keptBitsStillShown (const FieldPart& part, const ValueCodec* codec, const BlockTrees& trees, int value, juce::uint32& bits)
{
    if (! part.keptBitsKey.isValid() || trees.own == nullptr || ! trees.own->hasProperty (part.keptBitsKey))
        return false;

    const auto kept = static_cast<juce::uint32> (storedInt (trees.own->getProperty (part.keptBitsKey))) & maskOf (part.numBits);

    if (decodeBits (part, codec, kept << part.shift) != value)
        return false;

    bits = kept << part.shift;
    return true;
}
} // namespace

juce::uint32 encodeField (const Field& field, const BlockTrees& trees)
{
    juce::uint32 fieldBits = 0;

    for (const auto& part : field.parts)
    {
        if (! part.emitted)
            continue;

        const auto* tree = treeFor (trees, part);
        const auto stored = tree != nullptr ? storedInt (tree->getProperty (part.key)) : 0;
        const auto value = static_cast<int> (static_cast<juce::uint32> (stored - offsetOf (part, trees)));
        const auto* codec = codecOf (part, trees);
        juce::uint32 bits = 0;
        fieldBits |= keptBitsStillShown (part, codec, trees, value, bits) ? bits : encodeValue (part, codec, value);
    }

    return fieldBits;
}

juce::uint32 encodePart (const FieldPart& part, int value, const BlockTrees& trees)
{
    return encodeValue (part, codecOf (part, trees), value);
}

juce::uint32 codedValue (const FieldPart& part, int value, const BlockTrees& trees)
{
    const auto* codec = codecOf (part, trees);
    return codec != nullptr ? codec->encode (value) : static_cast<juce::uint32> (value);
}

void BlockLayout::parse (const ImageView& image, int& pos, const BlockTrees& trees) const
{
    struct Deferred
    {
        juce::ValueTree* tree;
        const FieldPart* part;
        juce::uint32 fieldBits;
    };

    std::vector<Deferred> deferred;
    auto at = pos;

    for (const auto& field : fields)
    {
        const auto fieldBits = readField (image, at, field.numBytes);

        for (const auto& part : field.parts)
        {
            auto* tree = treeFor (trees, part);

            if (tree == nullptr || ! part.parsed)
                continue;

            if (part.keptBitsKey.isValid() && trees.own != nullptr)
                trees.own->setProperty (part.keptBitsKey, static_cast<int> ((fieldBits >> part.shift) & maskOf (part.numBits)), nullptr);

            if (part.storedLast)
                deferred.push_back ({ tree, &part, fieldBits });
            else
                storePart (part, *tree, fieldBits, trees);
        }

        at += field.numBytes;
    }

    for (const auto& d : deferred)
        storePart (*d.part, *d.tree, d.fieldBits, trees);

    pos = at;
}

void BlockLayout::emit (std::vector<juce::uint8>& out, const BlockTrees& trees) const
{
    for (const auto& field : fields)
        pushField (out, field.numBytes, encodeField (field, trees));
}

namespace TextFields
{
juce::String read (const ImageView& image, int pos, int length)
{
    // Made at once from all its characters: a text grown by the character is copied whole
    // at every step, which a field of thousands of bytes makes slow.
    std::vector<juce::juce_wchar> characters;

    for (int i = 0; i < length; ++i)
    {
        const auto byte = image.byteAt (pos + i);

        if (byte == 0)
            break;

        characters.push_back (static_cast<juce::juce_wchar> (byte));
    }

    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

void parse (const ImageView& image, int pos, int length, juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey)
{
    parse (image, pos, length, length, tree, textKey, bytesKey);
}

void emit (std::vector<juce::uint8>& out, int length, const juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey)
{
    emit (out, length, length, tree, textKey, bytesKey);
}

void parse (const ImageView& image, int pos, int length, int shownLength, juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey)
{
    juce::MemoryBlock bytes;

    for (int i = 0; i < length; ++i)
    {
        const auto byte = image.byteAt (pos + i);
        bytes.append (&byte, 1);
    }

    // A field of no bytes keeps none: the tree compares an empty block with the one before
    // through a null pointer.
    if (bytes.isEmpty())
        tree.removeProperty (bytesKey, nullptr);
    else
        tree.setProperty (bytesKey, bytes, nullptr);

    tree.setProperty (textKey, read (image, pos, juce::jmin (length, shownLength)), nullptr);
}

void emit (std::vector<juce::uint8>& out, int length, int shownLength, const juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey)
{
    const auto text = tree[textKey].toString();

    if (const auto* kept = tree[bytesKey].getBinaryData())
    {
        const auto* data = static_cast<const juce::uint8*> (kept->getData());
        const ImageView keptBytes (data, kept->getSize());

        if (read (keptBytes, 0, juce::jmin (shownLength, static_cast<int> (kept->getSize()))) == text)
        {
            for (int i = 0; i < length; ++i)
                out.push_back (keptBytes.byteAt (i));

            return;
        }
    }

    // Walked from its start once: a text finds a character by its index from its start.
    const auto numShown = juce::jmin (shownLength, text.length());
    auto character = text.getCharPointer();

    for (int i = 0; i < length; ++i)
        out.push_back (i < numShown ? static_cast<juce::uint8> (character.getAndAdvance()) : juce::uint8 (0));
}
} // namespace TextFields
