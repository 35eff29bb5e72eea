#include "Layer.h"

#include "DspLayouts.h"
#include "LayerKeys.h"
#include "PitchLayouts.h"
#include "constants/LabelLists.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "effects/FxKeys.h"
#include "effects/FxLayouts.h"

namespace
{
using Kind = Binding::Kind;

// The blocks of the layer's live edits, at level 2 with the layer's index as the layer.
constexpr int layerBlock = 1;
constexpr int mapBlock = 2;
constexpr int pitchBlock = 10;
constexpr int segmentBlock = 11;
constexpr int fxBlock = 12;

const std::vector<int> noFunctionIds { 0 };

// The instrument numbers the sustain pedal "Off", "On", "On2", "On3": the places of the
// values the layer keeps for them.
const std::vector<int> sustainPedalSent { 66, 0, 64, 4 };

Binding toggle (const DeclaredKey& key, const char* caption)
{
    return { Kind::toggle, key, caption };
}

Binding combo (const DeclaredKey& key, const char* caption, const std::vector<juce::String>& items, const std::vector<int>* ids = nullptr)
{
    return { Kind::combo, key, caption, 0, 0, &items, ids };
}

Binding knob (const DeclaredKey& key, const char* caption, int minimum, int maximum, const std::vector<juce::String>* table = nullptr, const char* unit = "")
{
    return { Kind::knob, key, caption, minimum, maximum, table, nullptr, unit };
}

// A key that a control built elsewhere shows (its owner's, or the one of the key given), or
// none does.
Binding shown (const DeclaredKey& key, const DeclaredKey& shownBy = {})
{
    Binding row { Kind::none, key };
    row.shownBy = shownBy;
    return row;
}

// A key of the layer block's second flags byte, whose bits the kept byte follows.
Binding inSecondFlags (Binding row)
{
    row.keepsBits = true;
    return row;
}

Binding onProgramTree (Binding row)
{
    row.tree = TreeRole::program;
    return row;
}

Binding sentWith (Binding row, const std::vector<Binding>& after)
{
    row.sentAfter = &after;
    return row;
}

// A field of slot 3's record, shown on the owner controls of the layer's FX slots.
Binding fx (const DeclaredKey& key, int parameter, SendAs rule = SendAs::value, ReadAs read = ReadAs::uint8)
{
    return shown (key).readAs (read).sentIn (fxBlock, parameter).sentAs (rule, &FxLayouts::recordFor (3));
}

// The instrument takes a pitch together with the shift and transposition it is relative to.
const std::vector<Binding>& pitchCompanions()
{
    static const std::vector<Binding> rows {
        shown (LayerKeys::timbreshift).readAs (ReadAs::int8).sentIn (pitchBlock, 13),
        shown (LayerKeys::transpose).readAs (ReadAs::int8).sentIn (pitchBlock, 1),
    };
    return rows;
}
} // namespace

/* The layer's keys: the controls of the "Layer" page (two on the Program's tree) and the DSP
   selectors in the order they are made, then the keys that controls built elsewhere show
   and those that only make the layer act. Rows that pack a byte ask the layer block's
   layout where they name none. */
const std::vector<Binding>& Layer::rows()
{
    using namespace LayerKeys;
    constexpr auto field = SendAs::field;
    constexpr auto keptField = SendAs::keptField;

    static const std::vector<Binding> table = []
    {
        const auto* pitchSegment = &csegLayout();
        const auto* ampSegment = &hsegLayout (0, {});

        std::vector<Binding> r {
            toggle (fmflag, "FM"),
            inSecondFlags (toggle (opaque, "Opaque").sentIn (layerBlock, 24)),
            toggle (sotenuto, "Sostenuto Pedal").sentIn (layerBlock, 21),
            toggle (freeze, "Freeze Pedal").sentIn (layerBlock, 17),
            toggle (ignorerelease, "Ignore Release").sentIn (layerBlock, 19),
            toggle (holdthroughattack, "Hold Through Attack").sentIn (layerBlock, 22),
            toggle (holduntildecay, "Hold Until Decay").sentIn (layerBlock, 23),
            knob (lowkey, "Low key", 0, 127, &noteNames).sentIn (layerBlock, 3),
            knob (highkey, "High key", 0, 127, &noteNames).sentIn (layerBlock, 4),
            knob (mindelay, "Min delay", 0, 255, &layerDelayLabels, "s").sentIn (layerBlock, 12),
            knob (maxdelay, "Max delay", 0, 255, &layerDelayLabels, "s").sentIn (layerBlock, 13),
            knob (enablelow, "Enable Low", -128, 127).sentIn (layerBlock, 0),
            knob (enablehigh, "Enable High", -128, 127).sentIn (layerBlock, 10),
            combo (lowvelocity, "Low Velocity", velocityLevelLabels).sentIn (layerBlock, 5).sentAs (field),
            combo (highvelocity, "High Velocity", velocityLevelLabels).sentIn (layerBlock, 5).sentAs (field),
            inSecondFlags (combo (bend, "Bend", bendModeLabels).sentIn (layerBlock, 18).sentAs (SendAs::zeroLast)),
            // The trigger and the string resonance reach the instrument with the layer image only.
            combo (trigger, "Trigger", layerTriggerLabels),
            combo (delaycontrol, "Delay Control", layerControlSourceLabels, &layerControlSourceIds).sentIn (layerBlock, 11),
            combo (enable, "Enable", globalControlSourceLabels, &globalControlSourceIds).sentIn (layerBlock, 6),
            inSecondFlags (combo (enablesense, "Enable Sense", senseLabels).sentIn (layerBlock, 25).sentAs (SendAs::coded)),
            combo (sustainpedal, "Sustain Pedal", sustainPedalLabels, &sustainPedalValues).sentIn (layerBlock, 20).sentAs (SendAs::placeIn, sustainPedalSent),
            inSecondFlags (toggle (stereo, "Stereo").sentIn (layerBlock, 8).sentAs (keptField).withAction (actionOf (&Layer::showStereo))),
            toggle (ksr, "String Resonance"),
            combo (altctrl, "Alt Control", layerControlSourceLabels, &layerControlSourceIds).sentIn (pitchBlock, 12),
            combo (altmethod, "Alt Method", altMethodLabels).sentIn (pitchBlock, 9).sentAs (SendAs::bits, pitchSegment),
            combo (playbackmode, "Playback Mode", playbackModeLabels, &playbackModeValues).sentIn (pitchBlock, 25),
            knob (keymap1, "Keymap 1", 0, 8191).sentIn (pitchBlock, 10).withAction (actionOf (&Layer::requestFirstKeymapName)),
            knob (keymap2, "Keymap 2", 0, 8191),
            knob (transpose, "Transpose", -128, 127, nullptr, "ST").sentIn (pitchBlock, 1),
            knob (timbreshift, "Timbre Shift", -60, 60, nullptr, "ST").sentIn (pitchBlock, 13).withAction (actionOf (&Layer::rangePitchDial)),
            knob (keymapkeytrack, "Key Track", -120, 120, &keyTrackCentsLabels, "ct").sentIn (pitchBlock, 3),
            knob (keymapveltrack, "Vel Track", -123, 123, &centsLabels, "ct").sentIn (pitchBlock, 4),
            inSecondFlags (combo (crossfadesense, "Crossfade Sense", senseLabels).sentIn (layerBlock, 8).sentAs (keptField)),
            combo (crossfade, "Crossfade", layerControlSourceLabels, &layerControlSourceIds).sentIn (layerBlock, 14),
            combo (panmode, "Pan Mode", layerPanModeLabels).sentIn (segmentBlock, 18).sentAs (SendAs::bits, ampSegment),
            combo (pantable, "Pan Table", panTableNames, &panTableIds).sentIn (mapBlock, 0),
            knob (pan1, "Pan 1", -64, 64).sentIn (segmentBlock, 17),
            // The Amp segment's second parameter, shown as the second pan.
            knob (fine, "Pan 2", -64, 64).sentIn (segmentBlock, 2),

            // Program-wide settings, shown on every layer's page and kept in the Program's tree;
            // the layer shows the copies the Program writes into its own, and sends nothing.
            onProgramTree (combo (ProgramKeys::remapen, "Drum Remap", drumRemapLabels)),
            onProgramTree (combo (ProgramKeys::exclmapid, "Exclusive Zone", exclusiveZoneNames)),
            shown (drumremaplayer, ProgramKeys::remapen),
            shown (exclusivezonelayer, ProgramKeys::exclmapid),

            fx (FxKeys::fxboutput, 0, field),
            fx (FxKeys::fxbtypeaux1, 0, field).withAction (actionOf (&Layer::showAux1SendType)),
            fx (FxKeys::fxbtypeaux2, 0, field).withAction (actionOf (&Layer::showAux2SendType)),
            fx (FxKeys::fxbaux1send, 2, field, ReadAs::int8),
            fx (FxKeys::prepost1, 2, field),
            fx (FxKeys::fxbaux2send, 3, field, ReadAs::int8),
            fx (FxKeys::prepost2, 3, field),
            fx (FxKeys::lyrfxmode, 4).withAction (actionOf (&Layer::showFxLayout)),
            fx (FxKeys::otherlyrix, 5),
            fx (FxKeys::mod1, 6),
            fx (FxKeys::mod2, 7),

            shown (globalflaglayer).withAction (actionOf (&Layer::showModBlocksFor)),
            shown (FxKeys::received).withAction (actionOf (&Layer::relayReceived)),
            shown (algorithmRequested).withAction (actionOf (&Layer::algorithmRequestChanged)),
            shown (algstate).withAction (actionOf (&Layer::algorithmStateChanged)),
        };

        // The selectors of segments 1 to 4; their action shows none as the first item.
        for (int segment = 1; segment <= 4; ++segment)
        {
            auto selector = combo (dspfid[segment], "", noDspFunctionLabels, &noFunctionIds).sentIn (segmentBlock, 0).sentAs (SendAs::noneAsZero);
            selector.instance = segment;
            selector.action = [segment] (KBase& layer, int value)
            { static_cast<Layer&> (layer).showDspFunction (segment, value); };
            r.push_back (selector);
        }

        return r;
    }();
    return table;
}

/* A Program's layer editor also sends the second keymap and the pitch, and asks for the
   keymap's name (the organ layer sends its pitch in steps of its own). These rows take the
   place of the layer's own for those keys. */
const std::vector<Binding>& Layer::editorRows()
{
    using namespace LayerKeys;

    static const std::vector<Binding> table {
        shown (keymap2).sentIn (pitchBlock, 7).withAction (actionOf (&Layer::requestSecondKeymapName)),
        sentWith (shown (pitch).sentIn (pitchBlock, 15), pitchCompanions()),
    };
    return table;
}
