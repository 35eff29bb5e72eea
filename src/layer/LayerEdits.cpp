#include "LayerEdits.h"

#include "LayerKeys.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"

namespace LayerEdits
{
namespace
{
    // Block numbers of the layer's live edits.
    constexpr int layerBlock = 1;
    constexpr int mapBlock = 2;
    constexpr int pitchBlock = 10;
    constexpr int segmentBlock = 11;
    constexpr int fxBlock = 12;

    Row edit (const juce::Identifier& key, int block, int parameter, Sent sent = Sent::value, ReadAs read = ReadAs::int16)
    {
        Row row;
        row.key = &key;
        row.block = block;
        row.parameter = parameter;
        row.sent = sent;
        row.read = read;
        return row;
    }

    // A key that is only shown.
    Row shown (const juce::Identifier& key, const juce::Identifier* controlKey = nullptr)
    {
        Row row;
        row.key = &key;
        row.controlKey = controlKey;
        return row;
    }

    // A key that no control shows and that sends nothing, but makes the layer act.
    Row acting (const juce::Identifier& key, Action action)
    {
        Row row;
        row.key = &key;
        row.shown = Shown::nowhere;
        row.action = action;
        return row;
    }

    Row withAction (Row row, Action action)
    {
        row.action = action;
        return row;
    }

    Row inFlags (Row row, int shift, int numBits = 1, bool inverted = false)
    {
        row.flagsShift = shift;
        row.flagsBits = numBits;
        row.flagsInverted = inverted;
        return row;
    }

    Row onSlot (Row row, Shown slot)
    {
        row.shown = slot;
        return row;
    }

    Row fx (const juce::Identifier& key, Shown slot, int parameter, Sent sent = Sent::value, ReadAs read = ReadAs::uint8)
    {
        return onSlot (edit (key, fxBlock, parameter, sent, read), slot);
    }

    std::vector<Row> makeRows()
    {
        using namespace LayerKeys;
        using FxKeys::fxbaux1send, FxKeys::fxbaux2send, FxKeys::fxboutput, FxKeys::fxbtypeaux1, FxKeys::fxbtypeaux2;

        std::vector<Row> rows {
            edit (enablelow, layerBlock, 0),
            edit (lowkey, layerBlock, 3),
            edit (highkey, layerBlock, 4),
            edit (lowvelocity, layerBlock, 5, Sent::velocity),
            edit (highvelocity, layerBlock, 5, Sent::velocity),
            edit (enable, layerBlock, 6),
            inFlags (withAction (edit (stereo, layerBlock, 8, Sent::moreFlags), Action::stereoLayout), 5),
            inFlags (edit (crossfadesense, layerBlock, 8, Sent::moreFlags), 4),
            edit (enablehigh, layerBlock, 10),
            edit (delaycontrol, layerBlock, 11),
            edit (mindelay, layerBlock, 12),
            edit (maxdelay, layerBlock, 13),
            edit (crossfade, layerBlock, 14),
            edit (freeze, layerBlock, 17),
            inFlags (edit (bend, layerBlock, 18, Sent::bend), 0, 2),
            edit (ignorerelease, layerBlock, 19),
            edit (sustainpedal, layerBlock, 20, Sent::sustainPedal),
            edit (sotenuto, layerBlock, 21),
            edit (holdthroughattack, layerBlock, 22),
            edit (holduntildecay, layerBlock, 23),
            inFlags (edit (opaque, layerBlock, 24), 3),
            inFlags (edit (enablesense, layerBlock, 25, Sent::clearedFlag), 2, 1, true),
            edit (pantable, mapBlock, 0),

            // These reach the instrument with the layer image only.
            shown (trigger),
            shown (ksr),
            shown (drumremaplayer, &ProgramKeys::remapen),
            shown (exclusivezonelayer, &ProgramKeys::exclmapid),

            edit (transpose, pitchBlock, 1),
            edit (keymapkeytrack, pitchBlock, 3),
            edit (keymapveltrack, pitchBlock, 4),
            edit (altmethod, pitchBlock, 9, Sent::altMethod),
            withAction (edit (keymap1, pitchBlock, 10), Action::keymapName),
            edit (altctrl, pitchBlock, 12),
            withAction (edit (timbreshift, pitchBlock, 13), Action::pitchRange),
            edit (playbackmode, pitchBlock, 25),

            edit (fine, segmentBlock, 2),
            edit (pan1, segmentBlock, 17),
            edit (panmode, segmentBlock, 18, Sent::panMode),

            fx (fxboutput, Shown::fxSlot3, 0, Sent::fxFlags),
            withAction (fx (fxbtypeaux1, Shown::fxSlot4, 0, Sent::fxFlags), Action::aux1SendType),
            withAction (fx (fxbtypeaux2, Shown::fxSlot5, 0, Sent::fxFlags), Action::aux2SendType),
            fx (fxbaux1send, Shown::fxSlot4, 2, Sent::aux1Send, ReadAs::int8),
            fx (FxKeys::prepost1, Shown::fxSlot4, 2, Sent::prePost1),
            fx (fxbaux2send, Shown::fxSlot5, 3, Sent::aux2Send, ReadAs::int8),
            fx (FxKeys::prepost2, Shown::fxSlot5, 3, Sent::prePost2),
            withAction (fx (FxKeys::lyrfxmode, Shown::fxSlot3, 4), Action::fxLayout),
            fx (FxKeys::otherlyrix, Shown::fxSlot3, 5),
            fx (FxKeys::mod1, Shown::fxSlot4, 6),
            fx (FxKeys::mod2, Shown::fxSlot5, 7),

            acting (globalflaglayer, Action::modBlocks),
            acting (FxKeys::received, Action::received),
            acting (algorithmRequested, Action::algorithmRequested),
            acting (algstate, Action::algorithmReceived),
        };

        // The selectors of segments 1 to 4; their action shows none as the first item.
        for (int segment = 1; segment <= 4; ++segment)
        {
            auto row = withAction (edit (dspfid[segment], segmentBlock, 0, Sent::dspFunction), Action::dspFunction);
            row.instance = segment;
            rows.push_back (row);
        }

        return rows;
    }
} // namespace

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = makeRows();
    return table;
}
} // namespace LayerEdits
