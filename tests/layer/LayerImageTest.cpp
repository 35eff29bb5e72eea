#include "LayerTestSupport.h"

#include "layer/LayerKeys.h"

#include <functional>

namespace
{
using namespace LayerKeys;

bool holds (const juce::ValueTree& tree, const juce::Identifier& key, const juce::var& value)
{
    return tree[key].equalsWithSameType (value);
}

// A layer whose every block carries a tag of its own, so a block read at the wrong place shows.
LayerImage taggedLayer()
{
    LayerImage image;
    image.lyrtag = 0x0A;
    image.asrs[0].tag = 0x11;
    image.asrs[1].tag = 0x12;

    for (size_t i = 0; i < image.funs.size(); ++i)
        image.funs[i].tag = 0x21 + static_cast<int> (i);

    image.lfos[0].tag = 0x31;
    image.lfos[1].tag = 0x32;
    image.envelopeControl.tag = 0x41;

    for (size_t i = 0; i < image.envelopes.size(); ++i)
        image.envelopes[i].tag = 0x51 + static_cast<int> (i);

    image.cseg.csegtag = 0x61;

    for (size_t i = 0; i < image.segments.size(); ++i)
        image.segments[i] = HsegBlock::everyFieldSet (15 + static_cast<int> (i));

    for (size_t i = 0; i < image.segments.size(); ++i)
        image.segments[i].tag = 0x70 + static_cast<int> (i);

    image.segments[0].dspId = 1;
    image.fx.tag = 0x7A;
    image.name = LayerImage::nameField ("Strings", 16, 0x20);
    image.rfu = { 'r', 'f', 'u', 0, 0, 0, 0, 0 };
    return image;
}

class LayerImageTest : public LayerTest
{
};
} // namespace

TEST_F (LayerImageTest, EachBlockIsReadFromItsPlaceAndTheImageWrittenBack)
{
    auto layer = makeLayer();
    const auto image = taggedLayer();

    // In the middle of a Program image, as the Program hands it over.
    std::vector<juce::uint8> bytes (5, 0xEE);
    const auto layerBytes = image.bytes();
    bytes.insert (bytes.end(), layerBytes.begin(), layerBytes.end());
    bytes.insert (bytes.end(), 7, 0xEE);

    int pos = 5;
    protocolReady = false;
    layer->parseMyObject (ImageView (bytes), pos);
    protocolReady = true;
    pumpMessages();
    EXPECT_EQ (pos, 5 + 298 + 16);

    EXPECT_TRUE (holds (layer->getTree(), lyrtag, 0x0A));
    EXPECT_TRUE (holds (layer->getAsr (0).getTree(), "tag", 0x11));
    EXPECT_TRUE (holds (layer->getAsr (1).getTree(), "tag", 0x12));

    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (holds (layer->getFun (i).getTree(), "tag", 0x21 + i)) << i;

    EXPECT_TRUE (holds (layer->getLfo (0).getTree(), "tag", 0x31));
    EXPECT_TRUE (holds (layer->getLfo (1).getTree(), "tag", 0x32));
    EXPECT_TRUE (holds (layer->getEnvelopeControl().getTree(), "envctag", 0x41));

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (holds (layer->getEnvelope (i).getTree(), "envtag", 0x51 + i)) << i;

    EXPECT_TRUE (holds (layer->getCseg().getTree(), "csegtag", 0x61));

    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (holds (layer->getSegment (i).getTree(), "hsegtag", 0x70 + i)) << layer->getSegment (i).getTitle();

    EXPECT_TRUE (holds (layer->getFxSlot (3).getTree(), "fxbtag", 0x7A));
    EXPECT_TRUE (holds (layer->getTree(), layername, "Strings"));
    EXPECT_TRUE (holds (layer->getTree(), extra, 0x20));
    EXPECT_TRUE (holds (layer->getTree(), layerrfu, "rfu"));

    // The program-level copies are no part of the layer image.
    EXPECT_FALSE (layer->getProgramAsr().getTree().hasProperty ("tag"));

    EXPECT_EQ (hex (emitted (*layer)), hex (layerBytes));
}

/* Layers that come back byte for byte, each with what it must be read as. */
TEST_F (LayerImageTest, ReadLayersComeBackByteForByte)
{
    struct Case
    {
        const char* name;
        std::function<void (LayerImage&)> set;
        std::function<void (Layer&, const juce::ValueTree& program)> check;
        bool organProgram = false;
    };

    const auto name = [] (const juce::ValueTree& tree)
    { return tree[layername].toString(); };

    const Case cases[] {
        { "no name field", [] (LayerImage& i)
          { i.name.clear(); },
          [&] (Layer& l, const juce::ValueTree&)
          {
              EXPECT_EQ (name (l.getTree()), "");
              EXPECT_TRUE (holds (l.getTree(), extra, 99)) << "kept from before";
          } },
        { "a name filling its field, no zero", [] (LayerImage& i)
          { i.name = LayerImage::nameField ("Pad", 3); },
          [&] (Layer& l, const juce::ValueTree&)
          { EXPECT_EQ (name (l.getTree()), "Pad"); } },
        { "a name with a zero and padding", [] (LayerImage& i)
          { i.name = LayerImage::nameField ("Pad", 6, 0x20); },
          [&] (Layer& l, const juce::ValueTree&)
          {
              EXPECT_EQ (name (l.getTree()), "Pad");
              EXPECT_TRUE (holds (l.getTree(), extra, 0x20));
          } },
        { "a name of 150 characters in a field of 200", [] (LayerImage& i)
          { i.name = LayerImage::nameField (juce::String::repeatedString ("Choir ", 25), 200, 0x20); },
          [&] (Layer& l, const juce::ValueTree&)
          { EXPECT_EQ (name (l.getTree()).length(), 150); } },
        { "a name of 200 characters and no zero", [] (LayerImage& i)
          { i.name = LayerImage::nameField (juce::String::repeatedString ("Bells", 40), 200); },
          [&] (Layer& l, const juce::ValueTree&)
          { EXPECT_EQ (name (l.getTree()), juce::String::repeatedString ("Bells", 40)); } },
        { "a name of bytes above 127", [] (LayerImage& i)
          { i.name = { 0xC4, 0xE9, 0xFF, 0, 0xA0 }; },
          [&] (Layer& l, const juce::ValueTree&)
          { EXPECT_EQ (name (l.getTree()).length(), 3); } },
        { "an FM layer", [] (LayerImage& i)
          { i.layerFlags = 0x20; },
          [] (Layer& l, const juce::ValueTree&)
          {
              EXPECT_NE (l.getFm(), nullptr);
              EXPECT_TRUE (holds (l.getTree(), fmflag, 1));
          } },
        { "string resonance", [] (LayerImage& i)
          { i.layerFlags = 0x08; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), ksr, 1)); } },
        { "an organ Program's foot expression", [] (LayerImage& i)
          { i.blockFlags = 0xC0; },
          [] (Layer&, const juce::ValueTree& p)
          { EXPECT_TRUE (holds (p, ProgramKeys::KB3FootExpression, 3)); },
          true },
        { "trigger Pedal Down", [] (LayerImage& i)
          { i.layerFlags = 0x01; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), trigger, 2)); } },
        { "trigger 4, which no item shows", [] (LayerImage& i)
          { i.layerFlags = 0x03; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), trigger, 4)); } },
        { "trigger Reverse", [] (LayerImage& i)
          { i.moreFlags = 0x80; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), trigger, 1)); } },
        { "sustain pedal On", [] (LayerImage&) {}, [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), sustainpedal, 0)); } },
        { "sustain pedal Off", [] (LayerImage& i)
          { i.blockFlags = 0x42; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), sustainpedal, 66)); } },
        { "sustain pedal On2", [] (LayerImage& i)
          { i.blockFlags = 0x40; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), sustainpedal, 64)); } },
        { "sustain pedal On3", [] (LayerImage& i)
          { i.layerFlags = 0x04; },
          [] (Layer& l, const juce::ValueTree&)
          { EXPECT_TRUE (holds (l.getTree(), sustainpedal, 4)); } },
        { "every flag set that is kept", [] (LayerImage& i)
          {
              i.blockFlags = 0x3D;
              i.moreFlags = 0xBF;
              i.velocity = 0x3A; },
          [] (Layer& l, const juce::ValueTree&)
          {
              auto& t = l.getTree();
              EXPECT_TRUE (holds (t, sotenuto, 0) && holds (t, freeze, 0) && holds (t, ignorerelease, 1));
              EXPECT_TRUE (holds (t, bend, 3) && holds (t, enablesense, 0) && holds (t, stereo, 1) && holds (t, trigger, 1));
              EXPECT_TRUE (holds (t, lowvelocity, 7) && holds (t, highvelocity, 5));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        program = juce::ValueTree ("model");
        program.setProperty (ProgramKeys::kb3, c.organProgram ? 1 : 0, nullptr);
        auto layer = makeLayer (2);
        layer->getTree().setProperty (extra, 99, nullptr);

        auto image = taggedLayer();
        c.set (image);
        receive (*layer, image);
        c.check (*layer, program);
        EXPECT_EQ (hex (emitted (*layer)), hex (image.bytes()));
    }
}

TEST_F (LayerImageTest, BytesTheLayerCannotKeepComeBackNormalised)
{
    struct Case
    {
        const char* name;
        std::function<void (LayerImage&)> set;
        std::function<void (LayerImage&)> expected;
        bool organProgram = false;
    };

    const Case cases[] {
        { "velocity byte 0x47", [] (LayerImage& i)
          { i.velocity = 0x47; },
          [] (LayerImage& i)
          { i.velocity = 0x07; } },
        { "velocity byte 0x80", [] (LayerImage& i)
          { i.velocity = 0x80; },
          [] (LayerImage& i)
          { i.velocity = 0x40; } },
        { "bit 7 of the block flags", [] (LayerImage& i)
          { i.blockFlags = 0x81; },
          [] (LayerImage& i)
          { i.blockFlags = 0x01; } },
        { "an organ Program keeps only the foot expression", [] (LayerImage& i)
          { i.blockFlags = 0xFF; },
          [] (LayerImage& i)
          { i.blockFlags = 0xC0; },
          true },
        { "bit 6 of the second flags", [] (LayerImage& i)
          { i.moreFlags = 0x61; },
          [] (LayerImage& i)
          { i.moreFlags = 0x21; } },
        { "Reverse under a pedal trigger", [] (LayerImage& i)
          {
              i.layerFlags = 0x02;
              i.moreFlags = 0x80; },
          [] (LayerImage& i)
          { i.moreFlags = 0x00; } },
        { "layer flag bits 4, 6 and 7", [] (LayerImage& i)
          { i.layerFlags = 0xD8; },
          [] (LayerImage& i)
          { i.layerFlags = 0x08; } },
        { "On3 beside the block's sustain bit 1", [] (LayerImage& i)
          {
              i.layerFlags = 0x04;
              i.blockFlags = 0x02; },
          [] (LayerImage& i)
          { i.layerFlags = 0x00; } },
        { "On3 beside the block's sustain bit 6", [] (LayerImage& i)
          {
              i.layerFlags = 0x04;
              i.blockFlags = 0x40; },
          [] (LayerImage& i)
          { i.layerFlags = 0x00; } },
        { "padding of several values", [] (LayerImage& i)
          { i.name = { 'P', 'a', 'd', 0, 0x11, 0x22 }; },
          [] (LayerImage& i)
          { i.name = { 'P', 'a', 'd', 0, 0x22, 0x22 }; } },
        { "bytes after the zero of the reserved field", [] (LayerImage& i)
          { i.rfu = { 'A', 'B', 0, 'C', 'D', 'E', 'F', 'G' }; },
          [] (LayerImage& i)
          { i.rfu = { 'A', 'B', 0, 0, 0, 0, 0, 0 }; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        program = juce::ValueTree ("model");
        program.setProperty (ProgramKeys::kb3, c.organProgram ? 1 : 0, nullptr);
        auto layer = makeLayer();

        auto image = taggedLayer();
        c.set (image);
        receive (*layer, image);

        auto expected = image;
        c.expected (expected);
        EXPECT_EQ (hex (emitted (*layer)), hex (expected.bytes()));
    }
}

TEST_F (LayerImageTest, TheLayerBlocksEncodedBytesReadAsTheirValues)
{
    struct Case
    {
        int byte;
        int enableLow;
        int enableHigh;
    };

    const Case enableCases[] { { 0x00, 64, 127 }, { 0x01, 65, -128 }, { 0x3F, 127, -66 }, { 0x40, -128, -65 }, { 0x80, -64, -1 }, { 0xC0, 0, 63 }, { 0xFF, 63, 126 } };

    for (const auto& c : enableCases)
    {
        auto layer = makeLayer();
        auto image = taggedLayer();
        image.enableLowByte = c.byte;
        image.enableHighByte = c.byte;
        receive (*layer, image);
        EXPECT_TRUE (holds (layer->getTree(), enablelow, c.enableLow)) << c.byte;
        EXPECT_TRUE (holds (layer->getTree(), enablehigh, c.enableHigh)) << c.byte;
        EXPECT_EQ (hex (emitted (*layer)), hex (image.bytes())) << c.byte;
    }

    struct VelocityCase
    {
        int byte, low, high;
    };

    const VelocityCase velocityCases[] { { 0x3A, 7, 5 }, { 0x47, 0, 0 }, { 0x80, 8, 7 }, { 0x00, 0, 7 } };

    for (const auto& c : velocityCases)
    {
        auto layer = makeLayer();
        auto image = taggedLayer();
        image.velocity = c.byte;
        receive (*layer, image);
        EXPECT_TRUE (holds (layer->getTree(), lowvelocity, c.low)) << c.byte;
        EXPECT_TRUE (holds (layer->getTree(), highvelocity, c.high)) << c.byte;
    }
}

TEST_F (LayerImageTest, AChangedTriggerGoesBackInTheBitsThatHoldIt)
{
    auto layer = makeLayer();
    auto image = taggedLayer();
    image.layerFlags = 0x01;
    receive (*layer, image);

    auto& combo = layer->getControls().combo (trigger)->getCombo();
    EXPECT_EQ (combo.getText(), "Pedal Down");
    combo.chooseItem (2);
    EXPECT_TRUE (holds (layer->getTree(), trigger, 1));

    const auto bytes = emitted (*layer);
    const auto built = image.build();
    EXPECT_EQ (bytes[(size_t) built.offsetOf ("layerflags")] & 3, 0);
    EXPECT_EQ (bytes[(size_t) built.offsetOf ("moreflags")], 0x80);

    // Sostenuto and Freeze are kept as "on" when their bits are clear.
    EXPECT_TRUE (holds (layer->getTree(), sotenuto, 1));
    EXPECT_TRUE (holds (layer->getTree(), freeze, 1));
}

TEST_F (LayerImageTest, AReparseMakesOrDropsTheFmBlock)
{
    auto layer = makeLayer();
    auto image = taggedLayer();
    image.layerFlags = 0x20;
    receive (*layer, image);
    auto* first = layer->getFm();
    ASSERT_NE (first, nullptr);

    receive (*layer, image);
    EXPECT_NE (layer->getFm(), nullptr);

    image.layerFlags = 0x00;
    receive (*layer, image);
    EXPECT_EQ (layer->getFm(), nullptr);
    EXPECT_EQ (hex (emitted (*layer)), hex (image.bytes()));
}

TEST_F (LayerImageTest, TheNewProgramFormatShowsTheFmToggleForGood)
{
    auto layer = makeLayer();
    EXPECT_FALSE (layer->getFmToggle().isVisible());
    EXPECT_FALSE (layer->getFmToggle().isEnabled());

    program.setProperty (ProgramKeys::programversmaj, 4, nullptr);
    program.setProperty (ProgramKeys::programversmin, 5, nullptr);
    receive (*layer, taggedLayer());
    EXPECT_FALSE (layer->getFmToggle().isVisible());
    EXPECT_FALSE (newProgramFormat);

    program.setProperty (ProgramKeys::programversmin, 6, nullptr);
    receive (*layer, taggedLayer());
    EXPECT_TRUE (layer->getFmToggle().isVisible());
    EXPECT_FALSE (layer->getFmToggle().isEnabled());
    EXPECT_TRUE (newProgramFormat);

    // An older Program read afterwards changes neither.
    program.setProperty (ProgramKeys::programversmaj, 3, nullptr);
    receive (*layer, taggedLayer());
    EXPECT_TRUE (layer->getFmToggle().isVisible());
    EXPECT_TRUE (newProgramFormat);
}
