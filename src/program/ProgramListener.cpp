#include "Program.h"

#include "ProgLayer.h"
#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "diagnostics/Diagnostics.h"
#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Mod.h"
#include "layer/LayerKeys.h"
#include "protocol/BlockLayout.h"
#include "protocol/LiveEdit.h"
#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
// What a row sends for the value it read.
enum class Sent : juce::uint8
{
    value,
    switchesAsMinusOne, // the pads' "Switches" is -1 on the instrument
    minusOne,           // the pads' channel is kept one up
    plusOne,            // the subcategory is sent one up
    negated,            // the downward bend range is kept negated
    inverted,           // legato and attack portamento are sent as "off" flags
    toneLeakStep        // the organ's leakage through its step table
};

constexpr int noParameter = -1;

// The layer and page a navigation value names: layer index x 32 + page.
int navigationLayer (int value) { return value >> 5; }
int navigationPage (int value) { return value & 15; }
} // namespace

/** How the Program's listener takes one key of its tree: how the value is read, where its
    live edit goes (no parameter: none) and the rule for what is sent, and what more is done. */
struct Program::ListenerRow
{
    const juce::Identifier* key;
    ReadAs shown;
    LiveEditAddress address;
    int parameter;
    Sent rule;
    void (Program::*action) (int value);
};

const std::vector<Program::ListenerRow>& Program::listenerRows()
{
    namespace K = ProgramKeys;
    constexpr auto int16 = ReadAs::int16;
    constexpr auto int8 = ReadAs::int8;
    constexpr auto uint8 = ReadAs::uint8;
    constexpr auto whole = ReadAs::whole;
    constexpr LiveEditAddress none {};
    constexpr LiveEditAddress common { 1, 0, 0, 0 };
    constexpr LiveEditAddress prog { 1, 0, 1, 0 };
    constexpr LiveEditAddress padsBlock { 1, 0, 7, 0 };
    constexpr LiveEditAddress common2Block { 1, 0, 0x0A, 0 };
    constexpr LiveEditAddress leakage { 1, 1, 9, 18 };
    constexpr LiveEditAddress organ { 3, 0, 0, 0 };
    constexpr LiveEditAddress organMore { 3, 0, 1, 0 };
    constexpr LiveEditAddress organEnvelope { 2, 0, 9, 1 };

    static const std::vector<ListenerRow> table {
        { &ObjectKeys::number, whole, none, noParameter, Sent::value, &Program::showNumber },
        { &ObjectKeys::name, whole, none, noParameter, Sent::value, &Program::showName },
        { &K::numlayers, whole, none, noParameter, Sent::value, &Program::showLayerCount },
        { &K::programversmaj, whole, none, noParameter, Sent::value, &Program::showVersion },
        { &K::programversmin, whole, none, noParameter, Sent::value, &Program::showVersion },
        { &K::globalflag, whole, prog, 2, Sent::value, &Program::passGlobalFlagOn },
        { &K::songid, int16, common, 2, Sent::value, &Program::requestSongName },
        { &K::pad16control, whole, padsBlock, 0x20, Sent::switchesAsMinusOne, &Program::showPadsGroup },
        { &K::pad16channel, whole, padsBlock, 0x22, Sent::minusOne, &Program::showPadsGroup },
        { &K::pad16program, whole, padsBlock, 0x21, Sent::value, nullptr },
        { &K::category, int16, none, noParameter, Sent::value, &Program::refillSubcategories },
        { &K::subcategory, int16, common, 1, Sent::plusOne, nullptr },
        { &K::remapen, whole, prog, 6, Sent::value, &Program::passDrumRemapOn },
        { &K::exclmapid, whole, prog, 5, Sent::value, &Program::passExclusiveZoneOn },
        { &K::outputpanmode, int16, prog, 0x15, Sent::value, nullptr },
        { &K::outputgain, int16, prog, 0x14, Sent::value, nullptr },
        { &K::outputpan1, int16, prog, 0x16, Sent::value, nullptr },
        { &K::bendrange, int8, prog, 3, Sent::value, nullptr },
        { &K::bendrangedown, int8, prog, 0x13, Sent::negated, nullptr },
        { &K::monosampxfadeflag, whole, prog, 0x1C, Sent::value, nullptr },
        { &K::kb3, whole, none, noParameter, Sent::value, &Program::switchKb3Mode },
        { &K::monoflag, whole, prog, 0x18, Sent::value, &Program::showMonoGroup },
        { &K::portaflag, whole, prog, 0x19, Sent::value, &Program::showPortamentoGroup },
        { &K::legatoflag, whole, prog, 0x1B, Sent::inverted, nullptr },
        { &K::attportaflag, whole, prog, 0x1A, Sent::inverted, nullptr },
        { &K::portslope, int16, prog, 4, Sent::value, nullptr },
        { &K::intonationmap, int16, common2Block, 0, Sent::value, &Program::requestIntonationMapName },
        { &K::tuningmap, int16, none, noParameter, Sent::value, &Program::requestTuningMapName },
        { &K::intonationkey, int16, common2Block, 1, Sent::value, nullptr },
        { &K::nopreamp, whole, organ, 4, Sent::value, nullptr },
        { &K::KB3FootExpression, int16, none, noParameter, Sent::value, nullptr },
        { &K::leakmode, int16, organMore, 0x1A, Sent::value, nullptr },
        { &K::toneleak, uint8, leakage, 1, Sent::toneLeakStep, nullptr },
        { &K::volume, int8, organ, 0x17, Sent::value, nullptr },
        { &K::previouslayer, whole, none, noParameter, Sent::value, &Program::showPreviousLayer },
        { &K::nextlayer, whole, none, noParameter, Sent::value, &Program::showNextLayer },
        { &K::att2level, int8, organEnvelope, 3, Sent::value, &Program::showOrganAttack2Level },
        { &K::att3level, int8, organEnvelope, 5, Sent::value, &Program::showOrganAttack3Level },
        { &K::received, whole, none, noParameter, Sent::value, &Program::renameDestinations },
    };
    return table;
}

void Program::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree != *tree)
        return;

    for (const auto& row : listenerRows())
    {
        if (*row.key != key)
            continue;

        const auto value = readStoredValue (changedTree[key], row.shown);

        if (const auto* binding = page->getControls().getBindings().find (key))
            showOnControl (binding->control, value);

        if (row.action != nullptr)
            (this->*row.action) (value);

        if (row.parameter != noParameter)
            sendParameterChange (row.address.level,
                                 row.address.layer,
                                 row.address.block,
                                 row.address.instance,
                                 static_cast<juce::uint8> (row.parameter),
                                 sentValue (row, value));
        return;
    }
}

int Program::sentValue (const ListenerRow& row, int value) const
{
    switch (row.rule)
    {
        case Sent::value:
            return value;
        case Sent::switchesAsMinusOne:
            return value == 3 ? -1 : value;
        case Sent::minusOne:
            return static_cast<juce::int16> (value - 1);
        case Sent::plusOne:
            return static_cast<juce::int16> (value + 1);
        case Sent::negated:
            return -value;
        case Sent::inverted:
            return value == 0 ? 1 : 0;
        case Sent::toneLeakStep:
            // A received byte may lie past the table's last step; it is sent as that step.
            return toneLeakSteps[static_cast<std::size_t> (juce::jmin (value, static_cast<int> (toneLeakSteps.size()) - 1))];
    }

    return value;
}

//==============================================================================
void Program::showNumber (int value)
{
    numberLabel.setText (juce::String (value), juce::dontSendNotification);
    hideLayerWindows();
}

void Program::showName (int)
{
    nameLabel.setText (tree->getProperty (ObjectKeys::name).toString(), juce::dontSendNotification);
}

void Program::showLayerCount (int value)
{
    page->getLayerCountLabel().setText (juce::String (value), juce::dontSendNotification);

    for (int i = 0; i < ProgramPage::numLayerButtons; ++i)
        page->getLayerButton (i).setEnabled (i < value);

    for (auto& layer : layers)
        layer->setUseFxFromRange (value);
}

// Both version bytes decide, so while the parse stores them one after the other, the
// first alone decides nothing.
void Program::showVersion (int)
{
    if (storingVersions)
        return;

    const auto major = storedInt (tree->getProperty (ProgramKeys::programversmaj));
    const auto minor = storedInt (tree->getProperty (ProgramKeys::programversmin));
    page->getVersionLabel().setText (juce::String (major) + "." + juce::String (minor), juce::dontSendNotification);

    const auto newFormat = isNewFormat();
    page->setGroupVisible (PageGroup::common2, newFormat && ! inKb3Mode);
    showPadsControls();

    if (newFormat)
        extendTwoBlockDspLists();
}

void Program::passGlobalFlagOn (int value)
{
    if (value == lastGlobalFlag)
        return;

    lastGlobalFlag = value;

    for (auto& layer : layers)
        layer->setGlobalFlagLayer (value);

    kb3->getModPage().getTree().setProperty (LayerKeys::globalflaglayer, value, nullptr);
}

void Program::passDrumRemapOn (int value)
{
    for (auto& layer : layers)
        layer->setDrumRemapLayer (value);
}

void Program::passExclusiveZoneOn (int value)
{
    for (auto& layer : layers)
        layer->setExclusiveZoneLayer (value);
}

void Program::showOrganAttack2Level (int value)
{
    kb3->getEpkPage().getKeyTrackDial().getDial().showValue (value);
}

void Program::showOrganAttack3Level (int value)
{
    kb3->getEpkPage().getKeyDial().getDial().showValue (value);
}

// A number that cannot be asked for gets no name: its label tells so at once, and nothing
// waits for a reply.
void Program::requestName (int type, const juce::Identifier& numberKey, int number)
{
    if (! queueRequest ({ type, number, RequestMode::Name, this }))
        showMapName (numberKey, {});
}

void Program::requestSongName (int value)
{
    requestName (ObjectType::Song, ProgramKeys::songid, value);
}

void Program::requestIntonationMapName (int value)
{
    requestName (ObjectType::IntonationMap, ProgramKeys::intonationmap, value);
}

void Program::requestTuningMapName (int value)
{
    requestName (ObjectType::TuningMap, ProgramKeys::tuningmap, value);
}

void Program::showPadsGroup (int)
{
    showPadsControls();
}

/* From the values alone, whatever was shown before: a received value that equals the stored
   one changes nothing in the tree, so no row runs for it. */
void Program::showPadsControls()
{
    constexpr int playsNotes = 2;     // "Notes/Chords"
    constexpr int currentChannel = 0; // "Current"

    const auto newFormat = isNewFormat();
    const auto notes = newFormat && storedInt (tree->getProperty (ProgramKeys::pad16control)) == playsNotes;
    page->setGroupVisible (PageGroup::pads, newFormat);
    page->setGroupVisible (PageGroup::padsChannel, notes);
    page->setGroupVisible (PageGroup::padsProgram, notes && storedInt (tree->getProperty (ProgramKeys::pad16channel)) != currentChannel);
}

void Program::refillSubcategories (int value)
{
    auto& subcategory = *page->getControls().combo (ProgramKeys::subcategory);

    // A category beyond the table's rows offers no subcategories.
    if (juce::isPositiveAndBelow (value, static_cast<int> (programSubcategoryNames.size())))
        subcategory.setItems (programSubcategoryNames[static_cast<std::size_t> (value)], {});
    else
        subcategory.setItems ({}, {});

    subcategory.showValue (readStoredValue (tree->getProperty (ProgramKeys::subcategory), ReadAs::int16));
}

void Program::switchKb3Mode (int value)
{
    if (value != 0)
        addKb3Tab();
    else
        removeKb3Tab();
}

void Program::showMonoGroup (int)
{
    showMonoControls();
}

void Program::showPortamentoGroup (int)
{
    if (storedInt (tree->getProperty (ProgramKeys::monoflag)) != 0)
        showMonoControls();
}

void Program::showMonoControls()
{
    const auto mono = storedInt (tree->getProperty (ProgramKeys::monoflag)) != 0;
    const auto portamento = storedInt (tree->getProperty (ProgramKeys::portaflag)) != 0;
    page->setGroupVisible (PageGroup::mono, mono);
    page->setGroupVisible (PageGroup::portamento, mono && portamento);
}

void Program::showPreviousLayer (int value)
{
    const auto layer = navigationLayer (value);

    if (layer == -1)
        return;

    // Back to -1 first, so that the next click is a change again.
    tree->setProperty (ProgramKeys::previouslayer, -1, nullptr);

    if (layer > 0)
        showLayerWindowOnPage (layer - 1, navigationPage (value));
}

void Program::showNextLayer (int value)
{
    const auto layer = navigationLayer (value);

    if (layer == -1)
        return;

    tree->setProperty (ProgramKeys::nextlayer, -1, nullptr);

    if (layer + 1 < storedInt (tree->getProperty (ProgramKeys::numlayers)))
        showLayerWindowOnPage (layer + 1, navigationPage (value));
}

void Program::renameDestinations (int value)
{
    writeDiagnostic ("Program::valueTreePropertyChanged " + juce::String (value));

    if (auto* slot = fxSlotReporting (value))
        parameters->updateDestinationNames (slot->getTree(), value);
}
