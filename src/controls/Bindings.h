#pragma once

#include "KDial.h"
#include "KLabeledComboBox.h"
#include "KLabeledDial.h"
#include "KToggleButton.h"
#include "protocol/BlockLayout.h"
#include "protocol/DeclaredKey.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

class KBase;

/* How a block shows its trees and sends its user's edits, as data: one row per key says
   which control shows the key (and how to build it), how the stored value is read, where
   its live edit goes and what it sends, and what more the block does. One runner,
   BindingTable::handle, serves every row of every block. */

// Everything of a live-edit address but the parameter, which each key gives.
struct LiveEditAddress
{
    juce::uint8 level = 0;
    int layer = 0;
    juce::uint8 block = 0;
    int instance = 0;
};

// How a stored value is taken before it is shown and sent.
enum class ReadAs : juce::uint8
{
    int16,  // the low 16 bits, signed
    int8,   // the low 8 bits, signed
    uint8,  // the low 8 bits
    uint16, // the low 16 bits
    whole   // the int as stored
};

int readStoredValue (const juce::var& stored, ReadAs read);

/* What a row sends for the value it read. The rules that pack a field ask the layout the row
   names (or its block's) and the block's trees, so that a live edit carries a packed byte
   exactly as the image writes it. */
enum class SendAs : juce::uint8
{
    value,      // the value read
    plusOne,    // one up, as a 16-bit number
    minusOne,   // one down, as a 16-bit number
    signed16,   // the low 16 bits as a signed number
    signedByte, // the low 8 bits as a signed byte
    onOff,      // 127 for any value but 0, else 0
    noneAsZero, // -1, "none", as 0
    zeroLast,   // 0 as 2, any other value one down
    listed,     // the entry of the row's list at the value; past its end the last entry
    placeIn,    // the value's place in the row's list, from 0; 0 for a value it does not hold
    coded,      // what the codec of the key's part writes, before the field cuts it to its bits
    bits,       // the key's bits in place in its field
    field,      // the whole field that writes the key, from the trees
    keptField,  // the field as it was read and kept, less the bits only the image carries
    own         // the row's own rule, which its block gives
};

// The control that shows one key, or none.
using BoundControl = std::variant<std::monostate, KLabeledDial*, KDial*, KLabeledComboBox*, KToggleButton*>;

// Shows a value on the control without writing or notifying anything.
void showOnControl (const BoundControl& control, int value);

/** One key of a block as data: the control that shows it, how its stored value is read,
    where its live edit goes and what it sends, and what more its block does with it. */
struct Binding
{
    enum class Kind : juce::uint8
    {
        knob,           // a labelled rotary dial
        slider,         // a labelled vertical slider
        hslider,        // a labelled horizontal slider
        combo,          // a labelled combo box
        toggle,         // a toggle button; the caption is its text
        invertedSlider, // a bare vertical slider whose top is its least value
        none            // nothing is built: a control built elsewhere shows the key, or none does
    };

    using Action = std::function<void (KBase& block, int value)>;
    using Rule = std::function<int (const KBase& block, int value)>;

    // The control built from the row.
    Kind kind = Kind::knob;
    DeclaredKey key;
    const char* caption = "";
    int minimum = 0;
    int maximum = 127;
    const std::vector<juce::String>* table = nullptr; // dials: the value table; combos: the items
    const std::vector<int>* ids = nullptr;            // combos: the values of the items
    const char* unit = "";
    int threshold = 0;
    int parameter = -1; // the live edit's parameter; -1 sends none
    ReadAs read = ReadAs::int16;
    float scale = 0.0f; // knobs: not 0 shows the value times the scale, with the decimals
    int decimals = 0;
    int valueOffset = 0;           // dials: what the value shown is offset by
    TreeRole tree = TreeRole::own; // the block's tree the control writes
    DeclaredKey shownBy {};        // none built: the key of the control built elsewhere that shows it, where not its own

    // The live edit's address where it is not the block's; -1: the block's.
    int level = -1;
    int layer = -1;
    int block = -1;
    int instance = -1;
    int controller = -1; // sent instead as one plain Control Change, whether or not the protocol is ready

    SendAs sent = SendAs::value;
    const BlockLayout* layout = nullptr;             // the layout of the rules that pack a field; null: the block's
    const std::vector<int>* sentList = nullptr;      // the list of the listed and placeIn rules
    Rule ownRule {};                                 // the own rule
    bool keepsBits = false;                          // the key's bits follow it into its field's kept bits
    const std::vector<Binding>* sentAfter = nullptr; // live edits that go out after this one's: the values it is taken with
    Action action {};                                // more to do after showing, with the value read

    BoundControl control {}; // the control found or built when the row is bound

    // The same row, read another way, sent at an address of its own or by another rule, or
    // doing more.
    Binding readAs (ReadAs reading) const;
    Binding sentAt (LiveEditAddress address, int parameterSent) const;
    Binding sentIn (int blockOfEdit, int parameterSent) const;
    Binding sentAs (SendAs rule, const BlockLayout* layoutOfRule = nullptr) const;
    Binding sentAs (SendAs rule, const std::vector<int>& listOfRule) const;
    Binding sentBy (Rule rule) const;
    Binding withAction (Action more) const;
};

// A member function of the block whose table holds the row, as the row's action or rule.
template <typename Block>
Binding::Action actionOf (void (Block::*function) (int))
{
    return [function] (KBase& block, int value)
    { (static_cast<Block&> (block).*function) (value); };
}

template <typename Block>
Binding::Rule ruleOf (int (Block::*function) (int) const)
{
    return [function] (const KBase& block, int value)
    { return (static_cast<const Block&> (block).*function) (value); };
}

/** What a block's rows act on: the block that runs their actions and rules, the address its
    live edits go to, and the trees and layout the rules that pack a field read. */
struct RowContext
{
    KBase& block;
    LiveEditAddress address;
    BlockTrees trees;
    const BlockLayout* layout = nullptr;
};

/** A block's binding rows, found by key. */
class BindingTable
{
public:
    // Binds the row's key, shown on the control given; returns the row kept.
    Binding& bind (Binding row, BoundControl shown = {});

    const Binding* find (const juce::Identifier& key) const;

    // A row to add to after its control was built.
    Binding* find (const juce::Identifier& key);

    /** For a bound key: shows the tree's value on its control, runs its action and sends its
        live edit (sendParameterChange drops it while the protocol is not ready), then the
        live edits that go with it. Returns false for a key that is not bound. */
    bool handle (const juce::ValueTree& tree, const juce::Identifier& key, const RowContext& context) const;

    /** For a bound key: shows the tree's value on its control and runs its action, sending
        nothing. Returns false for a key that is not bound. */
    bool show (const juce::ValueTree& tree, const juce::Identifier& key, const RowContext& context) const;

    // Sends the row's live edit of a value read: its rule's value at its address.
    static void send (const Binding& row, int value, const RowContext& context);

    // What the row sends for the value read (SentValues.cpp).
    static int sentValue (const Binding& row, int value, const RowContext& context);

private:
    // The key's bits, as its part writes them, replace those it had in its field's kept bits.
    static void keepBits (const Binding& row, int value, const RowContext& context);

    struct IdentifierHash
    {
        std::size_t operator() (const juce::Identifier& id) const noexcept
        {
            return std::hash<const void*>() (id.getCharPointer().getAddress());
        }
    };

    std::unordered_map<juce::Identifier, Binding, IdentifierHash> rows;
};

/** The controls a block builds from its rows, owned, with their bindings. */
class BoundControls
{
public:
    /** Builds the row's control bound to the tree, adds it to the parent as a visible child
        and binds its key. */
    juce::Component& add (const Binding& row, juce::ValueTree* tree, juce::Component& parent);

    /** Builds the row's control bound to the tree and binds its key, on no parent: for a
        block whose controls its host places on pages. */
    juce::Component& build (const Binding& row, juce::ValueTree* tree);

    // Every row, in order.
    void addAll (const std::vector<Binding>& rowsToAdd, juce::ValueTree* tree, juce::Component& parent);

    // Takes a control built elsewhere for the row; it is owned and bound like the others.
    juce::Component& adopt (std::unique_ptr<juce::Component> control, BoundControl shown, Binding row);

    juce::Component* get (const juce::Identifier& key) const;
    KLabeledDial* dial (const juce::Identifier& key) const;
    KLabeledComboBox* combo (const juce::Identifier& key) const;
    KToggleButton* toggle (const juce::Identifier& key) const;

    BindingTable& getBindings() noexcept { return bindings; }
    const BindingTable& getBindings() const noexcept { return bindings; }

    const std::vector<std::unique_ptr<juce::Component>>& getControls() const noexcept { return controls; }

private:
    std::vector<std::unique_ptr<juce::Component>> controls;
    BindingTable bindings;
};

// The control a bound control variant holds, as a component; null: none.
juce::Component* componentOf (const BoundControl& control);
