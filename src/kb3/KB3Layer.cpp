#include "KB3Layer.h"

#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "layer/LayerKeys.h"
#include "protocol/KObjectProtocol.h"
#include "protocol/LiveEdit.h"

namespace
{
// The pitch and keymap block of the layer's address, and its parameters.
constexpr juce::uint8 pitchBlock = 10;
constexpr int transposeParameter = 1;
constexpr int keymapParameter = 10;
constexpr int pitchParameter = 15;

// The instrument takes the organ's coarse pitch in steps of two semitones.
int pitchSent (int value)
{
    return static_cast<juce::int8> (value & 0xFF) / 2;
}
} // namespace

KB3Layer::KB3Layer (juce::ValueTree* programTreeToUse)
    : Layer (0, programTreeToUse)
{
}

KB3Layer::~KB3Layer() = default;

void KB3Layer::resized() {}

void KB3Layer::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (! ready || changedTree != getTree())
        return;

    const auto value = storedInt (changedTree[key]);
    const auto wide = static_cast<int> (static_cast<juce::int16> (value));

    if (key == LayerKeys::keymap1)
    {
        getControls().dial (LayerKeys::keymap1)->getDial().showValue (wide);
        keymapChanged (wide);
    }
    else if (key == LayerKeys::transpose)
    {
        getControls().dial (LayerKeys::transpose)->getDial().showValue (wide);
        sendLiveEdit (transposeParameter, wide);
    }
    else if (key == LayerKeys::pitch)
    {
        getCseg().getPitchDial()->getDial().showValue (wide);
        sendLiveEdit (pitchParameter, pitchSent (value));
    }
    else if (key == FxKeys::received)
    {
        // The Program names its parameter destinations from the organ layer's FX chain too.
        if (auto* program = getProgramTree())
            program->setProperty (ProgramKeys::received, value != 0 ? getLayerIndex() + 1 : 0, nullptr);
    }
}

// Every new keymap number asks for its name, 0 included: the label then shows "None".
void KB3Layer::keymapChanged (int number)
{
    askKeymapName (1, number);
    sendLiveEdit (keymapParameter, number);
}

void KB3Layer::sendLiveEdit (int parameter, int value)
{
    sendParameterChange (2, getLayerIndex(), pitchBlock, 0, static_cast<juce::uint8> (parameter), value);
}
