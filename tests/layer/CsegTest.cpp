#include "layer/Cseg.h"
#include "constants/ProgramKeys.h"
#include "constants/Tables.h"
#include "controls/ControlTestSupport.h"
#include "controls/KDialLookAndFeel.h"
#include "layer/CsegBuilder.h"
#include "layer/LayerKeys.h"
#include "layer/ModSourceUpdate.h"
#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"
#include "support/ProtocolFixture.h"

#include <functional>

namespace
{
// Counts the changes of one key of a tree.
class KeyChangeCounter : private juce::ValueTree::Listener
{
public:
    KeyChangeCounter (juce::ValueTree& treeToWatch, const juce::Identifier& keyToCount)
        : tree (treeToWatch), key (keyToCount)
    {
        tree.addListener (this);
    }

    ~KeyChangeCounter() override { tree.removeListener (this); }

    int changes = 0;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& changed) override
    {
        if (changed == key)
            ++changes;
    }

    juce::ValueTree tree;
    juce::Identifier key;
};

// A block with every field set, none of them at its default.
CsegImage busyImage()
{
    CsegImage c;
    c.csegtag = 0x21;
    c.altinput = 0x04;
    c.trans = -3;
    c.csegdtune = 0x44;
    c.keymapkeytrack = -20;
    c.keymapveltrack = 30;
    c.csegtcontrol = 0x17;
    c.csegtrange = -7;
    c.keymap2 = 0x1234;
    c.csegsroot = 0x3C;
    c.csegsflags = 0x20;
    c.keymap1 = 0x0FED;
    c.csegroot = 0x30;
    c.altctrl = 0x41;
    c.timbreshift = 12;
    c.ccsegwiringed = 0x55;
    c.pitch = 5;
    c.fine = 100;
    c.keytrack = 60;
    c.veltrack = -61;
    c.source1 = 100;
    c.depth = 100;
    c.depthcontrol = 255;
    c.mindepth = -123;
    c.maxdepth = 123;
    c.source2 = 1;
    c.algorithm = 3201;
    c.ccsegccr = 0x04;
    c.finehz = -100;
    return c;
}

CsegImage with (const std::function<void (CsegImage&)>& change)
{
    auto c = busyImage();
    change (c);
    return c;
}

// Channel messages given as one run of hex bytes, three to a message.
std::vector<juce::String> controlChanges (const juce::String& text)
{
    const auto bytes = bytesFromHex (text);
    std::vector<juce::String> messages;

    for (size_t i = 0; i + 2 < bytes.size(); i += 3)
        messages.push_back (hex ({ bytes[i], bytes[i + 1], bytes[i + 2] }));

    return messages;
}

std::vector<juce::String> operator+ (std::vector<juce::String> a, const std::vector<juce::String>& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

// The InfoRequest that asks for an Algorithm's data.
std::vector<juce::String> algorithmRequest (int number)
{
    return { "F0 " + hex (makeInfoRequest (infoRequestHeader(), ObjectType::Algorithm, number)) + " F7" };
}

class CsegTest : public ProtocolTest
{
protected:
    void TearDown() override
    {
        cseg.reset();
        parametersTree = nullptr;
        ProtocolTest::TearDown();
    }

    // The segment as its layer sets it up: the layer makes the Algorithm and Alt Input dials
    // on the segment's tree and hands them over, and names the Program (here a stand-in) as
    // the object that takes the replies.
    Cseg& make (int layerIndex, int numLayers = 4)
    {
        program.setProperty (ProgramKeys::numlayers, numLayers, nullptr);
        cseg = std::make_unique<Cseg> (layerIndex, &layer, &program);
        auto& own = cseg->getTree();
        cseg->setAlgorithmDial (std::make_unique<KLabeledDial> (1, 8191, "algorithm", "Algorithm", &own, 4));
        cseg->setAltInputDial (std::make_unique<KLabeledDial> (0, 1, "altinput", "Alt Input", &own, &altInputLabels, "", 0, 4));
        cseg->setRequester (&requester);
        return *cseg;
    }

    // Parses as the Program does, with the protocol not ready, from 3 bytes into the image;
    // returns how far the position moved.
    int parse (const CsegImage& fields)
    {
        ImageBuilder image;
        image.fill ("before", 3, 0xEE).append ("cseg", fields.build());
        const auto wasReady = protocolReady;
        protocolReady = false;
        int pos = 3;
        cseg->parseMyObject (ImageView (image.get()), pos);
        protocolReady = wasReady;
        return pos - 3;
    }

    std::vector<juce::uint8> emitted()
    {
        std::vector<juce::uint8> out;
        cseg->emitMyObject (out);
        return out;
    }

    // What a user's edit finds after a received block: the Program has taken the Algorithm
    // the parse asked for, the line is idle and the instrument was last sent nothing.
    void startEditing()
    {
        clearRequestQueue();
        log->clear();
        resetLiveEditAddress();
        layer.setProperty (LayerKeys::algorithmRequested, 0, nullptr);
        protocolReady = true;
    }

    std::vector<juce::String> sent() const
    {
        std::vector<juce::String> messages;

        for (const auto& m : log->messages)
            messages.push_back (hex (rawBytes (m)));

        return messages;
    }

    KDial& dial (const juce::Identifier& key) { return cseg->getControls().dial (key)->getDial(); }

    void expectAlgorithmAskedFor (int number)
    {
        const auto* awaited = awaitedRequest();
        ASSERT_NE (awaited, nullptr);
        EXPECT_EQ (awaited->type, ObjectType::Algorithm);
        EXPECT_EQ (awaited->number, number);
        EXPECT_EQ (awaited->mode, RequestMode::Dependent);
        EXPECT_EQ (awaited->requester.get(), &requester);
        EXPECT_TRUE (requestQueue.empty());
        EXPECT_EQ (layer[LayerKeys::algorithmRequested], juce::var (1));
    }

    juce::ValueTree layer { "modeltype" };
    juce::ValueTree program { "model" };
    TestObject requester { ObjectType::Program };
    std::unique_ptr<Cseg> cseg;
};

//==============================================================================
TEST_F (CsegTest, ReadsAndWritesBackItsBlockWhateverTheTimbreShift)
{
    struct Case
    {
        const char* what;
        CsegImage image;
        int transpose, pitch, altinput, algorithm;
    };

    const Case cases[] {
        { "a shift of 12", busyImage(), 9, -7, 5, 3201 },
        { "a shift of -60 at the pitch's top", with ([] (CsegImage& c)
                                                     { c.timbreshift = -60; c.pitch = 127; c.trans = -128; }),
          -188,
          187,
          5,
          3201 },
        { "a shift of 60 at the pitch's bottom", with ([] (CsegImage& c)
                                                       { c.timbreshift = 60; c.pitch = -128; c.trans = 127; }),
          187,
          -188,
          5,
          3201 },
        { "no shift, no alternative input", with ([] (CsegImage& c)
                                                  { c.timbreshift = 0; c.altinput = 0x7F; }),
          -3,
          5,
          0,
          3201 },
        { "layer 1 as alternative input, Algorithm 4096", with ([] (CsegImage& c)
                                                                { c.altinput = 0x00; c.algorithm = 4096; }),
          9,
          -7,
          1,
          4096 },
        { "its own layer as alternative input is kept", with ([] (CsegImage& c)
                                                              { c.altinput = 0x01; }),
          9,
          -7,
          2,
          3201 },
        { "an Algorithm in a gap is kept", with ([] (CsegImage& c)
                                                 { c.algorithm = 29; }),
          9,
          -7,
          5,
          29 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        make (1);
        EXPECT_EQ (parse (c.image), 32);

        EXPECT_TRUE (layer[LayerKeys::transpose].equalsWithSameType (c.transpose));
        EXPECT_TRUE (layer[LayerKeys::pitch].equalsWithSameType (c.pitch));
        EXPECT_TRUE (layer[LayerKeys::timbreshift].equalsWithSameType (c.image.timbreshift));
        EXPECT_TRUE (cseg->getTree()[CsegKeys::altinput].equalsWithSameType (c.altinput));
        EXPECT_TRUE (cseg->getTree()[CsegKeys::algorithm].equalsWithSameType (c.algorithm));
        EXPECT_EQ (emitted(), c.image.build().get());

        dispatchFor (20);
        EXPECT_EQ (emitted(), c.image.build().get());
        clearRequestQueue();
    }
}

TEST_F (CsegTest, WritesBackOnlyTheFlagBitsItKeeps)
{
    struct Case
    {
        const char* field;
        int byte;
        const char* key;
        int kept;
        int written;
    };

    for (const auto& c : { Case { "csegsflags", 0xFF, "altmethod", 1, 0x20 },
                           Case { "csegsflags", 0xDF, "altmethod", 0, 0x00 },
                           Case { "ccsegccr", 0xFD, "playbackmode", 5, 0x05 } })
    {
        SCOPED_TRACE (juce::String (c.field) + " " + juce::String (c.byte));
        make (0);
        auto image = busyImage();
        (std::string (c.field) == "csegsflags" ? image.csegsflags : image.ccsegccr) = c.byte;
        parse (image);
        EXPECT_TRUE (layer[juce::Identifier (c.key)].equalsWithSameType (c.kept));

        const auto at = image.build().offsetOf (c.field);
        auto expected = image.build().get();
        expected[(size_t) at] = (juce::uint8) c.written;
        EXPECT_EQ (hex (emitted()), hex (expected));
        clearRequestQueue();
    }
}

TEST_F (CsegTest, WritesWhatTheTreesHoldAsTheControlsLeftIt)
{
    make (0);
    parse (busyImage());

    // Controls write doubles; the layer's fields are written relative to the new shift.
    layer.setProperty (LayerKeys::timbreshift, 2.0, nullptr);
    layer.setProperty (LayerKeys::transpose, 7.0, nullptr);
    layer.setProperty (LayerKeys::pitch, -3.0, nullptr);
    layer.setProperty (LayerKeys::altmethod, 0, nullptr);
    layer.setProperty (LayerKeys::playbackmode, 6, nullptr);
    cseg->getTree().setProperty (CsegKeys::algorithm, 4097.0, nullptr);
    cseg->getTree().setProperty (CsegKeys::altinput, 0, nullptr);

    auto expected = with ([] (CsegImage& c)
                          {
                              c.timbreshift = 2;
                              c.trans = 5;
                              c.pitch = -1;
                              c.csegsflags = 0;
                              c.ccsegccr = 6;
                              c.algorithm = 4097;
                              c.altinput = 0x7F; });
    EXPECT_EQ (hex (emitted()), hex (expected.build().get()));
}

//==============================================================================
TEST_F (CsegTest, AReceivedAlgorithmIsFetchedOnceUnderItsCorrectedNumber)
{
    struct Case
    {
        int received;
        int fetched; // 0: none
    };

    for (const auto& c : { Case { 28, 28 }, Case { 4096, 4096 }, Case { 29, 101 }, Case { 4095, 3201 }, Case { 0, 0 } })
    {
        SCOPED_TRACE (c.received);
        make (2);
        clearRequestQueue();
        log->clear();
        layer.setProperty (LayerKeys::algorithmRequested, 0, nullptr);
        KeyChangeCounter flagSets (layer, LayerKeys::algorithmRequested);

        const auto image = with ([&] (CsegImage& i)
                                 { i.algorithm = c.received; });
        parse (image);

        EXPECT_TRUE (cseg->getTree()[CsegKeys::algorithm].equalsWithSameType (c.received));
        EXPECT_EQ (emitted(), image.build().get());

        if (c.fetched == 0)
        {
            EXPECT_TRUE (log->messages.empty());
            EXPECT_EQ (flagSets.changes, 0);
            continue;
        }

        EXPECT_EQ (sent(), algorithmRequest (c.fetched));
        expectAlgorithmAskedFor (c.fetched);
        EXPECT_EQ (flagSets.changes, 1);
        EXPECT_EQ (dial (CsegKeys::algorithm).getValue(), c.fetched);
    }

    // The same block received again is fetched again: the layer's wiring is read anew.
    make (0);
    clearRequestQueue();
    parse (busyImage());
    parse (busyImage());
    EXPECT_EQ (requestQueue.size(), 1u);
}

TEST_F (CsegTest, ShowingAReceivedBlockSendsNothing)
{
    make (2, 6);
    const auto image = busyImage();
    parse (image);

    // The parse's own request is all that went out.
    EXPECT_EQ (sent(), algorithmRequest (3201));
    expectAlgorithmAskedFor (3201);

    const auto ownBefore = cseg->getTree().createCopy();
    const auto layerBefore = layer.createCopy();
    log->clear();
    protocolReady = true;
    dispatchFor (50);

    EXPECT_TRUE (log->messages.empty());
    EXPECT_TRUE (requestQueue.empty());
    EXPECT_TRUE (cseg->getTree().isEquivalentTo (ownBefore));
    EXPECT_TRUE (layer.isEquivalentTo (layerBefore));

    for (const auto* tree : { &cseg->getTree(), &layer })
        for (int i = 0; i < tree->getNumProperties(); ++i)
        {
            const auto key = tree->getPropertyName (i);
            const auto& before = (tree == &layer ? layerBefore : ownBefore)[key];
            EXPECT_TRUE ((*tree)[key].equalsWithSameType (before)) << key.toString();
        }

    EXPECT_EQ (dial (CsegKeys::fine).getValue(), 100.0);
    EXPECT_EQ (dial (CsegKeys::finehz).getTextFromValue (dial (CsegKeys::finehz).getValue()), "-10.0Hz");
    EXPECT_EQ (dial (CsegKeys::keytrack).getValue(), 60.0);
    EXPECT_EQ (dial (CsegKeys::veltrack).getValue(), -61.0);
    EXPECT_EQ (dial (CsegKeys::depth).getValue(), 100.0);
    EXPECT_EQ (dial (CsegKeys::mindepth).getValue(), -123.0);
    EXPECT_EQ (dial (CsegKeys::maxdepth).getValue(), 123.0);
    EXPECT_EQ (cseg->getControls().combo (CsegKeys::source1)->getCombo().getSelectedId(), 101);
    EXPECT_EQ (cseg->getControls().combo (CsegKeys::source2)->getCombo().getSelectedId(), 2);
    EXPECT_EQ (cseg->getControls().combo (CsegKeys::depthcontrol)->getCombo().getSelectedId(), 256);
    EXPECT_EQ (dial (CsegKeys::algorithm).getValue(), 3201.0);
    EXPECT_EQ (dial (CsegKeys::altinput).getValue(), 5.0);
    EXPECT_EQ (dial (CsegKeys::altinput).getMaximum(), 6.0);
    EXPECT_EQ (emitted(), image.build().get());

    // A user's edits while the protocol is not ready reach the tree and nothing else.
    protocolReady = false;
    typeInto (dial (CsegKeys::fine), "-5");
    cseg->getControls().combo (CsegKeys::source1)->getCombo().chooseItem (3);
    EXPECT_TRUE (cseg->getTree()[CsegKeys::fine].equalsWithSameType (-5.0));
    EXPECT_TRUE (cseg->getTree()[CsegKeys::source1].equalsWithSameType (2));
    EXPECT_TRUE (log->messages.empty());
}

//==============================================================================
TEST_F (CsegTest, EachEditOfItsOwnFieldsSendsItsLiveEdit)
{
    struct Case
    {
        const juce::Identifier& key;
        std::function<void()> edit;
        const char* sent;
        const char* notice; // the name the parameter list is given, if any
    };

    const auto type = [this] (const juce::Identifier& key, const char* text)
    {
        return [this, &key, text]
        { typeInto (dial (key), text); };
    };
    const auto press = [this] (const juce::Identifier& key, int keyCode)
    {
        return [this, &key, keyCode]
        { dial (key).keyPressed (juce::KeyPress (keyCode)); };
    };
    const auto choose = [this] (const juce::Identifier& key, int id)
    {
        return [this, &key, id]
        { cseg->getControls().combo (key)->getCombo().chooseItem (id); };
    };
    const auto up = juce::KeyPress::upKey;
    const auto down = juce::KeyPress::downKey;

    const Case cases[] {
        { CsegKeys::fine, type (CsegKeys::fine, "-5"), "B0 72 10 B0 76 3F B0 77 7B", nullptr },
        { CsegKeys::finehz, type (CsegKeys::finehz, "0.5"), "B0 72 1B B0 76 40 B0 77 05", nullptr },
        { CsegKeys::keytrack, press (CsegKeys::keytrack, up), "B0 72 11 B0 76 40 B0 77 01", nullptr },
        { CsegKeys::veltrack, press (CsegKeys::veltrack, down), "B0 72 12 B0 76 3F B0 77 7F", nullptr },
        { CsegKeys::depth, press (CsegKeys::depth, up), "B0 72 14 B0 76 40 B0 77 01", nullptr },
        { CsegKeys::mindepth, press (CsegKeys::mindepth, down), "B0 72 16 B0 76 3F B0 77 7F", nullptr },
        { CsegKeys::maxdepth, press (CsegKeys::maxdepth, up), "B0 72 17 B0 76 40 B0 77 01", nullptr },
        { CsegKeys::source1, choose (CsegKeys::source1, 101), "B0 72 13 B0 76 40 B0 77 64", "L5 Pitch Src1" },
        { CsegKeys::source2, choose (CsegKeys::source2, 2), "B0 72 18 B0 76 40 B0 77 01", "L5 Pitch Src2" },
        { CsegKeys::depthcontrol, choose (CsegKeys::depthcontrol, 256), "B0 72 15 B0 76 41 B0 77 7F", "L5 Pitch DepthCtl" },
    };

    juce::ValueTree parameterList ("modeltype");
    parametersTree = &parameterList;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key.toString());
        make (4);
        startEditing();
        modSourceKey = {};
        modSourceName = {};

        c.edit();

        EXPECT_EQ (sent(), controlChanges (juce::String ("B0 6E 02 B0 6F 04 B0 70 0A B0 71 00 ") + c.sent));
        EXPECT_EQ (modSourceName, juce::String (c.notice != nullptr ? c.notice : ""));
        EXPECT_EQ (modSourceKey, c.notice != nullptr ? c.key.toString() : juce::String());
    }
}

TEST_F (CsegTest, DiallingIntoAGapSendsTheNumberDialledThenTheOneItLandsOn)
{
    struct Case
    {
        int from;
        const char* typed;
        const char* dialled; // its value bytes
        int landsOn;
        const char* replaced; // the value bytes of the number it lands on; none without a gap
    };

    const auto address = controlChanges ("B0 6E 02 B0 6F 01 B0 70 0A B0 71 00 B0 72 1A");
    const auto value = [] (const char* bytes)
    {
        const auto b = bytesFromHex (bytes);
        return controlChanges ("B0 76 " + hex ({ b[0] }) + " B0 77 " + hex ({ b[1] }));
    };

    for (const auto& c : { Case { 28, "29", "40 1D", 101, "40 65" },
                           Case { 101, "100", "40 64", 28, "40 1C" },
                           Case { 176, "177", "41 31", 3200, "59 00" },
                           Case { 3200, "3199", "58 7F", 176, "41 30" },
                           Case { 3201, "3202", "59 02", 4096, "60 00" },
                           Case { 4096, "4095", "5F 7F", 3201, "59 01" },
                           Case { 27, "28", "40 1C", 28, nullptr } })
    {
        SCOPED_TRACE (c.typed);
        make (1);
        parse (with ([&] (CsegImage& i)
                     { i.algorithm = c.from; }));
        startEditing();
        KeyChangeCounter flagSets (layer, LayerKeys::algorithmRequested);

        typeInto (dial (CsegKeys::algorithm), c.typed);

        const auto expected = c.replaced != nullptr ? address + value (c.dialled) + algorithmRequest (c.landsOn) + value (c.replaced)
                                                    : algorithmRequest (c.landsOn) + address + value (c.dialled);
        EXPECT_EQ (sent(), expected);
        expectAlgorithmAskedFor (c.landsOn);
        EXPECT_EQ (flagSets.changes, 1);
        EXPECT_TRUE (cseg->getTree()[CsegKeys::algorithm].equalsWithSameType (c.replaced != nullptr ? juce::var (c.landsOn) : juce::var (double (c.landsOn))));
        EXPECT_EQ (dial (CsegKeys::algorithm).getValue(), c.landsOn);

        const auto image = emitted();
        EXPECT_EQ (image[28], c.landsOn >> 8);
        EXPECT_EQ (image[30], c.landsOn & 0xFF);
    }
}

TEST_F (CsegTest, ANumberSetFromElsewhereIsCorrectedByTheSegmentItself)
{
    make (1);
    parse (busyImage());
    startEditing();

    // Not through the dial, so nothing writes the corrected number back but the segment.
    cseg->getTree().setProperty (CsegKeys::algorithm, 3199, nullptr);
    EXPECT_EQ (sent(), controlChanges ("B0 6E 02 B0 6F 01 B0 70 0A B0 71 00 B0 72 1A B0 76 58 B0 77 7F") + algorithmRequest (176) + controlChanges ("B0 76 41 B0 77 30"));
    EXPECT_TRUE (cseg->getTree()[CsegKeys::algorithm].equalsWithSameType (176));
    expectAlgorithmAskedFor (176);

    // Algorithm 0 names none: it is sent and nothing is asked for.
    startEditing();
    cseg->getTree().setProperty (CsegKeys::algorithm, 0, nullptr);
    EXPECT_EQ (sent(), controlChanges ("B0 6E 02 B0 6F 01 B0 70 0A B0 71 00 B0 72 1A B0 76 40 B0 77 00"));
    EXPECT_EQ (layer[LayerKeys::algorithmRequested], juce::var (0));
}

TEST_F (CsegTest, TheAltInputDialStepsOverItsOwnLayer)
{
    struct Case
    {
        int layerIndex;
        int from;
        bool up;
        int result;
        const char* sent;
    };

    for (const auto& c : { Case { 2, 2, true, 4, "03" },
                           Case { 2, 4, false, 2, "01" },
                           Case { 3, 3, true, 3, "02" },
                           Case { 0, 2, false, 0, "7F" },
                           Case { 2, 0, true, 1, "00" } })
    {
        SCOPED_TRACE (juce::String (c.layerIndex) + " from " + juce::String (c.from));
        make (c.layerIndex, 4);
        parse (with ([&] (CsegImage& i)
                     { i.altinput = c.from == 0 ? 0x7F : c.from - 1; }));
        startEditing();

        dial (CsegKeys::altinput).keyPressed (juce::KeyPress (c.up ? juce::KeyPress::upKey : juce::KeyPress::downKey));

        const auto layerByte = hex ({ (juce::uint8) c.layerIndex });
        EXPECT_EQ (sent(), controlChanges ("B0 6E 02 B0 6F " + layerByte + " B0 70 0A B0 71 00 B0 72 00 B0 76 40 B0 77 " + c.sent));
        EXPECT_EQ (juce::roundToInt ((double) cseg->getTree()[CsegKeys::altinput]), c.result);
        EXPECT_EQ (dial (CsegKeys::altinput).getValue(), c.result);
    }
}

TEST_F (CsegTest, TheLayersFieldsAndItsOwnConstructionSendNothingFromIt)
{
    protocolReady = true;
    make (0);

    layer.setProperty (LayerKeys::pitch, 5, nullptr);
    layer.setProperty (LayerKeys::keymap1, 12, nullptr);
    layer.setProperty (LayerKeys::timbreshift, 3, nullptr);
    dispatchFor (20);

    EXPECT_TRUE (log->messages.empty());
    EXPECT_EQ (awaitedRequest(), nullptr);
}

//==============================================================================
TEST_F (CsegTest, LaysOutItsColumnsUnderTheEditAlgorithmButton)
{
    make (0);
    EXPECT_EQ (cseg->getBounds(), juce::Rectangle<int> (0, 0, 235, 885));

    struct Place
    {
        const juce::Identifier& key;
        int x, y;
    };

    for (const auto& p : { Place { CsegKeys::pitch, 0, 5 },
                           Place { CsegKeys::fine, 0, 120 },
                           Place { CsegKeys::finehz, 0, 215 },
                           Place { CsegKeys::keytrack, 0, 315 },
                           Place { CsegKeys::veltrack, 0, 410 },
                           Place { CsegKeys::source1, 80, 75 },
                           Place { CsegKeys::depth, 117, 120 },
                           Place { CsegKeys::source2, 80, 230 },
                           Place { CsegKeys::depthcontrol, 80, 270 },
                           Place { CsegKeys::mindepth, 117, 315 },
                           Place { CsegKeys::maxdepth, 117, 410 } })
        EXPECT_EQ (cseg->getControls().get (p.key)->getPosition(), juce::Point<int> (p.x, p.y)) << p.key.toString();

    std::vector<juce::Rectangle<int>> separators;

    for (auto* child : cseg->getChildren())
        if (dynamic_cast<Separator*> (child) != nullptr)
            separators.push_back (child->getBounds());

    const std::vector<juce::Rectangle<int>> expected { { 230, 0, 2, 552 }, { 75, 70, 5, 440 }, { 75, 70, 155, 2 }, { 75, 225, 155, 2 }, { 75, 510, 155, 2 } };
    EXPECT_EQ (separators, expected);

    // The layer placed the button: the sources move down with it.
    cseg->getEditAlgorithmButton().setBounds (10, 20, 120, 25);
    cseg->resized();
    EXPECT_EQ (cseg->getControls().get (CsegKeys::source1)->getPosition(), juce::Point<int> (80, 120));
    EXPECT_EQ (cseg->getControls().get (CsegKeys::maxdepth)->getPosition(), juce::Point<int> (117, 455));
    EXPECT_EQ (cseg->getControls().get (CsegKeys::pitch)->getPosition(), juce::Point<int> (0, 5));
}

TEST_F (CsegTest, DrawsItsSeparatorsAndShownValuesAtItsOwnSize)
{
    make (0);
    parse (busyImage());
    const auto image = render (*cseg);
    const auto background = 0xff282828u;

    // The full-width column rule at the right, the thin rule between the columns.
    for (const auto y : { 1, 300, 551 })
        EXPECT_EQ (pixel (image, 230, y), 0xff778899u) << y;

    EXPECT_NE (pixel (image, 75, 300), background);
    EXPECT_NE (pixel (image, 150, 510), background);
    EXPECT_EQ (pixel (image, 150, 700), background);

    // The received fine tuning stands at the top of its range: the pointer is at the end.
    auto& fine = dial (CsegKeys::fine);
    const auto params = fine.getRotaryParameters();
    const auto knob = KDialLookAndFeel::knobGeometry ({ 0.0f, 0.0f, 75.0f, 75.0f }, 1.0f, params.startAngleRadians, params.endAngleRadians);
    const auto origin = cseg->getLocalPoint (&fine, juce::Point<int>());
    EXPECT_EQ (pixel (image, origin.x + (int) knob.pointer.x, origin.y + (int) knob.pointer.y), 0xffffff00u);
}
} // namespace
