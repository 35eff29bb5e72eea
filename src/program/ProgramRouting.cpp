#include "Program.h"

#include "ProgLayer.h"
#include "constants/ProgramKeys.h"
#include "diagnostics/Diagnostics.h"
#include "effects/FxKeys.h"
#include "kb3/KB3.h"
#include "kb3/KB3Layer.h"
#include "protocol/BlockLayout.h"
#include "protocol/ObjectKeys.h"
#include "protocol/RequestQueue.h"

/* Every search for the part a reply belongs to walks one list, in one order: the program FX
   slots 0 to 2, then the layers in use (in an organ Program its one layer in their place).
   Each reply is matched by the number its request asked for. Data reaches the first part in
   that order that asked for that number and has not been given it, and only that one; a name
   reaches every part that asked for that number. A part uses what it takes only while it
   still holds that number. */

namespace
{
// A program FX slot reports its chain as 33 to 35, a layer's as its index + 1.
constexpr int firstProgramFxSource = 33;

bool isSet (const juce::var& flag)
{
    return storedInt (flag) == 1;
}
} // namespace

std::vector<Layer*> Program::layersInUse() const
{
    if (isOrganProgram())
        return { &kb3->getOrganLayer() };

    std::vector<Layer*> inUse;

    for (int i = 0; i < numLayersInUse(); ++i)
        inUse.push_back (layers[static_cast<std::size_t> (i)].get());

    return inUse;
}

// A Program without layers still keeps the program-level blocks in its first layer.
std::vector<Layer*> Program::layersHoldingProgramBlocks() const
{
    auto holders = layersInUse();

    if (holders.empty())
        holders.push_back (layers.front().get());

    return holders;
}

Layer& Program::programBlocksHolder() const
{
    return *layersHoldingProgramBlocks().front();
}

Layer* Program::layerAfterLast() const
{
    if (isOrganProgram())
        return &kb3->getOrganLayer();

    const auto count = numLayersInUse();
    return count < numLayers ? layers[static_cast<std::size_t> (count)].get() : nullptr;
}

std::vector<Program::FxCandidate> Program::fxCandidates() const
{
    std::vector<FxCandidate> candidates;

    for (int slot = 0; slot < ProgCommon::numFxSlots; ++slot)
        candidates.push_back ({ &common->getFxSlot (slot), firstProgramFxSource + slot });

    for (auto* layer : layersInUse())
        candidates.push_back ({ &layer->getFxSlot (3), layer->getLayerIndex() + 1 });

    return candidates;
}

Layer* Program::layerAwaitingAlgorithm (int number) const
{
    for (auto* layer : layersInUse())
        if (layer->awaitsAlgorithm (number))
            return layer;

    return nullptr;
}

FXB* Program::slotAwaitingChain (int number) const
{
    for (const auto& candidate : fxCandidates())
        if (candidate.slot->awaitsChainData (number))
            return candidate.slot;

    return nullptr;
}

FXB* Program::fxSlotReporting (int received) const
{
    for (const auto& candidate : fxCandidates())
        if (candidate.source == received)
            return candidate.slot;

    return nullptr;
}

//==============================================================================
// While the Load is parsed, the request on its way is the one the payload answers.
void Program::parseDependentPayload (const ImageView& image)
{
    const auto* answered = awaitedRequest();

    if (answered == nullptr)
        return;

    if (answered->type == ObjectType::Algorithm)
        algorithmArrived (answered->number, image);
    else if (answered->type == ObjectType::FxChain)
        fxChainArrived (answered->number, image);
}

void Program::algorithmArrived (int number, const ImageView& image)
{
    if (auto* layer = layerAwaitingAlgorithm (number))
        layer->algorithmArrived (number, image);
}

void Program::fxChainArrived (int number, const ImageView& image)
{
    auto* slot = slotAwaitingChain (number);

    if (slot == nullptr)
        return;

    if (slot->getSlot() >= ProgCommon::numFxSlots)
        writeDiagnostic ("Program::parseMyObject " + slot->getChainNameLabel().getText());

    slot->chainDataArrived (number, image);
}

// A refused request's data never comes: the part that asked stops waiting for it, so that
// the next payload for that number reaches the part it is for.
void Program::requestRefused (const ObjectRequest& request)
{
    if (request.type == ObjectType::Algorithm)
    {
        if (auto* layer = layerAwaitingAlgorithm (request.number))
            layer->algorithmRefused (request.number);
    }
    else if (request.type == ObjectType::FxChain)
    {
        if (auto* slot = slotAwaitingChain (request.number))
            slot->chainDataRefused (request.number);
    }
}

// The rows of a Program received again start from their prefixes, and a chain that did not
// change is not fetched again: its slot names them from the data it holds.
void Program::renameFromHeldChains()
{
    for (const auto& candidate : fxCandidates())
        if (! isSet (candidate.slot->getTree()[FxKeys::requested]) && candidate.slot->getChainNameLabel().getText() != "None")
            parameters->updateDestinationNames (candidate.slot->getTree(), candidate.source);
}

//==============================================================================
void Program::setDepName (juce::String name)
{
    // The request on its way is the one the name answers: its number decides where it shows.
    const auto* answered = awaitedRequest();

    switch (requestedType)
    {
        case ObjectType::IntonationMap:
            showMapName (ProgramKeys::intonationmap, name);
            break;

        case ObjectType::Song:
            showMapName (ProgramKeys::songid, name);
            break;

        case ObjectType::TuningMap:
            showMapName (ProgramKeys::tuningmap, name);
            break;

        case ObjectType::Keymap:
            if (answered != nullptr)
                for (auto* layer : layersInUse())
                    layer->setBlockDepName (*answered, name);
            break;

        case ObjectType::FxChain:
            writeDiagnostic ("Program::setDepName set fx name " + name);

            if (answered != nullptr)
                for (const auto& candidate : fxCandidates())
                    candidate.slot->setBlockDepName (*answered, name);
            break;

        default:
            break;
    }
}

void Program::showMapName (const juce::Identifier& numberKey, const juce::String& name)
{
    const auto number = static_cast<juce::int16> (storedInt (tree->getProperty (numberKey)));
    page->getNameLabel (numberKey).setText (nameShownFor (number, name), juce::dontSendNotification);
}

//==============================================================================
void Program::editIntonationMap()
{
    openMapEditorWindow (*intonationMap, *intonationViewport, intonationWindow, ProgramKeys::intonationmap);
}

void Program::editTuningMap()
{
    openMapEditorWindow (*tuningMap, *tuningViewport, tuningWindow, ProgramKeys::tuningmap);
}

// The map is requested as a user request; while a name or dependent reply is awaited, its
// replies would be taken for the map's.
void Program::openMapEditorWindow (MapEditor& editor, KViewPort& viewport, std::unique_ptr<ObjectWindow>& window, const juce::Identifier& numberKey)
{
    const auto shownName = page->getNameLabel (numberKey).getText();

    if (shownName == "None" || shownName == "Not found" || ! protocolReady || awaitedRequest() != nullptr)
        return;

    const auto isIntonation = editor.getObjectType() == ObjectType::IntonationMap;

    if (window == nullptr)
        window = isIntonation ? makeWindow ("Intonation Map", viewport, editor, 920, 290)
                              : makeWindow ("Tuning Map", viewport, editor, 3880, 200);

    currentObject = &editor;
    currentObjectType = editor.getObjectType();
    window->setVisible (true);

    // The number the Program names, not the dial's, which cannot show every map number.
    auto& mapTree = editor.getObjectTree();
    mapTree.setProperty (ObjectKeys::prevnumber, mapTree[ObjectKeys::number], nullptr);
    mapTree.setProperty (ObjectKeys::number, static_cast<juce::int16> (storedInt (tree->getProperty (numberKey))), nullptr);
    requestObject();
}
