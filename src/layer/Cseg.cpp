#include "Cseg.h"

#include "LayerKeys.h"
#include "PitchLayouts.h"
#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "layer/ModSourceUpdate.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/RequestQueue.h"

namespace
{
using Kind = Binding::Kind;

// The segment's controls in the order they are made, each with the parameter of its live
// edit (the coarse pitch sends none from here: it lives in the layer's tree).
const std::vector<Binding>& controlRows()
{
    static const std::vector<Binding> rows {
        { Kind::knob, CsegKeys::pitch, "Pitch", -128, 127, nullptr, nullptr, "ST" },
        { Kind::knob, CsegKeys::fine, "Fine", -100, 100, nullptr, nullptr, "ct", 0, 0x10 },
        { Kind::knob, CsegKeys::finehz, "Hz", -100, 100, nullptr, nullptr, "Hz", 0, 0x1B, ReadAs::int16, 0.1f, 1 },
        { Kind::knob, CsegKeys::keytrack, "KeyTrk", -120, 120, &keyTrackCentsLabels, nullptr, "ct", 0, 0x11 },
        { Kind::knob, CsegKeys::veltrack, "VelTrk", -123, 123, &centsLabels, nullptr, "ct", 0, 0x12 },
        { Kind::combo, CsegKeys::source1, "Source 1", 0, 0, &layerControlSourceLabels, &layerControlSourceIds, "", 0, 0x13 },
        { Kind::knob, CsegKeys::depth, "Depth", -123, 123, &centsLabels, nullptr, "ct", 0, 0x14 },
        { Kind::combo, CsegKeys::source2, "Source 2", 0, 0, &layerControlSourceLabels, &layerControlSourceIds, "", 0, 0x18 },
        { Kind::combo, CsegKeys::depthcontrol, "Depth Ctl", 0, 0, &layerControlSourceLabels, &layerControlSourceIds, "", 0, 0x15 },
        { Kind::knob, CsegKeys::mindepth, "Min Depth", -123, 123, &centsLabels, nullptr, "ct", 0, 0x16 },
        { Kind::knob, CsegKeys::maxdepth, "Max Depth", -123, 123, &centsLabels, nullptr, "ct", 0, 0x17 },
    };
    return rows;
}

// The keys whose dials the layer makes, with their live edits' parameters.
constexpr int algorithmParameter = 0x1A;
constexpr int altInputParameter = 0;

// The modulation sources the Program's parameter list is told about, with the end of the
// name it shows them under ("L3 Pitch Src1").
struct SourceNotice
{
    const juce::Identifier& key;
    const char* suffix;
};

const SourceNotice sourceNotices[] {
    { CsegKeys::source1, " Pitch Src1" },
    { CsegKeys::source2, " Pitch Src2" },
    { CsegKeys::depthcontrol, " Pitch DepthCtl" },
};

// The separators by their line's end point and thickness.
struct SeparatorShape
{
    int endX, endY, thickness;
};

const SeparatorShape separatorShapes[] { { 0, 552, 2 }, { 0, 440, 1 }, { 155, 0, 1 }, { 155, 0, 1 }, { 155, 0, 1 } };

/* The instrument's Algorithms are numbered 1 to 28, 101 to 176, 3200 to 3201 and 4096 up.
   A number in a gap lands on the next range when it lies just past a range's end and on the
   end of the range below when it lies just before a range's start, so a dial moved one step
   out of a range enters the next one. */
struct AlgorithmGap
{
    int first, last, landsOn;
};

const AlgorithmGap algorithmGaps[] {
    { 29, 99, 101 },
    { 100, 100, 28 },
    { 177, 3198, 3200 },
    { 3199, 3199, 176 },
    { 3202, 4094, 4096 },
    { 4095, 4095, 3201 },
};

int correctedAlgorithm (int number)
{
    for (const auto& gap : algorithmGaps)
        if (number >= gap.first && number <= gap.last)
            return gap.landsOn;

    return number;
}
} // namespace

Cseg::Cseg (int layerIndexToUse, juce::ValueTree* layerTreeToUse, juce::ValueTree* programTreeToUse)
    : layerIndex (layerIndexToUse)
    , layerTree (layerTreeToUse)
    , programTree (programTreeToUse)
{
    for (const auto& shape : separatorShapes)
    {
        separators.push_back (std::make_unique<Separator> (shape.endX, shape.endY, shape.thickness));
        addAndMakeVisible (*separators.back());
    }

    addControls();
    setSize (235, 885);
    ready = true;
}

Cseg::~Cseg() = default;

void Cseg::addControls()
{
    const auto& rows = controlRows();
    controls.add (rows.front(), layerTree, *this);
    controls.addAll ({ rows.begin() + 1, rows.end() }, tree.get(), *this);

    auto& bindings = controls.getBindings();

    for (const auto& notice : sourceNotices)
    {
        const auto name = "L" + juce::String (layerIndex + 1) + notice.suffix;
        const auto keyName = notice.key.toString();
        bindings.find (notice.key)->action = [keyName, name] (KBase&, int)
        { notifyModSourceUpdate (keyName, name); };
    }

    // Bound before the layer hands their dials over, so that their live edits go out from the
    // start.
    bindings.bind (algorithmRow());
    bindings.bind (altInputRow());
}

// The number's live edit, sent as dialled.
Binding Cseg::algorithmRow()
{
    Binding row { Binding::Kind::none, CsegKeys::algorithm };
    row.parameter = algorithmParameter;
    return row;
}

// The alternative input goes out as its byte: none (0) as 127, a layer one down.
Binding Cseg::altInputRow()
{
    Binding row { Binding::Kind::none, CsegKeys::altinput };
    row.parameter = altInputParameter;
    row.read = ReadAs::uint8;
    row.sent = SendAs::coded;
    return row;
}

void Cseg::setAlgorithmDial (std::unique_ptr<KLabeledDial> dial)
{
    auto* shown = dial.get();
    controls.adopt (std::move (dial), shown, algorithmRow());
}

void Cseg::setAltInputDial (std::unique_ptr<KLabeledDial> dial)
{
    auto* shown = dial.get();
    controls.adopt (std::move (dial), shown, altInputRow());
}

void Cseg::setRequester (KObjectProtocol* objectTakingReplies)
{
    requester = objectTakingReplies;
}

const BlockLayout* Cseg::getLayout() const
{
    return &csegLayout();
}

BlockTrees Cseg::getTrees()
{
    return { tree.get(), layerTree, programTree };
}

LiveEditAddress Cseg::getLiveEditAddress() const
{
    return { 2, layerIndex, 10, 0 };
}

int Cseg::numLayers() const
{
    return programTree != nullptr ? storedInt (programTree->getProperty (ProgramKeys::numlayers)) : 0;
}

void Cseg::parseMyObject (const ImageView& image, int& pos)
{
    const juce::ScopedValueSetter<bool> fromImage (parsing, true);

    // Cleared first so that every received source reaches the parameter list as a change.
    for (const auto& notice : sourceNotices)
        tree->setProperty (notice.key, 0, nullptr);

    TableBlock::parseMyObject (image, pos);

    if (auto* dial = getAltInputDial())
    {
        // A slider needs a range to stand on, also before a Program names its layers.
        dial->getDial().setRange (0.0, juce::jmax (1, numLayers()), 1.0);
        dial->getDial().showValue (storedInt (tree->getProperty (CsegKeys::altinput)) & 0xFF);
    }
}

/* The Algorithm number and the alternative input are corrected before they are sent, so they
   are handled here; the other keys follow their rows. The layer's tree is not watched: the
   layer shows and sends the fields kept there. */
void Cseg::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (! ready || changedTree != *tree)
        return;

    if (key == CsegKeys::algorithm)
        algorithmChanged (readStoredValue (changedTree[key], ReadAs::int16));
    else if (key == CsegKeys::altinput)
        altInputChanged (readStoredValue (changedTree[key], ReadAs::uint8));
    else
        TableBlock::valueTreePropertyChanged (changedTree, key);
}

/* A number in a gap between the instrument's ranges is sent as it was dialled and then
   replaced by the number it lands on, whose own change shows, fetches and sends it: one
   request per change, since a second one's reply would go to another waiting layer. A
   received number is kept as it came; only the Algorithm fetched is the corrected one. */
void Cseg::algorithmChanged (int number)
{
    if (number == 0)
    {
        sendLiveEdit (CsegKeys::algorithm, 0);
        return;
    }

    const auto corrected = correctedAlgorithm (number);

    if (auto* dial = getAlgorithmDial())
        dial->getDial().showValue (corrected);

    if (corrected != number && ! parsing)
    {
        sendLiveEdit (CsegKeys::algorithm, number);
        tree->setProperty (CsegKeys::algorithm, corrected, nullptr);
        return;
    }

    requestAlgorithm (corrected);
    sendLiveEdit (CsegKeys::algorithm, number);
}

void Cseg::requestAlgorithm (int number)
{
    if (requester == nullptr)
        return;

    // An Algorithm that cannot be asked for never comes, so the layer does not wait for it.
    if (! queueRequest ({ ObjectType::Algorithm, number, RequestMode::Dependent, requester }))
        return;

    algorithms.asked (number);

    if (layerTree != nullptr)
        layerTree->setProperty (LayerKeys::algorithmRequested, 1, nullptr);
}

bool Cseg::algorithmAnswered (int number)
{
    return algorithms.answered (number, correctedAlgorithm (readStoredValue (tree->getProperty (CsegKeys::algorithm), ReadAs::int16)));
}

/* A layer cannot take its alternative input from itself: a dial moved onto the own layer
   steps over it, and the result is stored in place of what was dialled, which sends it. A
   received value is kept as it came. */
void Cseg::altInputChanged (int value)
{
    const auto result = parsing ? value : ownLayerRule (value);
    lastAltInput = result;

    if (auto* dial = getAltInputDial())
        dial->getDial().showValue (result);

    if (result != value)
    {
        tree->setProperty (CsegKeys::altinput, result, nullptr);
        return;
    }

    sendLiveEdit (CsegKeys::altinput, result);
}

int Cseg::ownLayerRule (int value) const
{
    const auto ownLayer = layerIndex + 1;

    if (value != ownLayer)
        return value;

    if (value > lastAltInput)
        return value >= numLayers() ? lastAltInput : value + 1;

    if (value < lastAltInput)
        return value - 1;

    return value;
}

void Cseg::sendLiveEdit (const juce::Identifier& key, int value)
{
    BindingTable::send (*controls.getBindings().find (key), value, rowContext());
}

void Cseg::resized()
{
    const auto place = [this] (const juce::Identifier& key, int x, int y) -> juce::Component&
    {
        auto& control = *controls.get (key);
        control.setTopLeftPosition (x, y);
        return control;
    };

    auto& pitch = place (CsegKeys::pitch, 0, 5);
    auto& fine = place (CsegKeys::fine, 0, pitch.getBottom() + 20);
    auto& hz = place (CsegKeys::finehz, 0, fine.getBottom());
    auto& keyTrack = place (CsegKeys::keytrack, 0, hz.getBottom() + 5);
    place (CsegKeys::veltrack, 0, keyTrack.getBottom());

    // The sources line up under the Edit Algorithm button, wherever the layer put it.
    auto& column = *separators[1];
    column.setBounds (pitch.getRight(), pitch.getBottom() - 30, 5, 440);
    const auto button = editAlgorithmButton.getBounds();
    auto& source1 = place (CsegKeys::source1, column.getRight(), button.getY() + button.getHeight() + 75);
    const auto x = source1.getX();
    const auto indented = x + source1.getWidth() / 4;
    separators[2]->setBounds (column.getX(), source1.getY() - 5, 155, 2);
    auto& depth = place (CsegKeys::depth, indented, source1.getBottom() + 5);
    auto& source2 = place (CsegKeys::source2, x, depth.getBottom() + 15);
    separators[3]->setBounds (column.getX(), source2.getY() - 5, 155, 2);
    auto& depthControl = place (CsegKeys::depthcontrol, x, source2.getBottom());
    auto& minDepth = place (CsegKeys::mindepth, indented, depthControl.getBottom() + 5);
    auto& maxDepth = place (CsegKeys::maxdepth, indented, minDepth.getBottom());
    separators[4]->setBounds (column.getX(), maxDepth.getBottom() + 5, 155, 2);
    separators[0]->setBounds (source2.getRight(), 0, 2, 552);
}
