#include "DspTestSupport.h"
#include "controls/ControlTestSupport.h"
#include "layer/HsegKeys.h"
#include "layer/LayerKeys.h"
#include "layer/LayerState.h"

#include <map>

namespace
{
using HsegSetupTest = DspSegmentTest;

struct Control
{
    const char* name;
    const juce::Identifier& key;
    bool isDial;
};

// Every control of a segment but the separators, by the name the cases below use.
const Control controls[] {
    { "coarse", HsegKeys::coarse, true },
    { "coarseu", HsegKeys::coarseu, true },
    { "fine", LayerKeys::fine, true },
    { "fineks", HsegKeys::fineks, true },
    { "finehz", HsegKeys::finehz, true },
    { "keytrack", HsegKeys::keytrack, true },
    { "veltrack", HsegKeys::veltrack, true },
    { "depth", HsegKeys::depth, true },
    { "mindepth", HsegKeys::mindepth, true },
    { "maxdepth", HsegKeys::maxdepth, true },
    { "osckeysync", HsegKeys::osckeysync, false },
    { "pad", HsegKeys::pad, false },
    { "source1", HsegKeys::source1, false },
    { "source2", HsegKeys::source2, false },
    { "depthcontrol", HsegKeys::depthcontrol, false },
};

juce::Component& componentOf (Hseg& segment, const Control& control)
{
    if (control.isDial)
        return segment.getDial (control.key);

    return segment.getCombo (control.key);
}

juce::String visibleControls (Hseg& segment)
{
    juce::StringArray visible;

    for (const auto& control : controls)
        if (componentOf (segment, control).isVisible())
            visible.add (control.name);

    if (segment.getFrequencyReadout().isVisible())
        visible.add ("readout");

    return visible.joinIntoString (" ");
}

juce::String itemsOf (juce::ComboBox& combo)
{
    juce::StringArray items;

    for (int i = 0; i < combo.getNumItems(); ++i)
        items.add (juce::String (combo.getItemId (i)) + ":" + combo.getItemText (i));

    return items.joinIntoString (",");
}

// What the segment shows: every visible control with its caption, range, value and the text of
// its value and range ends; hidden controls show nothing.
juce::String shown (Hseg& segment)
{
    juce::StringArray lines;

    for (const auto& control : controls)
    {
        if (! componentOf (segment, control).isVisible())
            continue;

        if (control.isDial)
        {
            auto& labeled = segment.getDial (control.key);
            auto& dial = labeled.getDial();
            lines.add (juce::String (control.name) + " \"" + labeled.getCaption().getText() + "\" "
                       + juce::String (dial.getMinimum()) + ".." + juce::String (dial.getMaximum())
                       + " at " + juce::String (dial.getValue()) + " shows " + dial.getTextFromValue (dial.getValue())
                       + ", ends " + dial.getTextFromValue (dial.getMinimum()) + " " + dial.getTextFromValue (dial.getMaximum())
                       + ", interval " + juce::String (dial.getInterval())
                       + (dial.getBounds() != juce::Rectangle<int> (0, 10, 75, 85) ? " moved" : ""));
        }
        else
        {
            auto& labeled = segment.getCombo (control.key);
            lines.add (juce::String (control.name) + " \"" + labeled.getCaption().getText() + "\" "
                       + itemsOf (labeled.getCombo()) + " selected " + juce::String (labeled.getCombo().getSelectedId()));
        }
    }

    if (segment.getFrequencyReadout().isVisible())
        lines.add ("readout " + segment.getFrequencyReadout().getText());

    return lines.joinIntoString ("\n");
}

struct Text
{
    const char* control;
    int value;
    const char* text;
};

struct SetupCase
{
    const char* name;
    int dspId;
    int part;
    bool newFormat;
    const char* visible;
    std::map<juce::String, juce::String> captions;
    std::vector<Text> texts;
    const char* padItems = ""; // when the pad combo shows
};

const char* const frequencyControls = "coarse fine keytrack veltrack depth mindepth maxdepth source1 source2 depthcontrol";
const char* const stdPad = "1:0 dB,2:6 dB,3:12 dB,4:18 dB";
const char* const widePad = "1:0 dB,2:12 dB,3:24 dB,4:36 dB";

Control controlNamed (const juce::String& name)
{
    for (const auto& control : controls)
        if (name == control.name)
            return control;

    ADD_FAILURE() << "no control " << name;
    return controls[0];
}
} // namespace

TEST_F (HsegSetupTest, EachFunctionAndPartShowsItsControls)
{
    const SetupCase cases[] {
        { "no function: the pad alone", 0, 0, false, "pad", { { "pad", "Pad" } }, {}, stdPad },
        { "no function, later block", 0, 1, false, "", {}, {} },
        { "an id naming no function", 5, 0, true, "pad", {}, {}, stdPad },
        { "a retired id, later block", 60, 2, true, "", {}, {} },
        { "an id past the names", 121, 0, false, "pad", {}, {}, stdPad },
        { "an id past the names, later block", 200, 3, false, "", {}, {} },
        { "LOPASS, first block",
          15,
          0,
          false,
          "coarse fine keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol readout",
          { { "coarse", "LP Frequency" }, { "fine", "Fine" }, { "keytrack", "KeyTrk" }, { "veltrack", "VelTrk" }, { "depth", "Depth" }, { "mindepth", "Min Depth" }, { "maxdepth", "Max Depth" }, { "pad", "Pad" }, { "source1", "Source 1" }, { "source2", "Source 2" }, { "depthcontrol", "Depth Ctl" } },
          { { "coarse", 0, "C 4" }, { "coarse", -48, "C 0" }, { "coarse", 79, "G 10" }, { "fine", -100, "-100ct" }, { "keytrack", 10, "20ct" }, { "veltrack", 127, "10800ct" }, { "maxdepth", -1, "-2ct" } },
          stdPad },
        { "LOPASS, any later block alike", 15, 3, false, "coarse fine keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol readout", { { "coarse", "LP Frequency" } }, {}, stdPad },
        { "4POLE LOWPASS W/SEP, part 1", 65, 1, false, "coarse keytrack veltrack depth mindepth maxdepth source1 source2 depthcontrol", { { "coarse", "LP Resonance" } }, { { "coarse", -24, "-12.0dB" }, { "coarse", 96, "48.0dB" }, { "keytrack", 100, "2.00dB" } } },
        { "4POLE LOWPASS W/SEP, part 3", 65, 3, false, "coarse fine keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "LP Separation 2" }, { "pad", "Drive" } }, { { "coarse", -127, "-10800ct" } }, stdPad },
        { "2POLE LOWPASS: the wide pad", 2, 0, false, "coarse fine keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol readout", { { "pad", "Pad" } }, {}, widePad },
        { "an oscillator before the new format", 70, 0, false, "coarse fine finehz keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "Sine Pitch" }, { "fine", "Tune" }, { "finehz", "Hz" } }, { { "coarse", -120, "-120ST" }, { "finehz", -15, "-1.5Hz" }, { "keytrack", 120, "2400ct" }, { "veltrack", 123, "7200ct" } }, stdPad },
        { "an oscillator in the new format", 70, 0, true, "coarse fine finehz osckeysync keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "osckeysync", "Osc Key Sync" } }, {}, stdPad },
        { "the sync slave before the new format", 112, 0, false, "", {}, {} },
        { "the sync slave in the new format", 112, 0, true, "osckeysync", {}, {} },
        { "the sync slave's later blocks", 112, 1, true, "", {}, {} },
        { "SHAPER", 19, 0, false, "coarseu fineks keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarseu", "Shp Amt" }, { "fineks", "KStart" } }, { { "coarseu", 2, "0.015" }, { "coarseu", 239, "4.000" }, { "coarseu", 0, "-0.025" }, { "coarseu", 1, "-0.020" }, { "fineks", 0, "C -1 uni" }, { "fineks", 128, "C# -1 bi" }, { "keytrack", -100, "-0.100" } }, stdPad },
        { "BANDPASS width", 3, 1, false, "coarseu keytrack veltrack depth mindepth maxdepth source1 source2 depthcontrol", { { "coarseu", "BP Width" } }, { { "coarseu", 150, "5.000oct" }, { "keytrack", 100, "0.200oct" } } },
        { "DIST", 20, 0, false, "coarse fineks keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "Dist" }, { "pad", "Mode" } }, { { "coarse", 48, "48dB" } }, stdPad },
        { "Sine+ Amp: velocity tracking in half dB", 66, 1, false, "coarse keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "Sine+ Amp" } }, { { "veltrack", -60, "-30.0dB" }, { "veltrack", 60, "30.0dB" }, { "depth", -60, "-60dB" }, { "coarse", 24, "24dB" }, { "keytrack", 100, "2.00dB" } }, stdPad },
        { "Sine Amp: velocity tracking in whole dB", 64, 1, false, "coarse keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "Sine Amp" } }, { { "veltrack", -60, "-60dB" }, { "veltrack", 60, "60dB" } }, stdPad },
        { "XFADE", 75, 0, false, "coarse keytrack veltrack depth mindepth maxdepth pad source1 source2 depthcontrol", { { "coarse", "Xfade" } }, { { "coarse", 100, "100%" }, { "keytrack", 100, "5.00%" } }, stdPad },
        { "AP Separation keeps its blank", 106, 3, false, "coarse fine keytrack veltrack depth mindepth maxdepth source1 source2 depthcontrol", { { "coarse", "AP Separation " } }, {} },
        { "TRIPLE SAW, third block", 113, 2, false, "pad", { { "pad", "Saw3Pad" } }, {}, stdPad },
    };

    for (const auto& c : cases)
    {
        newProgramFormat = c.newFormat;
        auto segment = makeSegment (2);
        segment->configureForDspFunction (c.dspId, c.part);

        // In the order visibleControls() lists them.
        const auto listed = juce::StringArray::fromTokens (c.visible, false);
        juce::StringArray expectedVisible;

        for (const auto& control : controls)
            if (listed.contains (control.name))
                expectedVisible.add (control.name);

        if (listed.contains ("readout"))
            expectedVisible.add ("readout");

        EXPECT_EQ (visibleControls (*segment), expectedVisible.joinIntoString (" ")) << c.name;

        for (const auto& [name, caption] : c.captions)
        {
            const auto control = controlNamed (name);
            auto& label = control.isDial ? segment->getDial (control.key).getCaption() : segment->getCombo (control.key).getCaption();
            EXPECT_EQ (label.getText(), caption) << c.name << ": " << name;
        }

        for (const auto& t : c.texts)
            EXPECT_EQ (segment->getDial (controlNamed (t.control).key).getDial().getTextFromValue (t.value), t.text) << c.name << ": " << t.control << " " << t.value;

        if (segment->getCombo (HsegKeys::pad).isVisible())
        {
            EXPECT_EQ (itemsOf (segment->getCombo (HsegKeys::pad).getCombo()), c.padItems) << c.name;
        }
    }
}

TEST_F (HsegSetupTest, RangesFollowTheFunctionsNumbers)
{
    struct Case
    {
        int dspId;
        int part;
        const char* control;
        int minimum;
        int maximum;
    };

    const Case cases[] {
        { 1, 0, "coarse", -96, 24 },
        { 1, 0, "keytrack", -100, 100 },
        { 1, 0, "veltrack", -96, 96 },
        { 1, 0, "maxdepth", -96, 96 },
        { 66, 1, "veltrack", -60, 60 },
        { 66, 1, "depth", -60, 60 },
        { 45, 0, "coarse", -96, 20 },
        { 93, 0, "coarse", -64, 64 },
        { 93, 0, "keytrack", -127, 127 },
        { 81, 1, "coarse", -127, 127 },
        { 81, 1, "keytrack", -100, 100 },
        { 96, 3, "coarse", 0, 127 },
        { 65, 2, "coarse", -127, 127 },
        { 15, 0, "coarse", -48, 79 },
        { 19, 0, "coarseu", 0, 239 },
        { 84, 1, "coarse", 1, 99 },
    };

    for (const auto& c : cases)
    {
        auto segment = makeSegment (1);
        segment->configureForDspFunction (c.dspId, c.part);
        auto& dial = segment->getDial (controlNamed (c.control).key).getDial();
        const auto where = juce::String (c.dspId) + "/" + juce::String (c.part) + " " + c.control;
        EXPECT_EQ (dial.getMinimum(), c.minimum) << where;
        EXPECT_EQ (dial.getMaximum(), c.maximum) << where;
        EXPECT_EQ (dial.getInterval(), 1.0) << where;
    }
}

TEST_F (HsegSetupTest, ThePadComboShowsTheStoredPad)
{
    auto segment = makeSegment (1);
    HsegBlock block;
    block.padAndKeySync = 0x02;
    parse (*segment, block);

    segment->configureForDspFunction (15, 0);
    EXPECT_EQ (segment->getCombo (HsegKeys::pad).getCombo().getText(), "12 dB");
    segment->configureForDspFunction (2, 0);
    EXPECT_EQ (segment->getCombo (HsegKeys::pad).getCombo().getText(), "24 dB");
    EXPECT_TRUE (segment->getTree()[HsegKeys::pad].equalsWithSameType (2));
}

TEST_F (HsegSetupTest, WhatAFunctionShowsDoesNotDependOnWhatWasShownBefore)
{
    // A pitch, a level, a shaper and no function, each leaving its marks if it could.
    struct Earlier
    {
        int dspId;
        int part;
    };

    const Earlier earlier[] { { 70, 0 }, { 1, 0 }, { 19, 0 }, { 0, 1 } };

    newProgramFormat = true;
    auto block = HsegBlock::everyFieldSet (0);
    block.mainParameter = 0xF0; // -16 or 240: outside some functions' ranges either way
    block.keyTrack = 0x7F;
    block.velTrack = 0x81;

    auto used = makeSegment (3);
    parse (*used, block);

    for (int dspId = 0; dspId < 128; ++dspId)
    {
        for (int part = 0; part < 4; ++part)
        {
            auto fresh = makeSegment (3);
            parse (*fresh, block);
            fresh->configureForDspFunction (dspId, part);
            const auto expected = shown (*fresh);

            for (const auto& e : earlier)
            {
                used->configureForDspFunction (e.dspId, e.part);
                used->configureForDspFunction (dspId, part);
                ASSERT_EQ (shown (*used), expected) << "function " << dspId << " part " << part << " after " << e.dspId << "/" << e.part;
            }
        }
    }
}
