#pragma once

#include "ASR.h"
#include "Algdata.h"
#include "Cseg.h"
#include "Env.h"
#include "EnvC.h"
#include "FM.h"
#include "FUN.h"
#include "Hseg.h"
#include "LFO.h"
#include "controls/AlgDisplay.h"
#include "controls/Bindings.h"
#include "controls/KBase.h"
#include "controls/KTabPage.h"
#include "controls/KTabs.h"
#include "controls/LabelLine.h"
#include "controls/Separator.h"
#include "effects/FXB.h"
#include "protocol/AwaitedReplies.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class KObjectProtocol;

/** One layer of a Program: its image, its voice blocks, its own controls and the pages its
    host shows them on.

    The layer reads and writes its part of the Program image, keeps its fields in its own tree
    (a few in the Program's), shows every change on its controls and sends the changes the
    user makes at once as live edits. It asks for the names of its keymaps and, through its
    pitch segment, for its Algorithm, whose wiring turns into the DSP-function menus.

    It places nothing: the host lays out every control and decides which pages exist, in
    which order, with the page builders. Everything runs on the message thread.
*/
class Layer : public KBase
{
public:
    Layer (int layerIndex, juce::ValueTree* programTree);
    ~Layer() override;

    //==============================================================================
    // The layer image: the layer block, its flags, the map block, the voice blocks and the
    // name field. The position advances by the whole image, whatever its name's length.
    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    /** The Program's copies of its modulation blocks, read from pos into this layer's copies;
        the caller's position does not move, so the same bytes can go into every layer. */
    void parseProgramBlocks (const ImageView& image, int pos);
    void emitProgramBlocks (std::vector<juce::uint8>& out);

    // The byte after the Program's last layer in use, kept by the first layer not in use.
    void parseLayerTail (const ImageView& image, int& pos);
    void emitLayerTail (std::vector<juce::uint8>& out);

    //==============================================================================
    /** A keymap's name, shown by each keymap that asked for that number and still holds it
        (a keymap number of 0 shows "None"). */
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    // Whether keymap 1 or 2 has asked for a name that has not arrived yet.
    bool awaitsKeymapName (int keymap) const { return keymapNames[keymapSlot (keymap)].isWaiting(); }

    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    /** Configures the segments a DSP function covers: the function starting at the segment
        spans as many segments as the segment's block size says. */
    void refreshDspSelectors (int segment, int dspId);

    // Whether the layer has asked for that Algorithm and not been given it yet.
    bool awaitsAlgorithm (int number) const { return cseg->awaitsAlgorithm (number); }

    /** The payload of an Algorithm the layer asked for: it wires the layer when it is the
        Algorithm the layer asks for now, else it is dropped (the one asked for now comes
        later, or never). The wait ends once no other Algorithm is awaited. */
    void algorithmArrived (int number, const ImageView& payload);

    /** An Algorithm asked for will not come. Once no other is awaited, the wait ends as with
        an answer: the segments keep the functions they show, and the user's choices go out
        and set them up again. */
    void algorithmRefused (int number);

    // The Program's settings every layer follows.
    void setGlobalFlagLayer (int value);
    void setDrumRemapLayer (int value);
    void setExclusiveZoneLayer (int value);

    // The "Use FX From" dial's range for a Program of that many layers, shown counting from 1.
    void setUseFxFromRange (int numLayers);

    /** The object that takes the replies to the layer's requests and those of its blocks (the
        Program). Without one, no name or Algorithm is asked for. */
    void setRequester (KObjectProtocol* objectTakingReplies);
    KObjectProtocol* getRequester() const noexcept { return requester.get(); }

    //==============================================================================
    // Each builder adds a page and puts the layer's members on it; the page is inserted at the
    // tab index given (the "Layer" page at 0, the "DSP" page at 1, the "FM" page last).
    void buildLayerPage();
    void buildDspPage();
    void buildEnvPage (int tabIndex);
    void buildModPage (int tabIndex);
    void buildFmPage();

    /** Shows and hides what the layer's stereo setting and FX mode call for on the "Layer"
        page; the host runs it after a parse and after building the pages anew. */
    void showLayerPageSettings();

    void paint (juce::Graphics& g) override;

    //==============================================================================
    juce::ValueTree& getTree() noexcept { return *tree; }
    juce::ValueTree* getProgramTree() const noexcept { return programTree; }
    int getLayerIndex() const noexcept { return layerIndex; }

    KTabs& getTabs() noexcept { return tabs; }
    juce::TextButton& getPreviousLayerButton() noexcept { return previousLayerButton; }
    juce::TextButton& getNextLayerButton() noexcept { return nextLayerButton; }

    // The layer's controls by the key they show: the "Layer" page's, the FM toggle ("fmflag")
    // and the DSP-function selectors ("dspfid1" to "dspfid4").
    BoundControls& getControls() noexcept { return controls; }
    KLabeledComboBox& getDspSelector (int segment) const { return *selectors[static_cast<size_t> (segment - 1)]; }
    KToggleButton& getFmToggle() const;
    juce::Label& getKeymapNameLabel (int keymap) noexcept { return keymap == 2 ? keymap2Name : keymap1Name; }
    LabelLine& getLayerTitle() noexcept { return *layerTitle; }
    LabelLine& getKeymapTitle() noexcept { return *keymapTitle; }
    LabelLine& getOutputTitle() noexcept { return *outputTitle; }
    AlgDisplay& getAlgDisplay() noexcept { return *algDisplay; }
    Separator& getModSeparator (int index) noexcept { return *separators[static_cast<size_t> (index)]; }
    static constexpr int modSeparatorLength = 150;

    Algdata& getAlgdata() noexcept { return *algdata; }
    FM* getFm() const noexcept { return fm.get(); }
    FXB& getFxSlot (int slot) noexcept { return *fxSlots[static_cast<size_t> (slot - 3)]; }
    Cseg& getCseg() noexcept { return *cseg; }
    Hseg& getSegment (int segment) noexcept { return *segments[static_cast<size_t> (segment)]; }
    Env& getEnvelope (int index) noexcept { return *envelopes[static_cast<size_t> (index)]; }
    EnvC& getEnvelopeControl() noexcept { return *envelopeControl; }
    ASR& getAsr (int index) noexcept { return *asrs[static_cast<size_t> (index)]; }
    FUN& getFun (int index) noexcept { return *funs[static_cast<size_t> (index)]; }
    LFO& getLfo (int index) noexcept { return *lfos[static_cast<size_t> (index)]; }

    // The layer's copies of the Program's ASR 1, FUN 1 and 3 and LFO 1.
    ASR& getProgramAsr() noexcept { return *programAsr; }
    FUN& getProgramFun (int index) noexcept { return *programFuns[index == 1 ? 0u : 1u]; }
    LFO& getProgramLfo() noexcept { return *programLfo; }

    //==============================================================================
    // The listener acts only while this is set: from the end of construction on, and while
    // the Program does not show its organ layer in place of its layers.
    bool ready = false;

protected:
    // Binds the rows of a Program's layer editor over the layer's own.
    void bindEditorRows();

    /** Asks for the name of keymap 1 or 2 and awaits it. A number that cannot be asked for
        awaits nothing: its label shows at once that it names no keymap. */
    void requestKeymapName (int keymap, int number);

private:
    void buildControls();
    void buildCseg();
    void buildSegments();
    void buildSelectors();
    void buildModBlocks();
    void bindShownElsewhere();
    BoundControl controlShowing (const Binding& row) const;

    int layerInt (const juce::Identifier& key) const;
    int programInt (const juce::Identifier& key) const;
    BlockTrees imageTrees();
    bool isOrganProgram() const;
    std::array<KBase*, 19> imageBlocks();
    void parseLayerFlags (const ImageView& image, int& pos);
    void parseNameField (const ImageView& image, int& pos);
    void emitNameField (std::vector<juce::uint8>& out);

    struct ImageRow;
    static ImageRow layoutRow (const BlockLayout& (*layout)());
    static const std::vector<ImageRow>& imageRows();

    // LayerRows.cpp
    static const std::vector<Binding>& rows();
    static const std::vector<Binding>& editorRows();

    // The rows' actions.
    void showStereo (int value);
    void requestFirstKeymapName (int number);
    void requestSecondKeymapName (int number);
    void rangePitchDial (int timbreShift);
    void showAux1SendType (int type);
    void showAux2SendType (int type);
    void showModBlocksFor (int globalFlag);
    void algorithmRequestChanged (int value);
    void algorithmStateChanged (int state);

    void showStereoLayout (bool isStereo);
    void showFxLayout (int mode);
    void showModBlocks (juce::Component& page, bool programLevel);
    void showDspFunction (int segment, int value);
    void showReceivedAlgorithm();
    void endAlgorithmWaitUnanswered();
    void showKeymapName (int keymap, const ObjectRequest& answered, const juce::String& name);
    static std::size_t keymapSlot (int keymap) noexcept { return keymap == 2 ? 1u : 0u; }
    void relayReceived (int value);

    KTabPage& addPage (const juce::String& name, int tabIndex);

    // The layers on one Program's tree keep their copies of its modulation blocks equal.
    static constexpr std::size_t numProgramBlocks = 4;
    std::array<ModBlock*, numProgramBlocks> programBlocks();
    void linkProgramBlockCopies();
    void unlinkProgramBlockCopies();
    void passOnToOtherCopies (std::size_t block, const juce::Identifier& key, const juce::var& value);
    bool sharesProgramWith (const Layer& other) const;

    juce::ValueTree* programTree;
    int layerIndex;
    KTabs tabs;
    juce::WeakReference<KObjectProtocol> requester;

    std::unique_ptr<Algdata> algdata;
    std::unique_ptr<FM> fm;
    std::array<std::unique_ptr<FXB>, 3> fxSlots;

    BoundControls controls;
    std::array<KLabeledComboBox*, 4> selectors {};
    juce::Label keymap1Name;
    juce::Label keymap2Name;
    std::array<AwaitedReplies, 2> keymapNames;

    std::unique_ptr<Cseg> cseg;
    std::array<std::unique_ptr<Hseg>, 5> segments;
    std::array<std::unique_ptr<ASR>, 2> asrs;
    std::unique_ptr<ASR> programAsr;
    std::array<std::unique_ptr<FUN>, 4> funs;
    std::array<std::unique_ptr<FUN>, 2> programFuns;
    std::array<std::unique_ptr<LFO>, 2> lfos;
    std::unique_ptr<LFO> programLfo;

    juce::TextButton previousLayerButton;
    juce::TextButton nextLayerButton;
    std::unique_ptr<LabelLine> layerTitle;
    std::unique_ptr<LabelLine> keymapTitle;
    std::unique_ptr<LabelLine> outputTitle;
    std::unique_ptr<AlgDisplay> algDisplay;
    std::array<std::unique_ptr<Env>, 3> envelopes;
    std::unique_ptr<EnvC> envelopeControl;
    std::array<std::unique_ptr<Separator>, 4> separators;

    // The "Mod" page while one is built, for the program-level blocks to be swapped on.
    juce::Component::SafePointer<juce::Component> modPage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Layer)
};
