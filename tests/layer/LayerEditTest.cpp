#include "AlgorithmPayloadBuilder.h"
#include "LayerTestSupport.h"

#include "constants/Tables.h"
#include "effects/FxKeys.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"

#include <functional>

namespace
{
using namespace LayerKeys;

class LayerEditTest : public LayerTest
{
protected:
    // A layer read from the image, its Algorithm (the default wiring) received, ready for edits.
    std::unique_ptr<Layer> received (int layerIndex, const LayerImage& image)
    {
        auto layer = makeLayer (layerIndex);
        receive (*layer, image);
        parseAsReceived (layer->getAlgdata(), AlgorithmPayload().build().get());
        buildPagesOf (*layer);
        readyForEdits();
        return layer;
    }

    // As the Program's layer editor shows them: a control is clicked only where it is shown.
    static void buildPagesOf (Layer& layer)
    {
        layer.buildLayerPage();
        layer.buildDspPage();
        layer.buildEnvPage (2);
        layer.buildModPage (3);
        layer.getTabs().setVisible (true);
    }

    static void choose (KLabeledComboBox* box, int itemId)
    {
        ASSERT_NE (box, nullptr);
        box->getCombo().chooseItem (itemId);
    }
};
} // namespace

/* One edit on each control kind of the "Layer" page, made as the user makes it, from an
   address the instrument has not been sent yet: exact Control Changes. */
TEST_F (LayerEditTest, LayerPageEditsSendTheirLiveEdits)
{
    struct Case
    {
        const char* name;
        std::function<void (LayerImage&)> image;
        std::function<void (Layer&)> edit;
        const char* sent;
        std::function<void (Layer&)> after = {};
    };

    const Case cases[] {
        { "low velocity 2 with high velocity 5", [] (LayerImage& i)
          { i.velocity = 0x02; },
          [] (Layer& l)
          { choose (l.getControls().combo (lowvelocity), 3); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 05 B0 76 40 B0 77 12" },
        { "bend Off", [] (LayerImage& i)
          { i.moreFlags = 0xA7; },
          [] (Layer& l)
          { choose (l.getControls().combo (bend), 2); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 12 B0 76 40 B0 77 00",
          [] (Layer& l)
          { EXPECT_TRUE (l.getTree()[lyrblkmoreflags].equalsWithSameType (0xA5)); } },
        { "bend All", [] (LayerImage& i)
          { i.moreFlags = 0x01; },
          [] (Layer& l)
          { choose (l.getControls().combo (bend), 1); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 12 B0 76 40 B0 77 02" },
        { "stereo off", [] (LayerImage& i)
          { i.moreFlags = 0xA5; },
          [] (Layer& l)
          { click (*l.getControls().toggle (stereo)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 08 B0 76 40 B0 77 05",
          [] (Layer& l)
          { EXPECT_TRUE (l.getTree()[lyrblkmoreflags].equalsWithSameType (0x85)); } },
        { "crossfade sense Reverse keeps bit 6 as read and sends no reverse trigger", [] (LayerImage& i)
          { i.moreFlags = 0xC1; },
          [] (Layer& l)
          { choose (l.getControls().combo (crossfadesense), 2); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 08 B0 76 40 B0 77 51",
          [] (Layer& l)
          { EXPECT_TRUE (l.getTree()[lyrblkmoreflags].equalsWithSameType (0xD1)); } },
        { "opaque", [] (LayerImage& i)
          { i.moreFlags = 0x10; },
          [] (Layer& l)
          { click (*l.getControls().toggle (opaque)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 18 B0 76 40 B0 77 01",
          [] (Layer& l)
          { EXPECT_TRUE (l.getTree()[lyrblkmoreflags].equalsWithSameType (0x18)); } },
        { "enable sense Inverted", [] (LayerImage& i)
          { i.moreFlags = 0x04; },
          [] (Layer& l)
          { choose (l.getControls().combo (enablesense), 2); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 19 B0 76 40 B0 77 00",
          [] (Layer& l)
          { EXPECT_TRUE (l.getTree()[lyrblkmoreflags].equalsWithSameType (0x00)); } },
        { "sustain pedal Off", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (sustainpedal), itemIdOf (sustainPedalValues, 66)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 14 B0 76 40 B0 77 00" },
        { "sustain pedal On2", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (sustainpedal), itemIdOf (sustainPedalValues, 64)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 14 B0 76 40 B0 77 02" },
        { "sustain pedal On3", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (sustainpedal), itemIdOf (sustainPedalValues, 4)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 14 B0 76 40 B0 77 03" },
        { "sustain pedal On", [] (LayerImage& i)
          { i.blockFlags = 0x42; },
          [] (Layer& l)
          { choose (l.getControls().combo (sustainpedal), itemIdOf (sustainPedalValues, 0)); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 14 B0 76 40 B0 77 01" },
        { "enable low -1", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getControls().dial (enablelow)->getDial(), "-1"); },
          "B0 6E 02 B0 6F 03 B0 70 01 B0 71 00 B0 72 00 B0 76 3F B0 77 7F" },
        { "pan table", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (pantable), itemIdOf (panTableIds, 11)); },
          "B0 6E 02 B0 6F 03 B0 70 02 B0 71 00 B0 72 00 B0 76 40 B0 77 0B" },
        { "pan mode Auto", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (panmode), 3); },
          "B0 6E 02 B0 6F 03 B0 70 0B B0 71 00 B0 72 12 B0 76 40 B0 77 40" },
        { "pan 2 is the Amp segment's second parameter", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getControls().dial (fine)->getDial(), "-3"); },
          "B0 6E 02 B0 6F 03 B0 70 0B B0 71 00 B0 72 02 B0 76 3F B0 77 7D" },
        { "alt method Continuous", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getControls().combo (altmethod), 2); },
          "B0 6E 02 B0 6F 03 B0 70 0A B0 71 00 B0 72 09 B0 76 40 B0 77 20" },
        { "timbre shift 12", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getControls().dial (timbreshift)->getDial(), "12"); },
          "B0 6E 02 B0 6F 03 B0 70 0A B0 71 00 B0 72 0D B0 76 40 B0 77 0C",
          [] (Layer& l)
          {
              auto& pitchDial = l.getCseg().getPitchDial()->getDial();
              EXPECT_EQ (pitchDial.getMinimum(), -140.0);
              EXPECT_EQ (pitchDial.getMaximum(), 115.0);
          } },
        { "aux 1 type % with aux 2 type % and output B", [] (LayerImage& i)
          { i.fx.flags = 0x05; },
          [] (Layer& l)
          { choose (l.getFxSlot (4).getOwnerControls().combo (FxKeys::fxbtypeaux1), 2); },
          "B0 6E 02 B0 6F 03 B0 70 0C B0 71 00 B0 72 00 B0 76 40 B0 77 07",
          [] (Layer& l)
          {
              auto& send = l.getFxSlot (4).getOwnerControls().dial (FxKeys::fxbaux1send)->getDial();
              EXPECT_EQ (send.getMaximum(), 100.0);
          } },
        { "output B with both aux types", [] (LayerImage& i)
          { i.fx.flags = 0x06; },
          [] (Layer& l)
          { choose (l.getFxSlot (3).getOwnerControls().combo (FxKeys::fxboutput), 2); },
          "B0 6E 02 B0 6F 03 B0 70 0C B0 71 00 B0 72 00 B0 76 40 B0 77 07" },
        { "pre on aux 1 with its send", [] (LayerImage& i)
          { i.fx.aux1 = 0x64; },
          [] (Layer& l)
          { choose (l.getFxSlot (4).getOwnerControls().combo (FxKeys::prepost1), 2); },
          "B0 6E 02 B0 6F 03 B0 70 0C B0 71 00 B0 72 02 B0 76 41 B0 77 64" },
        { "aux 2 send with Pre", [] (LayerImage& i)
          { i.fx.aux2 = 0x80; },
          [] (Layer& l)
          { l.getFxSlot (5).getOwnerControls().dial (FxKeys::fxbaux2send)->getDial().keyPressed (juce::KeyPress (juce::KeyPress::upKey)); },
          "B0 6E 02 B0 6F 03 B0 70 0C B0 71 00 B0 72 03 B0 76 41 B0 77 01" },
        { "trigger and string resonance send nothing", [] (LayerImage&) {}, [] (Layer& l)
          {
              choose (l.getControls().combo (trigger), 3);
              click (*l.getControls().toggle (ksr)); },
          "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LayerImage image;
        c.image (image);
        auto layer = received (3, image);

        c.edit (*layer);
        pumpMessages();
        EXPECT_EQ (sent(), c.sent);

        if (c.after != nullptr)
            c.after (*layer);

        // The same edit made while the protocol is not ready sends nothing.
        layer = received (3, image);
        protocolReady = false;
        c.edit (*layer);
        pumpMessages();
        EXPECT_EQ (sent(), "");
    }
}

/* The layer's other pages show its blocks' controls; an edit there goes out at the block's
   address with this layer's index. */
TEST_F (LayerEditTest, EditsOnTheOtherPagesCarryTheLayersIndex)
{
    struct Case
    {
        const char* name;
        std::function<void (LayerImage&)> image;
        std::function<void (Layer&)> edit;
        const char* sent;
    };

    const Case cases[] {
        { "DSP: coarse of a shaper, unsigned 200", [] (LayerImage& i)
          { i.segments[3].dspId = 19; },
          [] (Layer& l)
          { typeInto (l.getSegment (3).getDial (HsegKeys::coarseu).getDial(), shaperAmountLabels[198]); },
          "B0 6E 02 B0 6F 02 B0 70 0B B0 71 03 B0 72 01 B0 76 3F B0 77 48" },
        { "DSP: fine goes with its coarse value", [] (LayerImage& i)
          {
              i.segments[1].dspId = 15;
              i.segments[1].mainParameter = 12; },
          [] (Layer& l)
          { typeInto (l.getSegment (1).getDial (fine).getDial(), "30"); },
          "B0 6E 02 B0 6F 02 B0 70 0B B0 71 01 B0 72 01 B0 76 40 B0 77 0C B0 72 02 B0 76 40 B0 77 1E" },
        { "DSP: Algorithm 28 dialled to 29 lands on 101", [] (LayerImage& i)
          { i.cseg.algorithm = 28; },
          [] (Layer& l)
          { typeInto (l.getCseg().getAlgorithmDial()->getDial(), "29"); },
          "B0 6E 02 B0 6F 02 B0 70 0A B0 71 00 B0 72 1A B0 76 40 B0 77 1D B0 76 40 B0 77 65" },
        { "Env: attack 1 time 200", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getEnvelope (0).getTimeDial (0), envTimeLabels[200]); },
          "B0 6E 02 B0 6F 02 B0 70 09 B0 71 00 B0 72 02 B0 76 3F B0 77 48" },
        { "Env: amplitude release 1 level 150", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getEnvelope (0).getLevelDial (4).getDial(), "150"); },
          "B0 6E 02 B0 6F 02 B0 70 09 B0 71 00 B0 72 09 B0 76 3F B0 77 16" },
        { "Env: loop type Seg3Fw with 5 loops", [] (LayerImage& i)
          { i.envelopes[1].loops = 5; },
          [] (Layer& l)
          { choose (l.getEnvelope (1).getControls().combo ("looptype"), 4); },
          "B0 6E 02 B0 6F 02 B0 70 09 B0 71 01 B0 72 00 B0 76 40 B0 77 2B" },
        { "EnvC: attack adjust 0.018", [] (LayerImage&) {}, [] (Layer& l)
          { typeInto (l.getEnvelopeControl().getControls().dial ("attackadjust")->getDial(), "0.018"); },
          "B0 6E 02 B0 6F 02 B0 70 06 B0 71 00 B0 72 01 B0 76 3F B0 77 55" },
        { "Mod: GFUN 4 input b", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getProgramFun (3).getControls().combo ("inputb"), itemIdOf (globalFunInputIds, 1)); },
          "B0 6E 01 B0 6F 02 B0 70 03 B0 71 01 B0 72 02 B0 76 40 B0 77 01" },
        { "Mod: LFO 2 phase", [] (LayerImage&) {}, [] (Layer& l)
          { choose (l.getLfo (1).getControls().combo ("phase"), 4); },
          "B0 6E 02 B0 6F 02 B0 70 05 B0 71 01 B0 72 03 B0 76 40 B0 77 03" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LayerImage image;
        c.image (image);
        auto layer = received (2, image);
        c.edit (*layer);
        pumpMessages();
        EXPECT_EQ (sent(), c.sent);
    }
}

TEST_F (LayerEditTest, StereoShowsTheSecondKeymapAndPan)
{
    auto layer = makeLayer();
    auto& keymapDial = *layer->getControls().dial (keymap1);
    auto& panDial = *layer->getControls().dial (pan1);

    layer->getTree().setProperty (stereo, 1, nullptr);
    EXPECT_EQ (keymapDial.getCaption().getText(), "Keymap 1");
    EXPECT_EQ (panDial.getCaption().getText(), "Pan 1");
    EXPECT_TRUE (layer->getControls().get (keymap2)->isVisible());
    EXPECT_TRUE (layer->getKeymapNameLabel (2).isVisible());
    EXPECT_TRUE (layer->getControls().get (fine)->isVisible());

    layer->getTree().setProperty (stereo, 0, nullptr);
    EXPECT_EQ (keymapDial.getCaption().getText(), "Keymap");
    EXPECT_EQ (panDial.getCaption().getText(), "Pan");
    EXPECT_FALSE (layer->getControls().get (keymap2)->isVisible());
    EXPECT_FALSE (layer->getKeymapNameLabel (2).isVisible());
    EXPECT_FALSE (layer->getControls().get (fine)->isVisible());
}

TEST_F (LayerEditTest, AKeymapNumberAsksForItsNameOnBehalfOfTheProgram)
{
    auto layer = makeLayer (1);
    holdRequests();
    readyForEdits();

    typeInto (layer->getControls().dial (keymap1)->getDial(), "205");
    typeInto (layer->getControls().dial (keymap1)->getDial(), "0");
    EXPECT_EQ (sent(), "B0 6E 02 B0 6F 01 B0 70 0A B0 71 00 B0 72 0A B0 76 41 B0 77 4D B0 76 40 B0 77 00");
    ASSERT_EQ (requestQueue.size(), 2u);

    for (const auto& request : requestQueue)
    {
        EXPECT_EQ (request.type, ObjectType::Keymap);
        EXPECT_EQ (request.mode, RequestMode::Name);
        EXPECT_EQ (request.requester.get(), &requester);
    }

    EXPECT_EQ (requestQueue.front().number, 205);
    EXPECT_EQ (requestQueue.back().number, 0);
    EXPECT_TRUE (layer->awaitsKeymapName (1));

    // A name shows only while the keymap holds the number it answers; keymap 0 is "None"
    // whatever comes back.
    layer->setBlockDepName ({ ObjectType::Keymap, 205 }, "Grand Piano");
    EXPECT_EQ (layer->getKeymapNameLabel (1).getText(), "None");
    layer->setBlockDepName ({ ObjectType::Keymap, 0 }, "Not found");
    EXPECT_EQ (layer->getKeymapNameLabel (1).getText(), "None");
    EXPECT_FALSE (layer->awaitsKeymapName (1));

    typeInto (layer->getControls().dial (keymap1)->getDial(), "205");
    layer->setBlockDepName ({ ObjectType::Keymap, 205 }, "Grand Piano");
    EXPECT_EQ (layer->getKeymapNameLabel (1).getText(), "Grand Piano");
    EXPECT_FALSE (layer->awaitsKeymapName (1));

    // A name nobody waits for is dropped, and so is a chain's of the number awaited.
    layer->setBlockDepName ({ ObjectType::Keymap, 205 }, "Stray");
    EXPECT_EQ (layer->getKeymapNameLabel (1).getText(), "Grand Piano");
    typeInto (layer->getControls().dial (keymap1)->getDial(), "7");
    layer->setBlockDepName ({ ObjectType::FxChain, 7 }, "Hall");
    EXPECT_NE (layer->getKeymapNameLabel (1).getText(), "Hall");
    EXPECT_TRUE (layer->awaitsKeymapName (1));
}

TEST_F (LayerEditTest, TheLayerFxModeShowsTheControlsItUses)
{
    auto layer = makeLayer();
    auto& insert = layer->getFxSlot (3);
    auto* useFxFrom = insert.getUseFxFromDial();

    program.setProperty (ProgramKeys::numlayers, 8, nullptr);
    layer->getTree().setProperty (FxKeys::lyrfxmode, 2, nullptr);
    EXPECT_TRUE (useFxFrom->isVisible());
    EXPECT_EQ (useFxFrom->getDial().getRange(), juce::Range<double> (0.0, 7.0));
    EXPECT_EQ (textOf (useFxFrom->getDial()), "1");
    EXPECT_FALSE (layer->getFxSlot (4).isVisible());

    program.setProperty (ProgramKeys::numlayers, 1, nullptr);
    layer->getTree().setProperty (FxKeys::lyrfxmode, 0, nullptr);
    layer->getTree().setProperty (FxKeys::lyrfxmode, 2, nullptr);
    EXPECT_EQ (useFxFrom->getDial().getRange(), juce::Range<double> (-1.0, 0.0));

    layer->getTree().setProperty (FxKeys::lyrfxmode, 1, nullptr);
    EXPECT_FALSE (useFxFrom->isVisible());
    EXPECT_TRUE (insert.getControls().get (FxKeys::fxbchainid)->isVisible());
    EXPECT_TRUE (insert.getChainNameLabel().isVisible());
    EXPECT_TRUE (insert.getOwnerControls().get (FxKeys::fxboutput)->isVisible());
    EXPECT_TRUE (layer->getFxSlot (4).isVisible());
    EXPECT_TRUE (layer->getFxSlot (5).isVisible());

    layer->getTree().setProperty (FxKeys::lyrfxmode, 0, nullptr);
    EXPECT_FALSE (insert.getControls().get (FxKeys::fxbchainid)->isVisible());
    EXPECT_FALSE (layer->getFxSlot (5).isVisible());
    EXPECT_FALSE (useFxFrom->isVisible());
}

TEST_F (LayerEditTest, TheProgramsKeysReachTheLayerAndBack)
{
    auto layer = makeLayer (3);
    readyForEdits();

    // Received FX-chain data is reported as this layer's.
    layer->getTree().setProperty (FxKeys::received, 5, nullptr);
    EXPECT_TRUE (program[ProgramKeys::received].equalsWithSameType (4));
    layer->getTree().setProperty (FxKeys::received, 0, nullptr);
    EXPECT_TRUE (program[ProgramKeys::received].equalsWithSameType (0));

    // The Program's drum remap and exclusive zone are edited in its tree and shown from the
    // copies it writes into the layer; the Program sends their live edits.
    choose (layer->getControls().combo (ProgramKeys::remapen), 2);
    EXPECT_TRUE (program[ProgramKeys::remapen].equalsWithSameType (1));
    EXPECT_FALSE (layer->getTree().hasProperty (ProgramKeys::remapen));
    layer->setDrumRemapLayer (2);
    layer->setExclusiveZoneLayer (5);
    EXPECT_EQ (layer->getControls().combo (ProgramKeys::remapen)->getCombo().getSelectedId(), 3);
    EXPECT_EQ (layer->getControls().combo (ProgramKeys::exclmapid)->getCombo().getSelectedId(), 6);
    EXPECT_EQ (sent(), "");

    // An Algorithm asked for lets the segments react again.
    segmentsReady = false;
    layer->getTree().setProperty (algorithmRequested, 1, nullptr);
    EXPECT_TRUE (segmentsReady);

    // A layer that is not ready does nothing, not even show.
    layer->ready = false;
    layer->getTree().setProperty (lowkey, 60, nullptr);
    EXPECT_EQ (layer->getControls().dial (lowkey)->getDial().getValue(), 0.0);
    EXPECT_EQ (sent(), "");
}
