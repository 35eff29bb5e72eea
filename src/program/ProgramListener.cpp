#include "Program.h"

#include "ProgLayer.h"
#include "ProgramLayouts.h"
#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "diagnostics/Diagnostics.h"
#include "kb3/KB3.h"
#include "kb3/KB3EPK.h"
#include "kb3/KB3Mod.h"
#include "layer/LayerKeys.h"
#include "protocol/BlockLayout.h"
#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

namespace
{
using Kind = Binding::Kind;
using Row = ProgramPage::Row;
using Piece = Row::Piece;
using G = PageGroup;

// The layer and page a navigation value names: layer index x 32 + page.
int navigationLayer (int value) { return value >> 5; }
int navigationPage (int value) { return value & 15; }

Row title (const char* caption, PageGroup group = G::always)
{
    return { Piece::title, { Kind::none, {}, caption }, group };
}

Row control (Binding binding, PageGroup group = G::always)
{
    return { Piece::control, std::move (binding), group };
}

Row nameOf (const DeclaredKey& numberKey, PageGroup group = G::always)
{
    return { Piece::nameLabel, { Kind::none, numberKey }, group };
}

Row button (const char* caption, PageGroup group)
{
    return { Piece::button, { Kind::none, {}, caption }, group };
}

Row key (Binding binding)
{
    return { Piece::key, std::move (binding) };
}

Binding stored (const DeclaredKey& keyOfProgram, ReadAs read)
{
    return Binding { Kind::none, keyOfProgram }.readAs (read);
}

Binding toggle (const DeclaredKey& key, const char* caption)
{
    return Binding { Kind::toggle, key, caption }.readAs (ReadAs::whole);
}

Binding combo (const DeclaredKey& key, const char* caption, const std::vector<juce::String>& items)
{
    return { Kind::combo, key, caption, 0, 0, &items };
}

Binding knob (const DeclaredKey& key, const char* caption, int minimum, int maximum, const std::vector<juce::String>* table = nullptr, const char* unit = "")
{
    return { Kind::knob, key, caption, minimum, maximum, table, nullptr, unit };
}

// The organ's leakage, shown in half decibels below 0 and sent as the step the instrument takes.
Binding leakageDial (const LiveEditAddress& address)
{
    auto dial = knob (ProgramKeys::toneleak, "Leakage", 0, 152, nullptr, "dB").readAs (ReadAs::uint8).sentAt (address, 1).sentAs (SendAs::listed, toneLeakSteps);
    dial.scale = 0.5f;
    dial.decimals = 1;
    dial.valueOffset = -192;
    return dial;
}
} // namespace

/* The "Program" page and what the Program does with each key of its tree, in the order the
   page is built; the keys no control here shows come last. Legato and attack portamento go
   out as the image's "off" bits and the downward bend as the image's negated byte: what their
   codecs write. */
const std::vector<ProgramPage::Row>& Program::pageRows()
{
    namespace K = ProgramKeys;
    constexpr auto int8 = ReadAs::int8;
    constexpr auto whole = ReadAs::whole;
    constexpr LiveEditAddress common { 1, 0, 0, 0 };
    constexpr LiveEditAddress prog { 1, 0, 1, 0 };
    constexpr LiveEditAddress padsBlock { 1, 0, 7, 0 };
    constexpr LiveEditAddress common2Block { 1, 0, 0x0A, 0 };
    constexpr LiveEditAddress leakage { 1, 1, 9, 18 };
    constexpr LiveEditAddress organ { 3, 0, 0, 0 };
    constexpr LiveEditAddress organMore { 3, 0, 1, 0 };
    constexpr LiveEditAddress organEnvelope { 2, 0, 9, 1 };
    const auto* pads = &ProgramLayouts::pad16();

    static const std::vector<Row> table {
        title ("Common"),
        control (toggle (K::kb3, "KB3").withAction (actionOf (&Program::switchKb3Mode))),
        control (combo (K::category, "Category", programCategoryNames).withAction (actionOf (&Program::refillSubcategories))),
        control (combo (K::subcategory, "Subcategory", programSubcategoryNames[0]).sentAt (common, 1).sentAs (SendAs::plusOne)),
        control (knob (K::songid, "Song", 0, 8191).sentAt (common, 2).withAction (actionOf (&Program::requestSongName))),
        nameOf (K::songid),
        title ("Prog"),
        control (toggle (K::globalflag, "Globals").sentAt (prog, 2).withAction (actionOf (&Program::passGlobalFlagOn))),
        control (combo (K::outputpanmode, "Out Pan Mode", outPanModeLabels).sentAt (prog, 0x15)),
        control (knob (K::outputgain, "Output Gain", -96, 24, nullptr, "dB").sentAt (prog, 0x14)),
        control (knob (K::outputpan1, "Output Pan", -64, 64).sentAt (prog, 0x16)),
        control (knob (K::bendrange, "BendRangeUp", -123, 123, &centsLabels, "ct").readAs (int8).sentAt (prog, 3)),
        control (knob (K::bendrangedown, "BendRangeDown", -123, 123, &centsLabels, "ct").readAs (int8).sentAt (prog, 0x13).sentAs (SendAs::coded)),
        control (toggle (K::monoflag, "Monophonic").sentAt (prog, 0x18).withAction (actionOf (&Program::showMonoGroup)), G::monoSwitch),
        control (toggle (K::portaflag, "Portamento").sentAt (prog, 0x19).withAction (actionOf (&Program::showPortamentoGroup)), G::mono),
        control (toggle (K::monosampxfadeflag, "MonoSamp Xfade").sentAt (prog, 0x1C), G::mono),
        control (toggle (K::legatoflag, "Legato").sentAt (prog, 0x1B).sentAs (SendAs::coded), G::mono),
        control (toggle (K::attportaflag, "Portamento Attk").sentAt (prog, 0x1A).sentAs (SendAs::coded), G::portamento),
        control (knob (K::portslope, "Portamento Rate", 0, 127, &portamentoRateLabels, "/s").sentAt (prog, 4), G::portamento),
        title ("Pads", G::pads),
        control (combo (K::pad16control, "Pads Control", padsControlLabels).readAs (whole).sentAt (padsBlock, 0x20).sentAs (SendAs::coded, pads).withAction (actionOf (&Program::showPadsGroup)), G::pads),
        control (knob (K::pad16channel, "Pads Channel", 0, 17, &padsChannelLabels).readAs (whole).sentAt (padsBlock, 0x22).sentAs (SendAs::minusOne).withAction (actionOf (&Program::showPadsGroup)), G::padsChannel),
        control (knob (K::pad16program, "Pads Program", 1, 8191).readAs (whole).sentAt (padsBlock, 0x21), G::padsProgram),
        title ("Common 2", G::common2),
        control (combo (K::intonationkey, "Intonation Key", pitchClassNames).sentAt (common2Block, 1), G::common2),
        control (knob (K::intonationmap, "Intonation Map", 0, 127).sentAt (common2Block, 0).withAction (actionOf (&Program::requestIntonationMapName)), G::common2),
        nameOf (K::intonationmap, G::common2),
        control (knob (K::tuningmap, "Tuning Map", 0, 8191).withAction (actionOf (&Program::requestTuningMapName)), G::common2),
        nameOf (K::tuningmap, G::common2),
        button ("Edit Intonation Map", G::common2),
        button ("Edit Tuning Map", G::common2),
        title ("KB3", G::kb3),
        control (toggle (K::nopreamp, "Preamp Resp").sentAt (organ, 4), G::kb3),
        control (combo (K::KB3FootExpression, "Exp Pedal", kb3ExpPedalLabels), G::kb3),
        control (combo (K::leakmode, "Leak Mode", kb3LeakModeLabels).sentAt (organMore, 0x1A), G::kb3),
        control (leakageDial (leakage), G::kb3),
        control (knob (K::volume, "Volume Adjust", -96, 96, nullptr, "dB").readAs (int8).sentAt (organ, 0x17), G::kb3),
        title ("Edit Layers", G::layers),

        key (stored (ObjectKeys::number, whole).withAction (actionOf (&Program::showNumber))),
        key (stored (ObjectKeys::name, whole).withAction (actionOf (&Program::showName))),
        key (stored (K::numlayers, whole).withAction (actionOf (&Program::showLayerCount))),
        key (stored (K::programversmaj, whole).withAction (actionOf (&Program::showVersion))),
        key (stored (K::programversmin, whole).withAction (actionOf (&Program::showVersion))),
        key (stored (K::remapen, whole).sentAt (prog, 6).withAction (actionOf (&Program::passDrumRemapOn))),
        key (stored (K::exclmapid, whole).sentAt (prog, 5).withAction (actionOf (&Program::passExclusiveZoneOn))),
        key (stored (K::previouslayer, whole).withAction (actionOf (&Program::showPreviousLayer))),
        key (stored (K::nextlayer, whole).withAction (actionOf (&Program::showNextLayer))),
        key (stored (K::att2level, int8).sentAt (organEnvelope, 3).withAction (actionOf (&Program::showOrganAttack2Level))),
        key (stored (K::att3level, int8).sentAt (organEnvelope, 5).withAction (actionOf (&Program::showOrganAttack3Level))),
        key (stored (K::received, whole).withAction (actionOf (&Program::renameDestinations))),
    };
    return table;
}

/* The page's table holds every key the Program acts on. Its packed values are the Prog
   block's, where a row names no layout of its own. */
void Program::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree == *tree)
        page->getControls().getBindings().handle (changedTree, key, { *this, {}, { nullptr, nullptr, tree.get() }, &ProgramLayouts::prog() });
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
