#pragma once

#include "FxChainData.h"
#include "controls/LabelLine.h"
#include "controls/TableBlock.h"
#include "protocol/AwaitedReplies.h"

#include <memory>
#include <optional>

class KObjectProtocol;

/** One FX routing slot: the panel of one FX slot and the reader and writer of its 12-byte
    record.

    Slots 0 to 2 are the Program's (insert, aux 1, aux 2), created by its common block;
    slots 3 to 5 are a layer's, created by the layer. The owner tree is the creator's: the
    insert slots (0 and 3) keep their record's aux settings there, and the aux panels' "Type",
    "Send", "Pre/Post" and "Mod" controls edit them there; the owner's listener shows those
    keys and sends their live edits. The slot's own tree keeps its header, output switch
    (slot 3's is the layer's) and chain number, and the chain's data once it arrives.

    A new chain number asks the instrument for the chain's name and data, program slots
    always, slot 3 while its layer uses its own FX, slots 4 and 5 never.
*/
class FXB : public TableBlock
{
public:
    FXB (juce::ValueTree* ownerTree, int fxSlot);
    ~FXB() override;

    /** The object that the replies to this slot's chain requests go to (the Program), which
        hands the name to setBlockDepName() and the data to getChainData(). Until one is
        given they go to the object that is current when a request is queued. */
    void setRequester (KObjectProtocol* objectTakingReplies);

    void parseMyObject (const ImageView& image, int& pos) override;
    // The chain's name, when the slot asked for that number and still holds it.
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    /** Gives the "Send" dial the range and display of an aux send type, 0 "dB" (0 to 120,
        shown as -96 to 24) or 1 "%" (0 to 100), and shows the stored send on it. Does
        nothing on an insert slot, which has no "Send" dial. */
    void setSendType (int auxType);

    int getSlot() const noexcept { return slot; }
    juce::Label& getChainNameLabel() noexcept { return chainNameLabel; }
    FxChainData& getChainData() noexcept { return *chainData; }
    LabelLine& getTitle() noexcept { return title; }

    /** The controls bound to the owner tree, by key; the owner's listener shows them. */
    BoundControls& getOwnerControls() noexcept { return ownerControls; }

    /** Slot 3's "Use FX From" dial; null on the other slots. */
    KLabeledDial* getUseFxFromDial() const;

    /** Whether the slot has asked for a chain name that has not arrived yet. */
    bool awaitsChainName() const { return chainNames.isWaiting(); }

    /** Whether the slot has asked for that chain's data and not been given it yet. */
    bool awaitsChainData (int number) const { return chainPayloads.awaits (number); }

    /** The data of a chain the slot asked for: read when the slot holds that chain now and
        its label names one. The slot stops waiting once it awaits no chain's data. */
    void chainDataArrived (int number, const ImageView& payload);

    // The data of a chain the slot asked for will not come.
    void chainDataRefused (int number);

    /** @internal */
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    /** @internal */
    void resized() override;

protected:
    const BlockLayout* getLayout() const override;
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override;

private:
    void buildControls();
    void buildChainNameLabel();
    juce::Component* outputControl() const;

    bool actsOnChain() const;
    int layerFxMode() const;
    int storedChain() const;
    void chainChanged();
    void layerFxModeChanged();
    void fetchOnActivation();
    void requestChain (int number);
    void stopWaitingWhenAnswered();
    void relayReceived();

    const int slot;
    juce::ValueTree ownerTree;
    juce::WeakReference<KObjectProtocol> requester;

    LabelLine title;
    juce::Label chainNameLabel;
    AwaitedReplies chainNames;
    AwaitedReplies chainPayloads;
    BoundControls ownerControls;
    std::unique_ptr<FxChainData> chainData;

    // Slot 3: a record that switches its layer to its own FX asks for the chain it ends with,
    // once; and switching back to a chain it already asked for asks nothing again.
    bool parsing = false;
    bool activationPending = false;
    std::optional<int> chainAskedWhileActive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FXB)
};
