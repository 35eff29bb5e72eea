#pragma once

#include "ByteImage.h"
#include "DeclaredKey.h"
#include "IndexedKeys.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <initializer_list>
#include <vector>

/* A block's bytes described once, as data: one walk parses a block into its trees and one
   emits it back, both driven by the same table of fields.

   A field is 1, 2 or 4 bytes at its place in the block (fields follow each other, so no
   offset is written down). Its bits go into one or more parts, each kept under a key of
   one of the block's trees: the whole field as a plain number, or some of its bits (a flags
   byte, a send level with a switch in its top bit). A part stores an int; a codec turns the
   part's bits into that int and back where a block keeps a value in another form (negated,
   plus one, an inverted bit). */

// Which of a block's trees a part lives in.
enum class TreeRole : juce::uint8
{
    own,       // the block's own tree
    owner,     // the tree of the block that created it (an FX slot's layer, ...)
    program,   // the Program's tree
    firstPage, // for a block whose fields the pages that show them keep: the first page's tree
    secondPage // and the second's
};

struct BlockTrees
{
    juce::ValueTree* own = nullptr;
    juce::ValueTree* owner = nullptr;
    juce::ValueTree* program = nullptr;
    juce::ValueTree* firstPage = nullptr;
    juce::ValueTree* secondPage = nullptr;

    juce::ValueTree* get (TreeRole role) const noexcept;
};

// Turns a part's bits (as read, not sign-extended) into the int kept, and the int back
// into bits (cut to the part's width by the walk).
struct ValueCodec
{
    int (*decode) (juce::uint32 bits);
    juce::uint32 (*encode) (int stored);
};

// Codecs more than one block uses.
namespace Codecs
{
// A one-bit flag kept as 1 when the bit is clear.
extern const ValueCodec invertedBit;

// A one-bit flag set by any stored value but 0.
extern const ValueCodec nonZeroBit;
} // namespace Codecs

/** One part of a field: some of its bits, kept under one key. */
struct FieldPart
{
    juce::Identifier key;
    TreeRole tree = TreeRole::own;
    int shift = 0;
    int numBits = 8;
    bool isSigned = false;
    const ValueCodec* codec = nullptr; // null: the bits as a number, signed or not
    bool emitted = true;               // false: read into the tree but never written back
    bool storedLast = false;           // stored after every other field of the block
    bool parsed = true;                // false: written from the tree but never read into it
    bool storedAfterZero = false;      // set to 0 first, so that every value but 0 notifies

    // A part kept relative to another key: offsetFactor times that key's value (read when the
    // part is stored or written) is added to the bits read and taken off before writing.
    juce::Identifier offsetKey;
    TreeRole offsetTree = TreeRole::own;
    int offsetFactor = 0;

    // A part whose codec applies only while another key's value is not 0 (read when the part
    // is stored or written); else its bits are the plain number. Invalid: the codec always applies.
    juce::Identifier codecSwitchKey;
    TreeRole codecSwitchTree = TreeRole::own;

    // Where the part's bits as read are kept (in the own tree), for a value that more than
    // one bit pattern reads as; invalid: nothing is kept.
    juce::Identifier keptBitsKey;

    // The field's bits that are the part's.
    juce::uint32 mask() const noexcept { return (numBits >= 32 ? 0xFFFFFFFFu : (1u << numBits) - 1u) << shift; }
};

struct Field
{
    int numBytes = 1;
    std::vector<FieldPart> parts; // none: bytes read past and written back as 0

    // The part that writes the key; null where none does.
    const FieldPart* partOf (const juce::Identifier& key) const
    {
        for (const auto& part : parts)
            if (part.emitted && part.key == key)
                return &part;

        return nullptr;
    }

    // The part that keeps the whole field as it was read, never writing it back; null: none.
    const FieldPart* keptPart() const
    {
        for (const auto& part : parts)
            if (! part.emitted && part.parsed && part.shift == 0 && part.numBits == numBytes * 8)
                return &part;

        return nullptr;
    }
};

enum class FieldType : juce::uint8
{
    u8,
    s8,
    u16,
    s16,
    u32,
    s32
};

// How many bytes a field of the type takes.
int byteCountOf (FieldType type);

// The value of a field of the type at image[pos], as a plain field of that type stores it
// (a u32 of 2^31 or more becomes negative). Bytes beyond the image read as 0.
int readFieldValue (const ImageView& image, int pos, FieldType type);

/** The builders a layout table is written with; each key is a declared constant. */
namespace Fields
{
// A whole field under one key.
Field plain (FieldType type, const DeclaredKey& key, TreeRole tree = TreeRole::own, const ValueCodec* codec = nullptr);

// A field whose bits go into the given parts (each part says its key, tree, shift and width).
Field split (FieldType type, std::initializer_list<FieldPart> parts);

// All the bits of a field of that type as one part of a split field.
FieldPart whole (FieldType type, const DeclaredKey& key, TreeRole tree = TreeRole::own, const ValueCodec* codec = nullptr);

// One bit of a split field; flags bytes are written as one split of these.
FieldPart bit (int shift, const DeclaredKey& key, TreeRole tree = TreeRole::own, const ValueCodec* codec = nullptr);

// Some bits of a split field.
FieldPart bits (int shift, int numBits, const DeclaredKey& key, TreeRole tree = TreeRole::own);

// The same part, read into the tree but never written back (its bits are written as 0
// unless another part of the field writes them).
FieldPart notWrittenBack (FieldPart part);

// The same part, written from the tree but never read into it: a value whose bits are read
// elsewhere (a number whose high and low bytes lie apart).
FieldPart writtenOnly (FieldPart part);

// The same part, set to 0 before each value is stored: listeners hear every received value
// but 0 as a change, even one equal to what the tree held.
FieldPart storedAfterZero (FieldPart part);

// The same part, kept as its bits plus factor times the value of another key (a pitch kept
// relative to a shift, a number whose high byte came before).
FieldPart offsetBy (FieldPart part, const DeclaredKey& key, TreeRole tree, int factor);

// The same part, its codec used only while the value of another key is not 0: a value kept
// in one of two forms that a switch elsewhere in the block chooses.
FieldPart codedWhile (FieldPart part, const DeclaredKey& key, TreeRole tree);

// Bytes that are skipped when read and written back as 0.
Field unused (int numBytes);

// The same field, its parts also stored under their keys in another tree after their own;
// only the field's own parts are written back.
Field alsoReadInto (Field field, TreeRole tree);

// The same field, its bits as read kept in the own tree under bitsKey: while a part's
// stored value is still the one those bits read as, they are written back as they came,
// so a value that several bit patterns read as returns as it was received.
Field keepingBits (Field field, const DeclaredKey& bitsKey);
} // namespace Fields

/** A block's fields in image order, with their keys made once.

    Repeated fields ("midi0" to "midi11") are expanded when the layout is built, so walking
    it makes no identifiers.
*/
class BlockLayout
{
public:
    BlockLayout() = default;
    BlockLayout (std::initializer_list<Field> fields);

    // count fields of one type under the keys' stem + index, the index running from firstIndex.
    BlockLayout& repeated (FieldType type, const IndexedKeys& keys, int count, int firstIndex = 0, TreeRole tree = TreeRole::own);
    BlockLayout& add (Field field);
    BlockLayout& add (const BlockLayout& other);

    // The same fields under other keys, each part's key (and the key of its kept bits) given
    // to nameFor, for the copies of a layout that a block repeats: rows, items. A key that a
    // part is offset by stays as it is.
    BlockLayout renamed (const std::function<juce::String (const juce::String& key)>& nameFor) const;

    // Reads the block at image[pos] into the trees and advances pos by size(). Bytes beyond
    // the image read as 0.
    void parse (const ImageView& image, int& pos, const BlockTrees& trees) const;

    // Appends size() bytes from the trees; a missing key counts as 0.
    void emit (std::vector<juce::uint8>& out, const BlockTrees& trees) const;

    int size() const noexcept { return numBytes; }
    const std::vector<Field>& getFields() const noexcept { return fields; }

    // The field that writes the key; null where no field does.
    const Field* fieldOf (const juce::Identifier& key) const
    {
        for (const auto& field : fields)
            if (field.partOf (key) != nullptr)
                return &field;

        return nullptr;
    }

private:
    std::vector<Field> fields;
    int numBytes = 0;
};

// The int a tree keeps for a stored value: controls write the user's edits as double or
// bool, parsers as int; anything missing or not a number is 0.
int storedInt (const juce::var& value);

// A part's value from its bits.
int decodePart (const FieldPart& part, juce::uint32 fieldBits);

/* One field's bits apart from the image, for a live edit that carries a packed byte: what
   emit() writes, said by the same parts. */

// The field's bits as emit() writes them from the trees.
juce::uint32 encodeField (const Field& field, const BlockTrees& trees);

// The bits the part writes for the value, in place in its field (the codec a switch key turns
// off leaves the plain number).
juce::uint32 encodePart (const FieldPart& part, int value, const BlockTrees& trees);

// The value as the part's codec writes it, before the field cuts it to the part's bits.
juce::uint32 codedValue (const FieldPart& part, int value, const BlockTrees& trees);

/* Text fields: one character per byte (a byte of 0x80 or more is the character of that
   code), shown up to the first zero byte. The bytes themselves are kept beside the text, so
   that what follows a zero comes back as it was read; an edited text is written as its
   characters followed by zeros. */
namespace TextFields
{
// The characters of image[pos] to image[pos + length - 1], up to the first zero.
juce::String read (const ImageView& image, int pos, int length);

// Stores the text under textKey and the bytes under bytesKey.
void parse (const ImageView& image, int pos, int length, juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey);

// Appends length bytes: the kept bytes while the text is the one they show, else the
// text's characters (low 8 bits each) padded with zeros; a missing text gives zeros.
void emit (std::vector<juce::uint8>& out, int length, const juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey);

// The same for a field whose text lies in its first shownLength bytes only (a text that
// ends in a terminator of its own): all length bytes are kept, and an edited text is
// written as at most shownLength characters followed by zeros.
void parse (const ImageView& image, int pos, int length, int shownLength, juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey);
void emit (std::vector<juce::uint8>& out, int length, int shownLength, const juce::ValueTree& tree, const juce::Identifier& textKey, const juce::Identifier& bytesKey);
} // namespace TextFields
