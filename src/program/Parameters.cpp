#include "Parameters.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "controls/QuietValue.h"
#include "effects/FxKeys.h"
#include "layer/IndexedKeys.h"
#include "layer/ModSourceUpdate.h"

#include <deque>
#include <limits>

namespace
{
// Marks the row of a VPS item that holds the Program's description.
constexpr int descriptionDestination = 128;

constexpr int maxRowNameLength = 16;
constexpr int itemHeadSize = 8;
constexpr int vpsItemSize = 4;

struct ItemKeys
{
    IndexedKeys pdestination { "pdestination" };
    IndexedKeys pinnamlen { "pinnamlen" };
    IndexedKeys pname { "pname" };
    IndexedKeys vtype { "vtype" };
    IndexedKeys vdestination { "vdestination" };
    IndexedKeys vvalue { "vvalue" };
    IndexedKeys vcontrol { "vcontrol" };
    IndexedKeys paramid { FxChainKeys::paramid };
    IndexedKeys paramname { FxChainKeys::paramname };

    // "extra" + item + "pos" + byte: the bytes of a name record after its zero byte.
    IndexedKeys& extra (int item)
    {
        while (static_cast<int> (extras.size()) <= item)
            extras.emplace_back (("extra" + juce::String (static_cast<int> (extras.size())) + "pos").toRawUTF8());

        return extras[static_cast<std::size_t> (item)];
    }

private:
    std::deque<IndexedKeys> extras;
};

ItemKeys& keys()
{
    static ItemKeys itemKeys;
    return itemKeys;
}

const juce::Identifier numparams (FxChainKeys::numparams);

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
        controls.adopt (std::move (combo), controlKey, controllerCombos[index], -1, ReadAs::whole);
        controls.getBindings().bind (controlKey, controllerCombos[index], -1, ReadAs::whole).action = [this] (int)
        { resized(); };

        const auto& valueKey = keys().vvalue[row];
        auto slider = std::make_unique<KDial> (0, 128, valueKey.toString(), tree.get(), &midiValueLabels, juce::String(), 0, false, 0);
        valueSliders[index] = slider.get();
        addChildComponent (*slider);
        controls.adopt (std::move (slider), valueKey, valueSliders[index], -1, ReadAs::uint8);

        rowItems[index] = -1;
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

    // The counts are set to 0 first, so that their final write always rebuilds the rows;
    // a list reads no more items than the image holds.
    const int numItems = static_cast<juce::int16> (readInt16 (image, pos));
    pos += 2;
    tree->setProperty (ProgramBlockKeys::pnumitems, 0, nullptr);

    int item = 0;

    for (; item < numItems && image.covers (pos, itemHeadSize); ++item)
        parseInfoItem (image, pos, item);

    tree->setProperty (ProgramBlockKeys::pnumitems, numItems > 0 ? item : numItems, nullptr);

    ProgramLayouts::vpsVersion().parse (image, pos, trees);

    const int numVpsItems = static_cast<juce::int16> (readInt16 (image, pos));
    pos += 2;
    tree->setProperty (ProgramBlockKeys::vnumitems, 0, nullptr);

    const auto numRead = ProgramLayouts::entriesThatFit (numVpsItems, image, pos, vpsItemSize);

    for (int vpsItem = 0; vpsItem < numRead; ++vpsItem)
        ProgramLayouts::vpsItem (vpsItem).parse (image, pos, trees);

    tree->setProperty (ProgramBlockKeys::vnumitems, numRead, nullptr);
}

void Parameters::parseInfoItem (const ImageView& image, int& pos, int item)
{
    ProgramLayouts::parameterItem (item).parse (image, pos, getTrees());

    // A negative length has no record; one past the image is cut to the bytes there.
    const auto& lengthKey = keys().pinnamlen[item];
    const auto length = intProperty (*tree, lengthKey);
    const auto recordLength = juce::jmax (0, ProgramLayouts::entriesThatFit (length, image, pos, 1));

    if (length > 0 && recordLength != length)
        tree->setProperty (lengthKey, recordLength, nullptr);

    const auto name = TextFields::read (image, pos, recordLength);
    tree->setProperty (keys().pname[item], name, nullptr);

    auto& extraKeys = keys().extra (item);

    for (int j = name.length() + 1; j < recordLength; ++j)
        tree->setProperty (extraKeys[j], static_cast<int> (image.byteAt (pos + j)), nullptr);

    pos += recordLength;
}

void Parameters::emitMyObject (std::vector<juce::uint8>& out)
{
    const auto trees = getTrees();
    ProgramLayouts::parameterInfoVersion().emit (out, trees);

    const auto numItems = intProperty (*tree, ProgramBlockKeys::pnumitems);
    pushInt16 (out, static_cast<juce::uint16> (numItems));

    for (int item = 0; item < numItems; ++item)
        emitInfoItem (out, item);

    ProgramLayouts::vpsVersion().emit (out, trees);

    const auto numVpsItems = intProperty (*tree, ProgramBlockKeys::vnumitems);
    pushInt16 (out, static_cast<juce::uint16> (numVpsItems));

    for (int vpsItem = 0; vpsItem < numVpsItems; ++vpsItem)
        ProgramLayouts::vpsItem (vpsItem).emit (out, trees);
}

void Parameters::emitInfoItem (std::vector<juce::uint8>& out, int item)
{
    ProgramLayouts::parameterItem (item).emit (out, getTrees());

    // The record is as long as its length field says, whatever the name holds.
    const auto recordLength = intProperty (*tree, keys().pinnamlen[item]);
    const auto name = (*tree)[keys().pname[item]].toString();
    const auto nameLength = juce::jlimit (0, juce::jmax (0, recordLength), name.length());

    for (int i = 0; i < nameLength; ++i)
        out.push_back (static_cast<juce::uint8> (name[i]));

    if (nameLength < recordLength)
        out.push_back (0);

    auto& extraKeys = keys().extra (item);

    for (int j = nameLength + 1; j < recordLength; ++j)
        out.push_back (static_cast<juce::uint8> (intProperty (*tree, extraKeys[j])));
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
    }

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
            showInfoNames (row, destination);
        else
            label.setText (typePrefix (type), juce::dontSendNotification);

        makeEditable (label, rowItems[index] >= 0);
    }

    makeEditable (descriptionValue, descriptionItem >= 0);
    resized();
}

void Parameters::showInfoNames (int row, int destination)
{
    // Every item is visited, so the last one that matches names the row.
    const auto numItems = intProperty (*tree, ProgramBlockKeys::pnumitems);
    auto& label = rowLabels[static_cast<std::size_t> (row)];

    for (int item = 0; item < numItems; ++item)
    {
        const auto itemDestination = intProperty (*tree, keys().pdestination[item]);
        const auto name = (*tree)[keys().pname[item]].toString();

        if (itemDestination == destination)
        {
            label.setText (name, juce::dontSendNotification);
            rowItems[static_cast<std::size_t> (row)] = item;
        }
        else if (itemDestination == descriptionDestination)
        {
            descriptionValue.setText (name, juce::dontSendNotification);
            descriptionItem = item;
        }
    }
}

void Parameters::updateDestinationNames (juce::ValueTree& fxTree, int source)
{
    const auto paramCount = intProperty (fxTree, numparams);

    if (paramCount <= 0)
        return;

    for (int row = 0; row < numShownRows(); ++row)
    {
        const auto type = intProperty (*tree, keys().vtype[row]);

        if (isNamedBy (type, source))
            destinationNameFor (fxTree, typePrefix (type), paramCount, row);
    }
}

void Parameters::destinationNameFor (juce::ValueTree& fxTree, const juce::String& prefix, int paramCount, int row)
{
    const auto destination = intProperty (*tree, keys().vdestination[row]);
    auto& label = rowLabels[static_cast<std::size_t> (row)];

    for (int j = 0; j < paramCount; ++j)
        if (intProperty (fxTree, keys().paramid[j]) == destination)
            label.setText (prefix + fxTree[keys().paramname[j]].toString(), juce::dontSendNotification);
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

int Parameters::nameRoom (int item) const
{
    // A record without a zero byte is all name; otherwise the zero takes one byte.
    const auto recordLength = intProperty (*tree, keys().pinnamlen[item]);
    const auto nameLength = (*tree)[keys().pname[item]].toString().length();

    if (recordLength <= 0)
        return 0;

    return nameLength >= recordLength ? recordLength : recordLength - 1;
}

void Parameters::storeEditedName (juce::Label& label, int item, int maxCharacters)
{
    const auto name = label.getText().substring (0, juce::jmin (maxCharacters, nameRoom (item)));
    tree->setProperty (keys().pname[item], name, nullptr);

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
