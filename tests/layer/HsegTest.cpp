#include "DspTestSupport.h"
#include "constants/Tables.h"
#include "controls/ControlTestSupport.h"
#include "controls/KDialLookAndFeel.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"
#include "layer/LayerState.h"
#include "layer/ModSourceUpdate.h"
#include "protocol/RequestQueue.h"

#include <functional>
#include <utility>
#include <vector>

namespace
{
using HsegTest = DspSegmentTest;

constexpr int noSetup = -1;

bool everyPropertyIsInt (const juce::ValueTree& tree)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
        if (! tree[tree.getPropertyName (i)].isInt())
            return false;

    return true;
}
} // namespace

TEST_F (HsegTest, EachSegmentEmitsTheBytesItRead)
{
    struct Case
    {
        const char* name;
        int segment;
        int dspId; // the function it is set up for, part 0 unless given
        int part;
        bool unsignedMain; // which dials show: they choose the view of bytes 2 and 3
        bool keyStart;
    };

    const Case cases[] {
        { "Amp, level", 0, 1, 0, false, false },
        { "F 1, frequency: signed views", 1, 15, 0, false, false },
        { "F 2, width: unsigned main dial", 2, 3, 1, true, false },
        { "F 3, distortion: KStart dial", 3, 20, 0, false, true },
        { "F 4, shaper: both unsigned", 4, 19, 0, true, true },
        { "F 4, before any setup", 4, noSetup, 0, false, false },
    };

    for (const auto& c : cases)
    {
        layer = juce::ValueTree ("modeltype");
        auto segment = makeSegment (c.segment);

        if (c.dspId != noSetup)
            segment->configureForDspFunction (c.dspId, c.part);

        ASSERT_EQ (segment->getDial (HsegKeys::coarseu).isVisible(), c.unsignedMain) << c.name;
        ASSERT_EQ (segment->getDial (HsegKeys::fineks).isVisible(), c.keyStart) << c.name;

        const auto block = HsegBlock::everyFieldSet (c.dspId == noSetup ? 15 : c.dspId);
        parse (*segment, block);
        EXPECT_EQ (hex (emit (*segment)), hex (block.build().get())) << c.name;
        EXPECT_TRUE (everyPropertyIsInt (segment->getTree())) << c.name;
        EXPECT_TRUE (everyPropertyIsInt (layer)) << c.name;

        // Showing the values writes nothing back.
        pumpMessages();
        EXPECT_EQ (hex (emit (*segment)), hex (block.build().get())) << c.name;
    }
}

TEST_F (HsegTest, TheAmpSegmentKeepsItsPanAndFineInTheLayer)
{
    struct Case
    {
        int segment;
        const juce::Identifier& key;
        bool inLayer;
        int value;
    };

    // everyFieldSet: second parameter 0xE7, pan mode byte 0xA0, pan 0xC0.
    const Case cases[] {
        { 0, LayerKeys::dspfid[0], true, 1 },
        { 0, LayerKeys::fine, true, -25 },
        { 0, LayerKeys::panmode, true, 5 },
        { 0, LayerKeys::pan1, true, -64 },
        { 0, HsegKeys::coarse, false, -56 },
        { 0, HsegKeys::coarseu, false, 200 },
        { 2, LayerKeys::dspfid[2], true, 1 },
        { 2, LayerKeys::fine, false, -25 },
        { 2, HsegKeys::fineks, false, 231 },
        { 2, LayerKeys::panmode, false, 5 },
        { 2, LayerKeys::pan1, false, 192 },
    };

    for (const auto& c : cases)
    {
        layer = juce::ValueTree ("modeltype");
        auto segment = makeSegment (c.segment);
        parse (*segment, HsegBlock::everyFieldSet (1));

        const auto& holder = c.inLayer ? layer : segment->getTree();
        const auto& other = c.inLayer ? segment->getTree() : layer;
        const auto where = juce::String (c.segment) + " " + c.key.toString();
        EXPECT_TRUE (holder[c.key].equalsWithSameType (c.value)) << where << ": " << holder[c.key].toString();
        EXPECT_FALSE (other.hasProperty (c.key)) << where;
    }

    // The Amp segment keeps no second parameter of its own.
    auto amp = makeSegment (0);
    parse (*amp, HsegBlock::everyFieldSet (1));
    EXPECT_FALSE (amp->getTree().hasProperty (HsegKeys::fineks));
}

TEST_F (HsegTest, NormalisesWhatTheBlockCannotKeep)
{
    struct Case
    {
        const char* name;
        int segment;
        std::function<void (HsegBlock&)> set;
        const char* field;
        int emitted;
        std::function<bool (const juce::ValueTree& own, const juce::ValueTree& layer)> stored;
    };

    const Case cases[] {
        { "retired function 60", 1, [] (HsegBlock& b)
          { b.dspId = 60; },
          "dspfid",
          0,
          [] (const juce::ValueTree&, const juce::ValueTree& l)
          { return l[LayerKeys::dspfid[1]].equalsWithSameType (0); } },
        { "retired function 61", 3, [] (HsegBlock& b)
          { b.dspId = 61; },
          "dspfid",
          0,
          [] (const juce::ValueTree&, const juce::ValueTree& l)
          { return l[LayerKeys::dspfid[3]].equalsWithSameType (0); } },
        { "function 62 is kept", 1, [] (HsegBlock& b)
          { b.dspId = 62; },
          "dspfid",
          62,
          [] (const juce::ValueTree&, const juce::ValueTree& l)
          { return l[LayerKeys::dspfid[1]].equalsWithSameType (62); } },
        { "pad and key sync lose bits 2 and 3", 2, [] (HsegBlock& b)
          { b.padAndKeySync = 0x5E; },
          "padkeysync",
          0x52,
          [] (const juce::ValueTree& o, const juce::ValueTree&)
          { return o[HsegKeys::pad].equalsWithSameType (2) && o[HsegKeys::osckeysync].equalsWithSameType (5); } },
        { "pan mode keeps the top three bits", 4, [] (HsegBlock& b)
          { b.panMode = 0xFF; },
          "panmode",
          0xE0,
          [] (const juce::ValueTree& o, const juce::ValueTree&)
          { return o[LayerKeys::panmode].equalsWithSameType (7); } },
        { "the Amp segment's pan mode too", 0, [] (HsegBlock& b)
          { b.panMode = 0xFF; },
          "panmode",
          0xE0,
          [] (const juce::ValueTree&, const juce::ValueTree& l)
          { return l[LayerKeys::panmode].equalsWithSameType (7); } },
    };

    for (const auto& c : cases)
    {
        layer = juce::ValueTree ("modeltype");
        auto segment = makeSegment (c.segment);
        auto block = HsegBlock::everyFieldSet (15);
        c.set (block);
        parse (*segment, block);
        EXPECT_TRUE (c.stored (segment->getTree(), layer)) << c.name;

        auto expected = block.build();
        const auto bytes = emit (*segment);
        ASSERT_EQ (bytes.size(), 22u) << c.name;
        EXPECT_EQ (bytes[(size_t) expected.offsetOf (c.field)], c.emitted) << c.name;

        // Only the normalised byte differs.
        auto expectedBytes = expected.get();
        expectedBytes[(size_t) expected.offsetOf (c.field)] = (juce::uint8) c.emitted;
        EXPECT_EQ (hex (bytes), hex (expectedBytes)) << c.name;
    }
}

TEST_F (HsegTest, AShortImageIsNotReadPastItsEnd)
{
    // The image ends after the main parameter; what follows in memory is not the block's.
    const auto bytes = HsegBlock::everyFieldSet (15).build().get();
    auto segment = makeSegment (1);
    int pos = 0;
    segment->parseMyObject (ImageView (bytes.data(), 3), pos);

    EXPECT_EQ (pos, 22);
    EXPECT_TRUE (segment->getTree()[HsegKeys::coarseu].equalsWithSameType (200));
    EXPECT_TRUE (segment->getTree()[LayerKeys::fine].equalsWithSameType (0));
    EXPECT_TRUE (segment->getTree()[HsegKeys::depthcontrol].equalsWithSameType (0));
    EXPECT_TRUE (segment->getTree()["outputgain"].equalsWithSameType (0));
}

TEST_F (HsegTest, TheFunctionInTheLayerChoosesWhichReadingOfAPairIsEmitted)
{
    auto segment = makeSegment (2);
    auto block = HsegBlock::everyFieldSet (70);
    block.mainParameter = 200;
    block.secondParameter = 200;
    parse (*segment, block);

    const auto& own = segment->getTree();
    EXPECT_TRUE (own[HsegKeys::coarseu].equalsWithSameType (200));
    EXPECT_TRUE (own[HsegKeys::coarse].equalsWithSameType (-56));
    EXPECT_TRUE (own[HsegKeys::fineks].equalsWithSameType (200));
    EXPECT_TRUE (own[LayerKeys::fine].equalsWithSameType (-56));

    const auto mainOffset = block.build().offsetOf ("coarse");
    const auto secondOffset = block.build().offsetOf ("fine");
    const auto emittedPair = [&]
    {
        const auto bytes = emit (*segment);
        return hex ({ bytes[(size_t) mainOffset], bytes[(size_t) secondOffset] });
    };

    // As the layer does it: the function goes into its tree, and the segment shows it.
    const auto setFunction = [&] (int dspId)
    {
        layer.setProperty (LayerKeys::dspfid[2], dspId, nullptr);
        segment->configureForDspFunction (dspId, 0);
    };

    // Either reading of an unedited byte gives it back.
    setFunction (19);
    EXPECT_EQ (emittedPair(), "C8 C8");
    setFunction (15);
    EXPECT_EQ (emittedPair(), "C8 C8");

    // The user edits the signed readings: the unsigned ones keep the received bytes.
    readyForEdits();
    setFunction (70);
    typeInto (segment->getDial (HsegKeys::coarse).getDial(), "-20");
    typeInto (segment->getDial (LayerKeys::fine).getDial(), "10");
    EXPECT_EQ ((double) own[HsegKeys::coarse], -20.0);
    EXPECT_TRUE (own[HsegKeys::coarseu].equalsWithSameType (200));
    EXPECT_TRUE (own[HsegKeys::fineks].equalsWithSameType (200));
    EXPECT_EQ (emittedPair(), "EC 0A");

    setFunction (19);
    EXPECT_EQ (emittedPair(), "C8 C8");
    setFunction (20);
    EXPECT_EQ (emittedPair(), "EC C8");
}

TEST_F (HsegTest, WhatIsEmittedDoesNotDependOnTheDialsShown)
{
    struct Case
    {
        const char* name;
        int segment;
        std::vector<std::pair<const juce::Identifier*, int>> inLayer; // after the block is read
        const char* expected;                                         // the main and second bytes
    };

    // Each reading of both bytes holds a value of its own: coarse -20, coarseu 150, fine 10,
    // fineks 170. The Amp segment's second byte is the layer's fine, read as -56.
    const Case cases[] {
        { "F 4, SHAPER: both unsigned", 4, { { &LayerKeys::dspfid[4], 19 } }, "96 AA" },
        { "F 3, DIST: the key start", 3, { { &LayerKeys::dspfid[3], 20 } }, "EC AA" },
        { "F 1, a frequency: both signed", 1, { { &LayerKeys::dspfid[1], 15 } }, "EC 0A" },
        { "F 2, the width of the function F 1 starts", 2, { { &LayerKeys::blocksize[1], 2 }, { &LayerKeys::dspfid[1], 3 }, { &LayerKeys::dspfid[2], 15 } }, "96 0A" },
        { "F 2, its own when F 1's function is F 1 alone", 2, { { &LayerKeys::blocksize[1], 1 }, { &LayerKeys::dspfid[1], 3 }, { &LayerKeys::dspfid[2], 15 } }, "EC 0A" },
        { "the Amp segment, always AMP", 0, { { &LayerKeys::dspfid[0], 19 } }, "EC C8" },
    };

    const std::pair<const char*, std::function<void (Hseg&)>> screens[] {
        { "never set up", [] (Hseg&) {} },
        { "set up for no function", [] (Hseg& s)
          { s.configureForDspFunction (0, 0); } },
        { "set up for SHAPER", [] (Hseg& s)
          { s.configureForDspFunction (19, 0); } },
        { "set up for a frequency", [] (Hseg& s)
          { s.configureForDspFunction (15, 0); } },
    };

    for (const auto& c : cases)
    {
        for (const auto& [screen, setUp] : screens)
        {
            SCOPED_TRACE (juce::String (c.name) + ", " + screen);
            layer = juce::ValueTree ("modeltype");
            auto segment = makeSegment (c.segment);
            auto block = HsegBlock::everyFieldSet (15);
            block.mainParameter = 200;
            block.secondParameter = 200;
            parse (*segment, block);

            for (const auto& [key, value] : c.inLayer)
                layer.setProperty (*key, value, nullptr);

            auto& own = segment->getTree();
            own.setProperty (HsegKeys::coarse, -20, nullptr);
            own.setProperty (HsegKeys::coarseu, 150, nullptr);
            own.setProperty (LayerKeys::fine, 10, nullptr);
            own.setProperty (HsegKeys::fineks, 170, nullptr);
            setUp (*segment);

            const auto bytes = emit (*segment);
            const auto built = block.build();
            EXPECT_EQ (hex ({ bytes[(size_t) built.offsetOf ("coarse")], bytes[(size_t) built.offsetOf ("fine")] }), c.expected);
        }
    }
}

TEST_F (HsegTest, EditsSendTheirLiveEditsAtTheSegmentsAddress)
{
    struct Case
    {
        const char* name;
        int segment;
        int layerIndex;
        int dspId;
        int part;
        std::function<void (Hseg&)> edit; // what the user does
        const char* expected;
    };

    const Case cases[] {
        { "coarseu 200 goes out as -56", 3, 0, 19, 0, [] (Hseg& s)
          { typeInto (s.getDial (HsegKeys::coarseu).getDial(), shaperAmountLabels[198]); },
          "B0 6E 02 B0 6F 00 B0 70 0B B0 71 03 B0 72 01 B0 76 3F B0 77 48" },
        { "fineks 200 goes out as -56", 1, 0, 20, 0, [] (Hseg& s)
          { s.getDial (HsegKeys::fineks).getDial().keyPressed (juce::KeyPress (juce::KeyPress::upKey)); },
          "B0 6E 02 B0 6F 00 B0 70 0B B0 71 01 B0 72 02 B0 76 3F B0 77 48" },
        { "fine sends the coarse value first", 1, 2, 15, 0, [] (Hseg& s)
          { typeInto (s.getDial (LayerKeys::fine).getDial(), "30"); },
          "B0 6E 02 B0 6F 02 B0 70 0B B0 71 01 B0 72 01 B0 76 40 B0 77 0C "
          "B0 72 02 B0 76 40 B0 77 1E" },
        { "Hz", 2, 1, 70, 0, [] (Hseg& s)
          { typeInto (s.getDial (HsegKeys::finehz).getDial(), "-1.5"); },
          "B0 6E 02 B0 6F 01 B0 70 0B B0 71 02 B0 72 0C B0 76 3F B0 77 71" },
        { "depth on layer index 3", 4, 3, 15, 0, [] (Hseg& s)
          { typeInto (s.getDial (HsegKeys::depth).getDial(), "0"); typeInto (s.getDial (HsegKeys::maxdepth).getDial(), "-1"); },
          "B0 6E 02 B0 6F 03 B0 70 0B B0 71 04 B0 72 06 B0 76 40 B0 77 00 "
          "B0 72 09 B0 76 3F B0 77 7F" },
        { "pad", 1, 0, 15, 0, [] (Hseg& s)
          { s.getCombo (HsegKeys::pad).getCombo().chooseItem (3); },
          "B0 6E 02 B0 6F 00 B0 70 0B B0 71 01 B0 72 13 B0 76 40 B0 77 02" },
        { "source 2", 1, 0, 15, 0, [] (Hseg& s)
          { s.getCombo (HsegKeys::source2).getCombo().chooseItem (2); },
          "B0 6E 02 B0 6F 00 B0 70 0B B0 71 01 B0 72 0A B0 76 40 B0 77 01" },
        { "key sync sends nothing", 1, 0, 70, 0, [] (Hseg& s)
          { s.getCombo (HsegKeys::osckeysync).getCombo().chooseItem (1); },
          "" },
    };

    for (const auto& c : cases)
    {
        layer = juce::ValueTree ("modeltype");
        newProgramFormat = true;
        auto segment = makeSegment (c.segment, c.layerIndex);
        segment->configureForDspFunction (c.dspId, c.part);

        auto block = HsegBlock::everyFieldSet (c.dspId);
        block.mainParameter = 12;
        block.secondParameter = 199;
        block.depth = 5;
        parse (*segment, block);

        readyForEdits();
        c.edit (*segment);
        EXPECT_EQ (sent(), c.expected) << c.name;
    }
}

TEST_F (HsegTest, AChangedSourceIsReportedWithTheMainDialsCaption)
{
    struct Case
    {
        const juce::Identifier& key;
        int layerIndex;
        const char* name;
    };

    const Case cases[] {
        { HsegKeys::source1, 0, "L1 LP Frequency Src1" },
        { HsegKeys::source2, 4, "L5 LP Frequency Src2" },
        { HsegKeys::depthcontrol, 31, "L32 LP Frequency DepthCtl" },
    };

    for (const auto& c : cases)
    {
        auto segment = makeSegment (1, c.layerIndex);
        segment->configureForDspFunction (15, 0);
        parse (*segment, HsegBlock::everyFieldSet (15));
        readyForEdits();

        struct Watch : juce::ValueTree::Listener
        {
            void valueTreePropertyChanged (juce::ValueTree& t, const juce::Identifier& k) override
            {
                values.add (k.toString() + " " + t[k].toString() + " " + modSourceName);
            }
            juce::StringArray values;
        } watch;
        parameters.addListener (&watch);

        segment->getCombo (c.key).getCombo().chooseItem (2);
        parameters.removeListener (&watch);

        EXPECT_EQ (modSourceKey, c.key.toString());
        EXPECT_EQ (modSourceName, c.name);
        EXPECT_EQ (watch.values.size(), 2) << watch.values.joinIntoString ("|");
        EXPECT_TRUE (sent().contains ("B0 76 40 B0 77 01")) << c.name;
    }
}

TEST_F (HsegTest, ShowingAReceivedBlockSendsNothingAndChangesNoKey)
{
    std::vector<std::unique_ptr<Hseg>> segments;
    const int functions[] { 1, 15, 3, 20, 19 };

    for (int i = 0; i < 5; ++i)
    {
        segments.push_back (makeSegment (i));
        segments.back()->configureForDspFunction (functions[i], i == 2 ? 1 : 0);
    }

    for (auto& segment : segments)
        parse (*segment, HsegBlock::everyFieldSet (functions[segment->getSegIndex()]));

    // The controls show what was read.
    EXPECT_EQ (segments[2]->getDial (HsegKeys::coarseu).getDial().getValue(), 150.0);
    EXPECT_EQ (segments[4]->getDial (HsegKeys::coarseu).getDial().getValue(), 200.0);
    EXPECT_EQ (segments[3]->getDial (HsegKeys::fineks).getDial().getValue(), 231.0);
    EXPECT_EQ (segments[1]->getCombo (HsegKeys::source1).getCombo().getSelectedId(), 0x82);

    std::vector<juce::String> before { describeTree (layer) };

    for (auto& segment : segments)
        before.push_back (describeTree (segment->getTree()));

    protocolReady = true;
    pumpMessages();

    std::vector<juce::String> after { describeTree (layer) };

    for (auto& segment : segments)
        after.push_back (describeTree (segment->getTree()));

    EXPECT_EQ (after, before);
    EXPECT_TRUE (log->messages.empty());
    EXPECT_TRUE (requestQueue.empty());
    EXPECT_EQ (awaitedRequest(), nullptr);

    // The user's edits while the protocol is not ready are kept and not sent.
    protocolReady = false;
    typeInto (segments[1]->getDial (HsegKeys::keytrack).getDial(), "40");
    segments[1]->getCombo (HsegKeys::pad).getCombo().chooseItem (2);
    EXPECT_EQ ((double) segments[1]->getTree()[HsegKeys::keytrack], 20.0);
    EXPECT_TRUE (segments[1]->getTree()[HsegKeys::pad].equalsWithSameType (1));
    EXPECT_TRUE (log->messages.empty());
}

TEST_F (HsegTest, BuildingASegmentQuietensEverySegmentUntilABlockIsRead)
{
    auto first = makeSegment (1);
    first->configureForDspFunction (15, 0);
    parse (*first, {});
    EXPECT_TRUE (segmentsReady);

    auto second = makeSegment (2);
    EXPECT_FALSE (segmentsReady);

    // Stored, but neither shown elsewhere nor sent.
    readyForEdits();
    typeInto (first->getDial (LayerKeys::fine).getDial(), "30");
    EXPECT_EQ ((double) first->getTree()[LayerKeys::fine], 30.0);
    EXPECT_EQ (first->getFrequencyReadout().getText(), "262 Hz");
    EXPECT_EQ (sent(), "");

    parse (*second, {});
    EXPECT_TRUE (segmentsReady);
    typeInto (first->getDial (LayerKeys::fine).getDial(), "31");
    EXPECT_EQ (sent(), "B0 6E 02 B0 6F 00 B0 70 0B B0 71 01 B0 72 01 B0 76 40 B0 77 00 B0 72 02 B0 76 40 B0 77 1F");
}

TEST_F (HsegTest, TheLayersTreeIsNotTheSegmentsToShowOrSend)
{
    auto amp = makeSegment (0);
    amp->configureForDspFunction (1, 0);
    parse (*amp, {});
    readyForEdits();

    layer.setProperty (LayerKeys::fine, 12, nullptr);
    layer.setProperty (LayerKeys::pan1, -3, nullptr);
    layer.setProperty (LayerKeys::dspfid[0], 2, nullptr);
    EXPECT_EQ (sent(), "");

    // Keys that are only carried through cause nothing either.
    amp->getTree().setProperty ("outputgain", 7, nullptr);
    amp->getTree().setProperty (HsegKeys::hsegtag, 7, nullptr);
    EXPECT_EQ (sent(), "");
}

TEST_F (HsegTest, EmittingWritesOneTraceLinePerSegment)
{
    const int functions[] { 1, 15, 61, 0, 113 };

    for (int i = 0; i < 5; ++i)
    {
        auto segment = makeSegment (i);
        HsegBlock block;
        block.dspId = functions[i];
        parse (*segment, block);
        EXPECT_EQ (emit (*segment).size(), 22u);

        const auto id = functions[i] == 61 ? 0 : functions[i];
        EXPECT_EQ (lastTrace, "Hseg::emitMyObject dspfid dspfid" + std::to_string (i) + " val " + std::to_string (id) + "\n");
    }
}

TEST_F (HsegTest, TheReadoutShowsTheFrequencyOfCoarseAndFine)
{
    struct Case
    {
        int coarse;
        int fine;
        const char* text;
    };

    const Case cases[] {
        { 0, 0, "262 Hz" },
        { 12, 0, "523 Hz" },
        { -48, 0, "16 Hz" },
        { 79, 0, "25088 Hz" },
        { 0, -100, "247 Hz" },
        { 0, 50, "269 Hz" },
        { -48, -100, "15 Hz" },
    };

    for (const auto& c : cases)
    {
        auto segment = makeSegment (1);
        HsegBlock block;
        block.mainParameter = c.coarse & 0xFF;
        block.secondParameter = c.fine & 0xFF;
        parse (*segment, block);
        EXPECT_EQ (segment->getFrequencyReadout().getText(), c.text) << c.coarse << " " << c.fine;
    }

    // A new fine value moves the readout; so does the user's.
    auto segment = makeSegment (1);
    segment->configureForDspFunction (15, 0);
    parse (*segment, {});
    typeInto (segment->getDial (LayerKeys::fine).getDial(), "-100");
    EXPECT_EQ (segment->getFrequencyReadout().getText(), "247 Hz");
    segment->getDial (HsegKeys::coarse).getDial().keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    EXPECT_EQ (segment->getFrequencyReadout().getText(), "262 Hz");
}

TEST_F (HsegTest, PlacesItsControlsInTwoColumns)
{
    for (const int index : { 0, 1 })
    {
        auto segment = makeSegment (index);
        EXPECT_EQ (segment->getBounds(), juce::Rectangle<int> (0, 0, 235, 885));

        struct Place
        {
            juce::Component& component;
            juce::Rectangle<int> bounds;
        };

        const Place places[] {
            { segment->getDial (HsegKeys::coarse), { 0, 5, 75, 95 } },
            { segment->getDial (HsegKeys::coarseu), { 0, 5, 75, 95 } },
            { segment->getFrequencyReadout(), { -15, 100, 100, 20 } },
            { segment->getDial (LayerKeys::fine), { 0, 120, 75, 95 } },
            { segment->getDial (HsegKeys::fineks), { 0, 120, 75, 95 } },
            { segment->getDial (HsegKeys::finehz), { 0, 215, 75, 95 } },
            { segment->getDial (HsegKeys::keytrack), { 0, 315, 75, 95 } },
            { segment->getDial (HsegKeys::veltrack), { 0, 410, 75, 95 } },
            { segment->getCombo (HsegKeys::pad), { 5, 512, 150, 40 } },
            { segment->getCombo (HsegKeys::osckeysync), { 80, 15, 150, 40 } },
            { segment->getCombo (HsegKeys::source1), { 80, 75, 150, 40 } },
            { segment->getDial (HsegKeys::depth), { 117, 120, 75, 95 } },
            { segment->getCombo (HsegKeys::source2), { 80, 230, 150, 40 } },
            { segment->getCombo (HsegKeys::depthcontrol), { 80, 270, 150, 40 } },
            { segment->getDial (HsegKeys::mindepth), { 117, 315, 75, 95 } },
            { segment->getDial (HsegKeys::maxdepth), { 117, 410, 75, 95 } },
        };

        for (const auto& place : places)
            EXPECT_EQ (place.component.getBounds(), place.bounds) << index << " " << place.component.getName();

        // Four separators (five on an F segment) lie under every control.
        const auto separators = index == 0 ? 4 : 5;
        EXPECT_EQ (segment->getNumChildComponents(), separators + 16);
        EXPECT_EQ (segment->getChildComponent (separators + 1), &segment->getDial (HsegKeys::coarseu));
        EXPECT_EQ (segment->getChildComponent (separators + 2), &segment->getFrequencyReadout());

        for (int i = separators; i < segment->getNumChildComponents(); ++i)
            EXPECT_FALSE (segment->getChildComponent (i)->isVisible()) << i;
    }
}

TEST_F (HsegTest, RendersItsSeparatorsAndDialPointers)
{
    constexpr juce::uint32 separatorColour = 0xff778899;
    constexpr juce::uint32 background = 0xff282828;
    constexpr juce::uint32 pointerColour = 0xffffff00;

    for (const int index : { 0, 1 })
    {
        auto segment = makeSegment (index);
        segment->configureForDspFunction (15, 0);
        HsegBlock block;
        block.mainParameter = (-48) & 0xFF; // the pointer at the knob's start, below its caption
        parse (*segment, block);

        const auto image = render (*segment);
        ASSERT_EQ (image.getWidth(), 235);
        ASSERT_EQ (image.getHeight(), 885);

        // The horizontal separators' rows (at y 70, 225 and 510) between the two columns.
        for (const auto y : { 70, 225, 510 })
            EXPECT_NE (pixel (image, 150, y), background) << index << " row " << y;

        EXPECT_EQ (pixel (image, 150, 72), background) << index;
        EXPECT_EQ (pixel (image, 231, 300), background) << index;
        EXPECT_EQ (pixel (image, 230, 300), index == 0 ? background : separatorColour) << index;
        EXPECT_EQ (pixel (image, 230, 551), index == 0 ? background : separatorColour) << index;
        EXPECT_EQ (pixel (image, 230, 600), background) << index;

        // The main dial's knob sits at (0, 15) of the segment.
        auto& dial = segment->getDial (HsegKeys::coarse).getDial();
        const auto rotary = dial.getRotaryParameters();
        const auto knob = KDialLookAndFeel::knobGeometry ({ 0.0f, 0.0f, 75.0f, 75.0f }, 0.0f, rotary.startAngleRadians, rotary.endAngleRadians);
        EXPECT_EQ (pixel (image, (int) knob.pointer.x, 15 + (int) knob.pointer.y), pointerColour) << index;
    }
}
