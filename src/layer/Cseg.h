#pragma once

#include "CsegKeys.h"
#include "controls/Separator.h"
#include "controls/TableBlock.h"
#include "protocol/AwaitedReplies.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class KObjectProtocol;

/** The pitch and keymap segment of one layer: coarse and fine pitch, pitch modulation,
    the keymaps, the alternative input, the timbre shift, the playback mode and the number of
    the layer's Algorithm.

    The fields only this block shows live in its own tree; the keymap and transposition
    fields, the coarse pitch and the playback mode live in the layer's tree, where the layer
    shows them and sends their live edits. The block's controls form one column group (the
    coarse pitch dial among them, bound to the layer's tree); the layer makes the Algorithm
    and Alt Input dials, places them and the Edit Algorithm button, and hands the dials over.

    A nonzero Algorithm number asks for that Algorithm's data, on behalf of the object that
    takes the replies (the Program), and marks the layer as waiting for it.
*/
class Cseg : public TableBlock
{
public:
    Cseg (int layerIndex, juce::ValueTree* layerTree, juce::ValueTree* programTree);
    ~Cseg() override;

    void parseMyObject (const ImageView& image, int& pos) override;

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    // The dials the layer makes on this block's tree ("algorithm", "altinput"); the block owns
    // them from then on and shows its values on them.
    void setAlgorithmDial (std::unique_ptr<KLabeledDial> dial);
    void setAltInputDial (std::unique_ptr<KLabeledDial> dial);

    // The object that takes the replies to this block's requests; without one nothing is asked.
    void setRequester (KObjectProtocol* objectTakingReplies);

    // Whether the block has asked for that Algorithm and not had its payload yet.
    bool awaitsAlgorithm (int number) const { return algorithms.awaits (number); }
    bool awaitsAnyAlgorithm() const noexcept { return algorithms.isWaiting(); }

    /** Ends one wait for an Algorithm asked for. True when it is the one the block asks for
        now: the number its "algorithm" lands on. */
    bool algorithmAnswered (int number);

    juce::TextButton& getEditAlgorithmButton() noexcept { return editAlgorithmButton; }
    KLabeledDial* getAlgorithmDial() const { return controls.dial (CsegKeys::algorithm); }
    KLabeledDial* getAltInputDial() const { return controls.dial (CsegKeys::altinput); }
    KLabeledDial* getPitchDial() const { return controls.dial (CsegKeys::pitch); }

protected:
    const BlockLayout* getLayout() const override;
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override;

private:
    void addControls();
    static Binding algorithmRow();
    static Binding altInputRow();
    void algorithmChanged (int number);
    void altInputChanged (int value);
    int ownLayerRule (int value) const;
    int numLayers() const;
    void requestAlgorithm (int number);
    void sendLiveEdit (const juce::Identifier& key, int value);

    juce::TextButton editAlgorithmButton;
    int layerIndex;
    bool ready = false;
    bool parsing = false;
    juce::ValueTree* layerTree;
    juce::ValueTree* programTree;
    int lastAltInput = 0;
    std::vector<std::unique_ptr<Separator>> separators;
    juce::WeakReference<KObjectProtocol> requester;
    AwaitedReplies algorithms;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cseg)
};
