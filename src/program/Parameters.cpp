#include "Parameters.h"

#include "ParameterInfoLayouts.h"
#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "controls/QuietValue.h"
#include "effects/FxKeys.h"
#include "layer/ModSourceUpdate.h"
#include "protocol/IndexedKeys.h"
#include "protocol/ListValues.h"

#include <limits>
#include <unordered_map>

namespace
{
// Marks the row of a VPS item that holds the Program's description.
constexpr int descriptionDestination = 128;

constexpr int maxRowNameLength = 16;
constexpr int vpsItemSize = 4;

// The keys of the rows' VPS items: the window shows the first numRows of them.
struct RowKeys
{
    IndexedKeys vtype { ProgramBlockKeys::vtype };
    IndexedKeys vdestination { ProgramBlockKeys::vdestination };
    IndexedKeys vvalue { ProgramBlockKeys::vvalue };
    IndexedKeys vcontrol { ProgramBlockKeys::vcontrol };
};

RowKeys& keys()
{
    static RowKeys rowKeys;
    return rowKeys;
}

using FxChainKeys::numparams, FxChainKeys::paramid, FxChainKeys::paramname;
using ProgramBlockKeys::vpstailbytes;

int intProperty (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return storedInt (tree[key]);
}

juce::String typePrefix (int type)
{
    switch (type)
    {
        case 2:
            return "AUX1:";
        case 3:
            return "AUX2:";
        case 4:
            return "INS:";
        case 5:
            return "LFX:";
        default:
            return {};
    }
}

// The FX whose chain names a row of each type: aux 1 and aux 2 the program slots 1 and 2
// (34, 35), the insert slot 0 (33), and a layer's FX (1 to 32) for type 5.
bool isNamedBy (int type, int source)
{
    switch (type)
    {
        case 2:
            return source == 34;
        case 3:
            return source == 35;
        case 4:
            return source == 33;
        case 5:
            return source < 33;
        default:
            return false;
    }
}

void makeEditable (juce::Label& label, bool editable)
{
    label.setEditable (editable, false, false);
}
} // namespace

Parameters::Parameters()
{
    parametersTree = tree.get();

    makeQuiet (descriptionCaption);
    descriptionCaption.setText ("Description :", juce::dontSendNotification);
    descriptionCaption.setSize (100, 20);
    addAndMakeVisible (descriptionCaption);

    makeQuiet (descriptionValue);
    descriptionValue.setSize (500, 20);
    descriptionValue.onTextChange = [this]
    { applyEditedDescription(); };
    addAndMakeVisible (descriptionValue);

    // A copy of the controller names current now, so a later change of naming leaves the
    // window as it was built.
    const auto controllerNames = midiControllerLabels;

    for (int row = 0; row < numRows; ++row)
    {
        const auto index = static_cast<std::size_t> (row);
        auto& label = rowLabels[index];
        makeQuiet (label);
        makeEditable (label, true);
        label.onTextChange = [this, row]
        { applyEditedParamName (row); };
        addChildComponent (label);

        const auto& controlKey = keys().vcontrol[row];
        auto combo = std::make_unique<KLabeledComboBox> (controlKey.toString(), tree.get(), juce::String(), controllerNames, std::vector<int>());
        controllerCombos[index] = combo.get();
        addChildComponent (*combo);
        Binding controlRow { Binding::Kind::none, controlKey };
        controlRow.read = ReadAs::whole;
        controlRow.action = [this] (KBase&, int)
        { resized(); };
        controls.adopt (std::move (combo), controllerCombos[index], controlRow);

        const auto& valueKey = keys().vvalue[row];
        auto slider = std::make_unique<KDial> (0, 128, valueKey.toString(), tree.get(), &midiValueLabels, juce::String(), 0, false, 0);
        valueSliders[index] = slider.get();
        addChildComponent (*slider);
        Binding valueRow { Binding::Kind::none, valueKey };
        valueRow.read = ReadAs::uint8;
        controls.adopt (std::move (slider), valueSliders[index], valueRow);

        rowItems[index] = -1;
        rowSources[index] = -1;
    }

    makeEditable (descriptionValue, true);
    setSize (590, 5000);
}

Parameters::~Parameters()
{
    if (parametersTree == tree.get())
        parametersTree = nullptr;
}

//==============================================================================
void Parameters::parseMyObject (const ImageView& image, int& pos)
{
    const auto trees = getTrees();
    ProgramLayouts::parameterInfoVersion().parse (image, pos, trees);
    ParameterInfoList::parse (image, pos, *tree);

    ProgramLayouts::vpsVersion().parse (image, pos, trees);
    parseVpsList (image, pos);
}

// The rows' items under their keys, the rest as their bytes; the count is set to 0 first, so
// that its final write always rebuilds the rows, and no more items are read than the image
// holds.
void Parameters::parseVpsList (const ImageView& image, int& pos)
{
    const int numItems = static_cast<juce::int16> (readInt16 (image, pos));
    pos += 2;
    tree->setProperty (ProgramBlockKeys::vnumitems, 0, nullptr);

    const auto numRead = ProgramLayouts::entriesThatFit (numItems, image, pos, vpsItemSize);
    const auto numOnRows = juce::jmin (numRead, numRows);

    for (int item = 0; item < numOnRows; ++item)
        ProgramLayouts::vpsItem (item).parse (image, pos, getTrees());

    const auto tailBytes = juce::jmax (0, numRead - numRows) * vpsItemSize;
    ListValues::storeBytes (*tree, vpstailbytes, image, pos, tailBytes);
    pos += tailBytes;

    tree->setProperty (ProgramBlockKeys::vnumitems, numRead, nullptr);
}

void Parameters::emitMyObject (std::vector<juce::uint8>& out)
{
    const auto trees = getTrees();
    ProgramLayouts::parameterInfoVersion().emit (out, trees);
    ParameterInfoList::emit (out, *tree);

    ProgramLayouts::vpsVersion().emit (out, trees);

    const auto numVpsItems = intProperty (*tree, ProgramBlockKeys::vnumitems);
    pushInt16 (out, static_cast<juce::uint16> (numVpsItems));

    for (int item = 0; item < juce::jmin (numVpsItems, numRows); ++item)
        ProgramLayouts::vpsItem (item).emit (out, trees);

    ListValues::emitBytes (out, (*tree)[vpstailbytes], juce::jmax (0, numVpsItems - numRows) * vpsItemSize);
}

//==============================================================================
int Parameters::numShownRows() const
{
    return juce::jlimit (0, numRows, intProperty (*tree, ProgramBlockKeys::vnumitems));
}

void Parameters::rebuildRows()
{
    descriptionValue.setText ({}, juce::dontSendNotification);
    descriptionItem = -1;

    for (int row = 0; row < numRows; ++row)
    {
        const auto index = static_cast<std::size_t> (row);
        rowLabels[index].setText ({}, juce::dontSendNotification);
        rowLabels[index].setVisible (false);
        controllerCombos[index]->setVisible (false);
        valueSliders[index]->setVisible (false);
        rowItems[index] = -1;
        rowSources[index] = -1;
    }

    const auto itemFor = ParameterInfoList::lastItemsOfDestinations (*tree);

    for (int row = 0; row < numShownRows(); ++row)
    {
        const auto index = static_cast<std::size_t> (row);
        const auto destination = intProperty (*tree, keys().vdestination[row]);

        if (destination != descriptionDestination)
        {
            controllerCombos[index]->setVisible (true);
            valueSliders[index]->setVisible (true);
        }

        auto& label = rowLabels[index];
        label.setVisible (true);
        label.setSize (300, 20);

        const auto type = intProperty (*tree, keys().vtype[row]);

        if (type == 1)
            showInfoNames (row, destination, itemFor);
        else
            label.setText (typePrefix (type), juce::dontSendNotification);

        makeEditable (label, rowItems[index] >= 0);
    }

    makeEditable (descriptionValue, descriptionItem >= 0);
    resized();
}

void Parameters::showInfoNames (int row, int destination, const std::unordered_map<int, int>& itemFor)
{
    if (const auto found = itemFor.find (destination); found != itemFor.end())
    {
        rowLabels[static_cast<std::size_t> (row)].setText (ParameterInfoList::nameOf (*tree, found->second), juce::dontSendNotification);
        rowItems[static_cast<std::size_t> (row)] = found->second;
    }

    // The description row's own items name its label; every other row shows the
    // description's item above the rows.
    if (destination == descriptionDestination)
        return;

    if (const auto found = itemFor.find (descriptionDestination); found != itemFor.end())
    {
        descriptionValue.setText (ParameterInfoList::nameOf (*tree, found->second), juce::dontSendNotification);
        descriptionItem = found->second;
    }
}

void Parameters::updateDestinationNames (const juce::ValueTree& fxTree, int source)
{
    // What the chain the source held before named goes with it.
    for (int row = 0; row < numShownRows(); ++row)
    {
        if (rowSources[static_cast<std::size_t> (row)] == source)
        {
            rowLabels[static_cast<std::size_t> (row)].setText (typePrefix (intProperty (*tree, keys().vtype[row])), juce::dontSendNotification);
            rowSources[static_cast<std::size_t> (row)] = -1;
        }
    }

    const auto paramCount = intProperty (fxTree, numparams);

    if (paramCount <= 0)
        return;

    // The last parameter of a destination names its rows.
    std::unordered_map<int, int> parameterFor;
    const auto& ids = fxTree[paramid];

    for (int j = 0; j < paramCount; ++j)
        parameterFor[ListValues::intAt (ids, j)] = j;

    const auto& names = fxTree[paramname];

    for (int row = 0; row < numShownRows(); ++row)
    {
        const auto type = intProperty (*tree, keys().vtype[row]);

        if (! isNamedBy (type, source))
            continue;

        if (const auto found = parameterFor.find (intProperty (*tree, keys().vdestination[row])); found != parameterFor.end())
        {
            rowLabels[static_cast<std::size_t> (row)].setText (typePrefix (type) + ListValues::textAt (names, found->second), juce::dontSendNotification);
            rowSources[static_cast<std::size_t> (row)] = source;
        }
    }
}

//==============================================================================
void Parameters::applyEditedParamName (int row)
{
    const auto item = rowItems[static_cast<std::size_t> (row)];

    if (item >= 0)
        storeEditedName (rowLabels[static_cast<std::size_t> (row)], item, maxRowNameLength);
}

void Parameters::applyEditedDescription()
{
    if (descriptionItem >= 0)
        storeEditedName (descriptionValue, descriptionItem, std::numeric_limits<int>::max());
}

void Parameters::storeEditedName (juce::Label& label, int item, int maxCharacters)
{
    const auto name = label.getText().substring (0, juce::jmin (maxCharacters, ParameterInfoList::nameRoom (*tree, item)));
    ParameterInfoList::setName (*tree, item, name);

    // Every place that shows this item's name shows the edit.
    label.setText (name, juce::dontSendNotification);

    for (int row = 0; row < numRows; ++row)
        if (rowItems[static_cast<std::size_t> (row)] == item)
            rowLabels[static_cast<std::size_t> (row)].setText (name, juce::dontSendNotification);

    if (descriptionItem == item)
        descriptionValue.setText (name, juce::dontSendNotification);
}

//==============================================================================
void Parameters::resized()
{
    descriptionCaption.setTopLeftPosition (10, 10);
    descriptionValue.setTopLeftPosition (descriptionCaption.getRight(), 10);

    for (int row = 0; row < numShownRows(); ++row)
    {
        const auto index = static_cast<std::size_t> (row);
        auto& label = rowLabels[index];
        label.setTopLeftPosition (10, 50 + 40 * row);
        controllerCombos[index]->setTopLeftPosition (label.getRight(), 30 + 40 * row);
        valueSliders[index]->setTopLeftPosition (controllerCombos[index]->getRight(), 40 + 40 * row);
    }
}

void Parameters::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    if (key == ProgramBlockKeys::vnumitems)
        rebuildRows();
    else
        TableBlock::valueTreePropertyChanged (changedTree, key);
}
