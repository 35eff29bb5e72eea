#include "LiveEdit.h"

#include "ProtocolState.h"

// The address cache: what the instrument was last sent. Level 0 is never a real level, so
// the first edit always sends the whole address.
static juce::uint8 lastEditLevel = 0;
static int lastEditLayer = 0;
static juce::uint8 lastEditBlock = 0;
static int lastEditInstance = 0;
static juce::uint8 lastEditParam = 0;

static void sendController (int controller, int value)
{
    sendMidi (juce::MidiMessage::controllerEvent (1, controller, value & 0x7F));
}

bool liveEditsAreSent() noexcept
{
    return protocolReady && midiOutput != nullptr;
}

void sendParameterChange (juce::uint8 level, int layer, juce::uint8 block, int instance, juce::uint8 param, int value)
{
    if (! liveEditsAreSent())
        return;

    if (level != lastEditLevel || layer != lastEditLayer || block != lastEditBlock)
    {
        lastEditLevel = level;
        lastEditLayer = layer;
        lastEditBlock = block;
        lastEditInstance = instance;
        lastEditParam = param;
        sendController (levelController, level);
        sendController (layerController, layer);
        sendController (blockController, block);
        sendController (instanceController, instance);
        sendController (paramController, param);
    }
    else if (instance != lastEditInstance)
    {
        lastEditInstance = instance;
        lastEditParam = param;
        sendController (instanceController, instance);
        sendController (paramController, param);
    }
    else if (param != lastEditParam)
    {
        lastEditParam = param;
        sendController (paramController, param);
    }

    const int clamped = juce::jlimit (-8192, 8191, value);
    sendController (valueHighController, clamped >= 0 ? (((clamped >> 7) & 0x3F) | 0x40) : ((clamped >> 7) & 0x3F));
    sendController (valueLowController, clamped);
}

void sendControlChange (juce::uint8 controller, juce::uint8 value)
{
    sendMidi (juce::MidiMessage::controllerEvent (1, controller & 0x7F, value & 0x7F));
}

void resetLiveEditAddress()
{
    lastEditLevel = 0;
    lastEditLayer = 0;
    lastEditBlock = 0;
    lastEditInstance = 0;
    lastEditParam = 0;
}
