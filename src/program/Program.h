#pragma once

#include "Arp.h"
#include "CCSeq.h"
#include "Pad16.h"
#include "Pads.h"
#include "Parameters.h"
#include "ProgCommon.h"
#include "ProgCommon2.h"
#include "ProgramPage.h"
#include "controls/KObject.h"
#include "controls/KTabs.h"
#include "controls/KViewPort.h"
#include "controls/ObjectWindow.h"
#include "controls/Separator.h"
#include "maps/IntonationMap.h"
#include "maps/TuningMap.h"

#include <array>
#include <memory>
#include <vector>

class FM;
class KB3;
class Layer;
class ProgLayer;

/** The editor of a Program (object type 138): its pages "Program" and "FX", its layer
    windows and "Parameters" window, and its own Intonation and Tuning Map editors.

    A received image is read block by block into the Program's tree and its blocks' trees and
    written back in the same order. Every program-wide edit goes to the instrument at once as
    a live edit. The Program takes the replies to every name and dependent request its parts
    queue, and hands each to the part that asked for the number it answers.
*/
class Program : public KObject
{
public:
    Program();
    ~Program() override;

    // The byte image, or in dependent mode the payload of an Algorithm or FX chain.
    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;
    void setDepName (juce::String name) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void broughtToFront() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    // Organ Programs show three more pages, and the maps and layer buttons give way to the
    // organ's settings.
    void addKb3Tab();
    void removeKb3Tab();
    bool isInKb3Mode() const noexcept { return inKb3Mode; }

    // The click handlers of "Edit Intonation Map" and "Edit Tuning Map".
    void editIntonationMap();
    void editTuningMap();

    //==============================================================================
    static constexpr int numLayers = 32;

    KTabs& getTabs() noexcept { return tabs; }
    juce::Label& getNumberLabel() noexcept { return numberLabel; }
    juce::Label& getNameLabel() noexcept { return nameLabel; }
    ProgramPage& getPage() noexcept { return *page; }
    ProgCommon& getCommon() noexcept { return *common; }
    Parameters& getParameters() noexcept { return *parameters; }
    ObjectWindow& getParameterWindow() noexcept { return *parameterWindow; }
    IntonationMap& getIntonationMap() noexcept { return *intonationMap; }
    TuningMap& getTuningMap() noexcept { return *tuningMap; }
    ObjectWindow* getIntonationWindow() const noexcept { return intonationWindow.get(); }
    ObjectWindow* getTuningWindow() const noexcept { return tuningWindow.get(); }
    ProgLayer& getLayer (int index) const { return *layers[static_cast<std::size_t> (index)]; }
    ObjectWindow& getLayerWindow (int index) const { return *layerWindows[static_cast<std::size_t> (index)]; }
    KB3& getKb3() const noexcept { return *kb3; }

private:
    struct ImageRow;

    // ProgramImage.cpp
    static const std::vector<ImageRow>& imageRows();
    template <typename Block>
    static ImageRow blockRow (std::unique_ptr<Block> Program::*block, bool (*present) (const Program&));
    void parseImage (const ImageView& image, int& pos);
    void storeLayerCount (const ImageView& image);
    void selectOnInstrument() const;
    void parseVersions (const ImageView& image, int& pos);
    bool isNewFormat() const;
    int numLayersInUse() const;
    bool isOrganProgram() const;
    std::vector<FM*> fmBlocksInUse() const;

    // ProgramRouting.cpp
    struct FxCandidate
    {
        FXB* slot;
        int source; // what the slot reports as "received"
    };

    std::vector<Layer*> layersInUse() const;
    std::vector<Layer*> layersHoldingProgramBlocks() const;
    Layer& programBlocksHolder() const;
    Layer* layerAfterLast() const;
    std::vector<FxCandidate> fxCandidates() const;
    void parseDependentPayload (const ImageView& image);
    void algorithmArrived (int number, const ImageView& image);
    void fxChainArrived (int number, const ImageView& image);
    void requestRefused (const ObjectRequest& request) override;
    Layer* layerAwaitingAlgorithm (int number) const;
    FXB* slotAwaitingChain (int number) const;
    FXB* fxSlotReporting (int received) const;
    void renameFromHeldChains();
    void showMapName (const juce::Identifier& numberKey, const juce::String& name);
    void openMapEditorWindow (MapEditor& editor, KViewPort& viewport, std::unique_ptr<ObjectWindow>& window, const juce::Identifier& numberKey);

    // ProgramListener.cpp
    static const std::vector<ProgramPage::Row>& pageRows();
    void showNumber (int value);
    void showName (int value);
    void showLayerCount (int value);
    void showVersion (int value);
    void passGlobalFlagOn (int value);
    void requestSongName (int value);
    void showPadsGroup (int value);
    void refillSubcategories (int value);
    void switchKb3Mode (int value);
    void showMonoGroup (int value);
    void showPortamentoGroup (int value);
    void requestIntonationMapName (int value);
    void requestTuningMapName (int value);
    void showPreviousLayer (int value);
    void showNextLayer (int value);
    void renameDestinations (int value);
    void showMonoControls();
    void showPadsControls();
    void requestName (int type, const juce::Identifier& numberKey, int number);
    void passDrumRemapOn (int value);
    void passExclusiveZoneOn (int value);
    void showOrganAttack2Level (int value);
    void showOrganAttack3Level (int value);

    // Program.cpp
    void buildHeader();
    void buildMapEditors();
    void buildLayers();
    void buildParameterWindow();
    void buildFxPage();
    void applyEditedName();
    void hideLayerWindows();
    void showLayerWindow (int index);
    void showLayerWindowOnPage (int index, int pageIndex);
    std::unique_ptr<ObjectWindow> makeWindow (const juce::String& title, KViewPort& viewport, juce::Component& content, int width, int height) const;
    void showGlobalsSwitch();

    KTabs tabs;
    std::unique_ptr<ProgCommon> common;
    std::unique_ptr<KB3> kb3;
    std::unique_ptr<Arp> arp;
    std::unique_ptr<Pads> pads;
    std::unique_ptr<Pad16> pad16;
    std::unique_ptr<ProgCommon2> common2;
    std::unique_ptr<CCSeq> ccSeq;
    std::unique_ptr<ProgramPage> page;
    std::unique_ptr<KTabPage> fxPage;
    std::unique_ptr<Separator> fxSeparator;

    std::unique_ptr<Parameters> parameters;
    std::unique_ptr<IntonationMap> intonationMap;
    std::unique_ptr<TuningMap> tuningMap;
    std::array<std::unique_ptr<ProgLayer>, numLayers> layers;
    std::unique_ptr<KViewPort> parameterViewport, intonationViewport, tuningViewport;
    std::array<std::unique_ptr<KViewPort>, numLayers> layerViewports;

    // The windows go first, before what they show.
    std::unique_ptr<ObjectWindow> parameterWindow, intonationWindow, tuningWindow;
    std::array<std::unique_ptr<ObjectWindow>, numLayers> layerWindows;

    int lastGlobalFlag = 0;
    bool inKb3Mode = false;
    bool storingVersions = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Program)
};
