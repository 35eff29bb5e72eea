#pragma once

#include "controls/TableBlock.h"

#include <array>
#include <unordered_map>

/** The Program's two parameter lists, the parameter-info items (destination, value, name)
    and the VPS items (type, destination, value, MIDI controller), and the content of its
    "Parameters" window: a row per VPS item with its destination's name, a controller combo
    box and a value slider, and above them the Program's description.

    Nothing here is sent live: an edit reaches the instrument when the Program is
    transmitted. Names typed into the window go to the item they show, kept to the room its
    name record has, so the record keeps the length its header gives.
*/
class Parameters : public TableBlock
{
public:
    Parameters();
    ~Parameters() override;

    static constexpr int numRows = 128;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    /** Names the FX destinations of the rows from one received FX chain: source 1 to 32 is
        the FX of layer source - 1, 33 to 35 the program FX slots 0 to 2. The rows that the
        source's chain before it named start again from their prefixes. */
    void updateDestinationNames (const juce::ValueTree& fxTree, int source);

    juce::Label& getDescriptionLabel() noexcept { return descriptionValue; }
    juce::Label& getRowLabel (int row) { return rowLabels[static_cast<std::size_t> (row)]; }
    KLabeledComboBox& getControllerCombo (int row) { return *controllerCombos[static_cast<std::size_t> (row)]; }
    KDial& getValueSlider (int row) { return *valueSliders[static_cast<std::size_t> (row)]; }

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

private:
    void parseVpsList (const ImageView& image, int& pos);

    int numShownRows() const;
    void rebuildRows();
    void showInfoNames (int row, int destination, const std::unordered_map<int, int>& itemFor);

    void applyEditedParamName (int row);
    void applyEditedDescription();
    void storeEditedName (juce::Label& label, int item, int maxCharacters);

    juce::Label descriptionCaption;
    juce::Label descriptionValue;
    std::array<juce::Label, numRows> rowLabels;
    std::array<KLabeledComboBox*, numRows> controllerCombos {};
    std::array<KDial*, numRows> valueSliders {};

    // The parameter-info item whose name a row, and the description, shows; -1 for none.
    std::array<int, numRows> rowItems {};
    int descriptionItem = -1;

    // The FX source whose chain names a row's parameter; -1 for none.
    std::array<int, numRows> rowSources {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Parameters)
};
