#include "FXB.h"

#include "FxKeys.h"
#include "FxLayouts.h"
#include "constants/LabelLists.h"
#include "constants/Tables.h"
#include "controls/QuietValue.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/RequestQueue.h"

namespace
{
using Kind = Binding::Kind;

const std::vector<juce::String> outputLabels { "A", "B" };
const std::vector<juce::String> sendTypeLabels { "dB", "%" };
const std::vector<juce::String> prePostLabels { "Post", "Pre" };

constexpr int panelWidth = 310;
constexpr int panelHeight = 195;
constexpr int percentSendType = 1;

juce::String titleFor (int slot)
{
    switch (slot % 3)
    {
        case 1:
            return "Aux 1";
        case 2:
            return "Aux 2";
        default:
            return "Insert";
    }
}

// The keys of an aux panel: slots 1 and 4 show aux 1, slots 2 and 5 aux 2.
struct AuxKeys
{
    const juce::Identifier& type;
    const juce::Identifier& send;
    const juce::Identifier& prePost;
    const juce::Identifier& mod;
};

AuxKeys auxKeysFor (int slot)
{
    if (slot % 3 == 1)
        return { FxKeys::fxbtypeaux1, FxKeys::fxbaux1send, FxKeys::prepost1, FxKeys::mod1 };

    return { FxKeys::fxbtypeaux2, FxKeys::fxbaux2send, FxKeys::prepost2, FxKeys::mod2 };
}

Binding outputRow (int parameter)
{
    Binding row { Kind::combo, FxKeys::fxboutput, "Output", 0, 0, &outputLabels, nullptr, "", 0, parameter, ReadAs::uint8 };
    row.sent = SendAs::field;
    return row;
}
} // namespace

FXB::FXB (juce::ValueTree* ownerTreeToUse, int fxSlot)
    : slot (fxSlot), ownerTree (ownerTreeToUse != nullptr ? *ownerTreeToUse : juce::ValueTree()), title (titleFor (fxSlot))
{
    jassert (ownerTreeToUse != nullptr && slot >= 0 && slot < FxLayouts::numSlots);

    addAndMakeVisible (title);
    buildControls();
    buildChainNameLabel();

    if (slot == 3)
        ownerTree.addListener (this);

    chainData = std::make_unique<FxChainData> (&getTree());
    getTree().setProperty (FxKeys::requested, 0, nullptr);
    setSize (panelWidth, panelHeight);
}

FXB::~FXB()
{
    ownerTree.removeListener (this);
}

void FXB::buildControls()
{
    auto* own = &getTree();
    auto* owner = &ownerTree;

    // The chain number is shown as its 16 bits and sent as the signed number they are; the
    // listener sends it only while the slot acts on its chain (chainChanged).
    controls.add (Binding { Kind::knob, FxKeys::fxbchainid, "Chain", 0, 8191, nullptr, nullptr, "", 0, 1, ReadAs::uint16 }.sentAs (SendAs::signed16), own, *this);

    if (slot == 3)
    {
        ownerControls.add (outputRow (-1), owner, *this);
        ownerControls.add ({ Kind::combo, FxKeys::lyrfxmode, "Layer FX Mode", 0, 0, &layerFxModeLabels, nullptr, "", 0, -1, ReadAs::uint8 }, owner, *this).setVisible (false);
        ownerControls.add ({ Kind::knob, FxKeys::otherlyrix, "Use FX From", 0, 31, nullptr, nullptr, "", 0, -1, ReadAs::uint8 }, owner, *this).setVisible (false);
        return;
    }

    // The output's live edit carries the whole flags byte: the output bit alone would reset
    // the aux types on the instrument.
    controls.add (outputRow (0), own, *this);

    if (FxLayouts::isInsertSlot (slot))
        return;

    const auto keys = auxKeysFor (slot);
    ownerControls.add ({ Kind::combo, keys.type, "Type", 0, 0, &sendTypeLabels, nullptr, "", 0, -1, ReadAs::uint8 }, owner, *this);
    ownerControls.add ({ Kind::knob, keys.send, "Send", 0, 120, nullptr, nullptr, "dB", 0, -1, ReadAs::int8 }, owner, *this);
    ownerControls.add ({ Kind::combo, keys.prePost, "Pre/Post", 0, 0, &prePostLabels, nullptr, "", 0, -1, ReadAs::uint8 }, owner, *this);
    ownerControls.add ({ Kind::combo, keys.mod, "Mod", 0, 0, &layerControlSourceLabels, &layerControlSourceIds, "", 0, -1, ReadAs::uint8 }, owner, *this);
    setSendType (0);
}

void FXB::buildChainNameLabel()
{
    makeQuiet (chainNameLabel);
    chainNameLabel.setText ("None", juce::dontSendNotification);
    chainNameLabel.setJustificationType (juce::Justification::horizontallyCentred);
    chainNameLabel.setFont (juce::Font (12.0f));
    addAndMakeVisible (chainNameLabel);
}

void FXB::setRequester (KObjectProtocol* objectTakingReplies)
{
    requester = objectTakingReplies;
}

KLabeledDial* FXB::getUseFxFromDial() const
{
    return ownerControls.dial (FxKeys::otherlyrix);
}

juce::Component* FXB::outputControl() const
{
    return slot == 3 ? ownerControls.get (FxKeys::fxboutput) : controls.get (FxKeys::fxboutput);
}

//==============================================================================
const BlockLayout* FXB::getLayout() const
{
    return &FxLayouts::recordFor (slot);
}

BlockTrees FXB::getTrees()
{
    return { &getTree(), &ownerTree, nullptr };
}

LiveEditAddress FXB::getLiveEditAddress() const
{
    return { 1, 0, 5, slot };
}

void FXB::parseMyObject (const ImageView& image, int& pos)
{
    parsing = true;
    activationPending = false;
    TableBlock::parseMyObject (image, pos);
    parsing = false;

    if (std::exchange (activationPending, false) && layerFxMode() == 1)
        fetchOnActivation();
}

//==============================================================================
void FXB::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree == getTree())
    {
        if (key == FxKeys::fxbchainid)
            chainChanged();
        else if (key == FxKeys::received)
            relayReceived();
        else
            TableBlock::valueTreePropertyChanged (changedTree, key);
    }
    else if (slot == 3 && changedTree == ownerTree && key == FxKeys::lyrfxmode)
    {
        layerFxModeChanged();
    }
}

bool FXB::actsOnChain() const
{
    if (slot < 3)
        return true;

    return slot == 3 && layerFxMode() == 1;
}

int FXB::layerFxMode() const
{
    return readStoredValue (ownerTree[FxKeys::lyrfxmode], ReadAs::uint8);
}

int FXB::storedChain() const
{
    return storedInt (tree->getProperty (FxKeys::fxbchainid));
}

void FXB::chainChanged()
{
    if (! actsOnChain())
        return;

    controls.getBindings().handle (getTree(), FxKeys::fxbchainid, rowContext());
    requestChain (storedChain() & 0xFFFF);
}

void FXB::layerFxModeChanged()
{
    if (layerFxMode() != 1)
        return;

    if (parsing)
        activationPending = true;
    else
        fetchOnActivation();
}

// A layer that switches to its own FX fetches the chain it already holds, as a new chain
// number would (without a live edit: the number itself did not change).
void FXB::fetchOnActivation()
{
    const auto chain = storedChain();

    if (chainAskedWhileActive == (chain & 0xFFFF))
        return;

    controls.getBindings().show (getTree(), FxKeys::fxbchainid, rowContext());
    requestChain (chain & 0xFFFF);
}

// A chain that cannot be asked for names no chain: the slot awaits neither its name nor its
// data, and its label says so at once.
void FXB::requestChain (int number)
{
    if (queueRequest ({ ObjectType::FxChain, number, RequestMode::Name, requester }))
    {
        chainNames.asked (number);
        queueRequest ({ ObjectType::FxChain, number, RequestMode::Dependent, requester });
        chainPayloads.asked (number);
        getTree().setProperty (FxKeys::requested, 1, nullptr);
    }
    else
    {
        chainNameLabel.setText (nameShownFor (number, {}), juce::dontSendNotification);
    }

    if (slot == 3)
        chainAskedWhileActive = number;
}

// The data of a chain the slot no longer holds is dropped: the chain it holds brings its own.
void FXB::chainDataArrived (int number, const ImageView& payload)
{
    if (chainPayloads.answered (number, storedChain()) && chainNameLabel.getText() != "None")
    {
        int pos = 0;
        chainData->parseMyObject (payload, pos);
    }

    stopWaitingWhenAnswered();
}

void FXB::chainDataRefused (int number)
{
    chainPayloads.answered (number, storedChain());
    stopWaitingWhenAnswered();
}

void FXB::stopWaitingWhenAnswered()
{
    if (! chainPayloads.isWaiting())
        getTree().setProperty (FxKeys::requested, 0, nullptr);
}

void FXB::relayReceived()
{
    const auto parsed = storedInt (tree->getProperty (FxKeys::received)) != 0;
    ownerTree.setProperty (FxKeys::received, parsed ? slot + 1 : 0, nullptr);
}

void FXB::setBlockDepName (const ObjectRequest& answered, juce::String name)
{
    const auto held = storedChain() & 0xFFFF;

    if (answered.type == ObjectType::FxChain && chainNames.answered (answered.number, held))
        chainNameLabel.setText (nameShownFor (held, name), juce::dontSendNotification);
}

void FXB::setSendType (int auxType)
{
    if (FxLayouts::isInsertSlot (slot))
        return;

    const auto& sendKey = auxKeysFor (slot).send;
    auto& send = ownerControls.dial (sendKey)->getDial();

    if (auxType == percentSendType)
    {
        send.setRange (0, 100, 1);
        send.setValueTable (nullptr, "%", 0, 0);
    }
    else
    {
        send.setRange (0, 120, 1);
        send.setValueTable (nullptr, "dB", 0, -96);
    }

    send.showValue (readStoredValue (ownerTree[sendKey], ReadAs::int8));
}

//==============================================================================
void FXB::resized()
{
    title.setBounds (10, 0, getX() + getWidth(), 20);

    auto* output = outputControl();
    output->setTopLeftPosition (15, title.getBottom());

    auto* chain = controls.get (FxKeys::fxbchainid);
    chain->setTopLeftPosition (output->getRight() + 5, title.getBottom());
    chainNameLabel.setBounds (chain->getX() - 8, chain->getBottom(), 91, 20);

    if (slot == 3)
    {
        auto* mode = ownerControls.get (FxKeys::lyrfxmode);
        mode->setTopLeftPosition (15, output->getBottom());
        getUseFxFromDial()->setTopLeftPosition (15, mode->getBottom());
        return;
    }

    if (FxLayouts::isInsertSlot (slot))
        return;

    const auto keys = auxKeysFor (slot);
    auto* prePost = ownerControls.get (keys.prePost);
    auto* type = ownerControls.get (keys.type);
    prePost->setTopLeftPosition (15, output->getBottom());
    type->setTopLeftPosition (15, prePost->getBottom());
    ownerControls.get (keys.mod)->setTopLeftPosition (15, type->getBottom());
    ownerControls.get (keys.send)->setTopLeftPosition (chain->getRight(), title.getBottom());
}
