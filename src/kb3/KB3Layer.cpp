#include "KB3Layer.h"

#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "layer/LayerKeys.h"

namespace
{
// The pitch and keymap block of the layer's address, where the organ layer's edits go.
constexpr int pitchBlock = 10;

Binding shown (const DeclaredKey& key)
{
    return { Binding::Kind::none, key };
}
} // namespace

/* What the organ pages show of the layer, sent at the layer's pitch block: the upper keymap,
   its transpose and the coarse pitch; and the arrival of its FX chain, passed on. */
const std::vector<Binding>& KB3Layer::organRows()
{
    static const std::vector<Binding> rows {
        shown (LayerKeys::keymap1).sentIn (pitchBlock, 10).withAction (actionOf (&KB3Layer::keymapChanged)),
        shown (LayerKeys::transpose).sentIn (pitchBlock, 1),
        shown (LayerKeys::pitch).sentIn (pitchBlock, 15).sentBy (ruleOf (&KB3Layer::pitchInSteps)),
        shown (FxKeys::received).readAs (ReadAs::whole).withAction (actionOf (&KB3Layer::passOnReceivedChain)),
    };
    return rows;
}

KB3Layer::KB3Layer (juce::ValueTree* programTreeToUse)
    : Layer (0, programTreeToUse)
{
    for (const auto& row : organRows())
        organEdits.bind (row, organControl (row.key));
}

KB3Layer::~KB3Layer() = default;

// The layer's keymap and transpose dials, the pitch segment's coarse pitch dial.
BoundControl KB3Layer::organControl (const juce::Identifier& key)
{
    auto* dial = key == LayerKeys::pitch ? getCseg().getPitchDial() : getControls().dial (key);
    return dial != nullptr ? BoundControl (dial) : BoundControl();
}

void KB3Layer::resized() {}

void KB3Layer::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (ready && changedTree == getTree())
        organEdits.handle (changedTree, key, { *this, { 2, getLayerIndex(), pitchBlock, 0 }, {}, nullptr });
}

// Every new keymap number asks for its name, 0 included: the label then shows "None".
void KB3Layer::keymapChanged (int number)
{
    requestKeymapName (1, number);
}

// The instrument takes the organ's coarse pitch in steps of two semitones.
int KB3Layer::pitchInSteps (int value) const
{
    return static_cast<juce::int8> (value & 0xFF) / 2;
}

// The Program names its parameter destinations from the organ layer's FX chain too.
void KB3Layer::passOnReceivedChain (int value)
{
    if (auto* program = getProgramTree())
        program->setProperty (ProgramKeys::received, value != 0 ? getLayerIndex() + 1 : 0, nullptr);
}
