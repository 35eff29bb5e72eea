#pragma once

#include "KDial.h"
#include "KLabeledComboBox.h"
#include "KLabeledDial.h"
#include "KToggleButton.h"
#include "protocol/DeclaredKey.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <variant>
#include <vector>

/* How a block shows its tree and sends its user's edits, as data: a binding row per key
   says which control shows the key, how the stored value is read, and which parameter of
   the block's live-edit address carries it. One listener serves every row. */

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
    int16, // the low 16 bits, signed
    int8,  // the low 8 bits, signed
    uint8, // the low 8 bits
    whole  // the int as stored
};

int readStoredValue (const juce::var& stored, ReadAs read);

// The control that shows one key, or none.
using BoundControl = std::variant<std::monostate, KLabeledDial*, KDial*, KLabeledComboBox*, KToggleButton*>;

// Shows a value on the control without writing or notifying anything.
void showOnControl (const BoundControl& control, int value);

struct Binding
{
    juce::Identifier key;
    BoundControl control;
    int parameter = -1; // the live edit's parameter; -1 sends none
    ReadAs read = ReadAs::int16;
    int block = -1;                     // the live edit's block where it is not the address's; -1: the address's
    int instance = -1;                  // the live edit's instance where it is not the address's; -1: the address's
    std::function<int (int)> sentValue; // what is sent for the value read; null: the value
    std::function<void (int)> action;   // more to do after showing, with the value read
};

/** A block's binding rows, found by key. */
class BindingTable
{
public:
    Binding& bind (const juce::Identifier& key, BoundControl control = {}, int parameter = -1, ReadAs read = ReadAs::int16);

    const Binding* find (const juce::Identifier& key) const;

    // A row to add a sent-value rule or an action to after its control was built.
    Binding* find (const juce::Identifier& key);

    /** For a bound key: shows the tree's value on its control, runs its action and sends
        its live edit at the address (sendParameterChange drops it while the protocol is
        not ready). Returns false for a key that is not bound. */
    bool handle (const juce::ValueTree& tree, const juce::Identifier& key, const LiveEditAddress& address) const;

    /** For a bound key: shows the tree's value on its control and runs its action, sending
        nothing. Returns false for a key that is not bound. */
    bool show (const juce::ValueTree& tree, const juce::Identifier& key) const;

    // Shows every bound key's value from the tree, sending nothing.
    void showAll (const juce::ValueTree& tree) const;

private:
    struct IdentifierHash
    {
        std::size_t operator() (const juce::Identifier& id) const noexcept
        {
            return std::hash<const void*>() (id.getCharPointer().getAddress());
        }
    };

    std::unordered_map<juce::Identifier, Binding, IdentifierHash> rows;
};

/** One control of a block as data: what it is, its key and caption, its range or items and
    how its live edit goes. */
struct ControlRow
{
    enum class Kind : juce::uint8
    {
        knob,    // a labelled rotary dial
        slider,  // a labelled vertical slider
        hslider, // a labelled horizontal slider
        combo,   // a labelled combo box
        toggle   // a toggle button; the caption is its text
    };

    Kind kind = Kind::knob;
    DeclaredKey key;
    const char* caption = "";
    int minimum = 0;
    int maximum = 127;
    const std::vector<juce::String>* table = nullptr; // dials: the value table; combos: the items
    const std::vector<int>* ids = nullptr;            // combos: the values of the items
    const char* unit = "";
    int threshold = 0;
    int parameter = -1;
    ReadAs read = ReadAs::int16;
    float scale = 0.0f; // knobs: not 0 shows the value times the scale, with the decimals
    int decimals = 0;
};

/** The controls a block builds from its rows, owned, with their bindings. */
class BoundControls
{
public:
    /** Builds the row's control bound to the tree, adds it to the parent as a visible child
        and binds its key. */
    juce::Component& add (const ControlRow& row, juce::ValueTree* tree, juce::Component& parent);

    /** Builds the row's control bound to the tree and binds its key, on no parent: for a
        block whose controls its host places on pages. */
    juce::Component& build (const ControlRow& row, juce::ValueTree* tree);

    // Every row, in order.
    void addAll (const std::vector<ControlRow>& rowsToAdd, juce::ValueTree* tree, juce::Component& parent);

    // Takes a control built elsewhere; it is owned and bound like the others.
    juce::Component& adopt (std::unique_ptr<juce::Component> control, const juce::Identifier& key, BoundControl bound, int parameter = -1, ReadAs read = ReadAs::int16);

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
