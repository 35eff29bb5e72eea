#pragma once

#include "controls/Bindings.h"
#include "controls/KTabPage.h"
#include "controls/LabelLine.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

/** The sets of controls on the "Program" page that are shown and hidden together. */
enum class PageGroup : juce::uint8
{
    always,      // shown from the start, whatever the Program
    monoSwitch,  // "Monophonic": not in an organ Program
    mono,        // what a monophonic Program offers
    portamento,  // what a monophonic Program with portamento offers
    pads,        // the pads' title and control, in Programs of the new format
    padsChannel, // shown while the pads play notes
    padsProgram, // shown while the pads play notes on a channel of their own
    common2,     // the maps of Programs of the new format
    kb3,         // the organ's settings
    layers       // "Edit Layers" and its buttons
};

/** The "Program" page: the program-wide settings, the pads, the maps, the organ's settings and
    the buttons that open the layer windows, all bound to the Program's tree.

    The page builds and places what its rows give and shows or hides their groups; its table
    of bindings is the Program's, whose listener runs it: it shows the tree's values, does
    what more a key calls for and sends the user's edits.
*/
class ProgramPage : public KTabPage
{
public:
    /** One piece of the page, in the order they are built and stacked. */
    struct Row
    {
        enum class Piece : juce::uint8
        {
            title,     // a title line with the binding's caption
            control,   // the binding's control, bound to the Program's tree
            nameLabel, // the name of the object the binding's key numbers
            button,    // a text button with the binding's caption
            key        // a key of the Program's tree that no control here shows
        };

        Piece piece;
        Binding binding;
        PageGroup group = PageGroup::always;
    };

    /** The header labels are the Program's own (its object's number and name); the page shows
        them above its controls. */
    ProgramPage (juce::ValueTree* programTree, std::array<juce::Label*, 4> objectHeaderLabels, const std::vector<Row>& rows);
    ~ProgramPage() override;

    static constexpr int numLayerButtons = 32;

    void setGroupVisible (PageGroup group, bool shouldBeVisible);

    // The controls bound to the Program's tree, by key.
    BoundControls& getControls() noexcept { return controls; }
    const BoundControls& getControls() const noexcept { return controls; }

    // The label that shows the name of the object the key's number names ("songid",
    // "intonationmap", "tuningmap").
    juce::Label& getNameLabel (const juce::Identifier& numberKey) const;

    LabelLine& getTitle (const juce::String& caption) const;
    juce::TextButton& getButton (const juce::String& caption) const;
    juce::TextButton& getLayerButton (int index) noexcept { return *layerButtons[static_cast<std::size_t> (index)]; }

    juce::Label& getLayerCountLabel() noexcept { return layerCount; }
    juce::Label& getVersionLabel() noexcept { return version; }

    // Title lines reach the editor's right edge.
    void setTitleWidth (int width);

    /** @internal */
    void resized() override;

private:
    void addRow (const Row& row, juce::ValueTree* programTree);
    void addToGroup (PageGroup group, juce::Component& component);
    juce::Component& control (const juce::Identifier& key) const;

    void layOutHeader();
    void layOutCommon();
    void layOutProg();
    void layOutPadsAndMaps();
    void layOutLayerButtons();
    void placeTitle (const juce::String& caption, int y);

    std::array<juce::Label*, 4> headerLabels;
    juce::Label layersCaption, layerCount, versionCaption, version;

    BoundControls controls;
    std::map<juce::String, std::unique_ptr<LabelLine>> titles;
    std::map<juce::String, std::unique_ptr<juce::Label>> nameLabels;
    std::map<juce::String, std::unique_ptr<juce::TextButton>> buttons;
    std::array<std::unique_ptr<juce::TextButton>, numLayerButtons> layerButtons;
    std::vector<std::pair<PageGroup, juce::Component*>> groupMembers;
    int titleWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramPage)
};
