#include "MapTestSupport.h"

#include "protocol/ObjectKeys.h"

namespace
{
// What the user's editing of a label ends in: the editor opened, text typed, Return.
void editLabel (juce::Label& label, const juce::String& typed)
{
    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText (typed, false);
    label.hideEditor (false);
}

// A received image with a different byte at every offset.
std::vector<juce::uint8> patternImage (std::size_t size)
{
    std::vector<juce::uint8> image (size);

    for (std::size_t i = 0; i < size; ++i)
        image[i] = static_cast<juce::uint8> (0x21 + 5 * i);

    return image;
}

void putValue (std::vector<juce::uint8>& image, const MapKind& kind, int dial, int value)
{
    auto at = static_cast<std::size_t> (kind.dialOffset (dial));

    if (kind.dialWidth == 2)
        image[at++] = static_cast<juce::uint8> ((value >> 8) & 0xFF);

    image[at] = static_cast<juce::uint8> (value & 0xFF);
}
} // namespace

class MapEditorBehaviour : public MapTest
{
};

TEST_F (MapEditorBehaviour, AFreshEditorShowsNumberZeroAnEmptyNameAndZeroDials)
{
    for (const auto* kind : MapKinds::all)
    {
        SCOPED_TRACE (kind->name);
        auto editor = kind->make();

        EXPECT_EQ (editor->getNumberLabel().getText(), "0");
        EXPECT_EQ (editor->getNameLabel().getText(), "");
        EXPECT_EQ (int (editor->getObjectTree()[ObjectKeys::number]), 0);
        EXPECT_EQ (editor->getObjectTree()[ObjectKeys::name].toString(), "");

        for (int i = 0; i < editor->getNumDials(); ++i)
            ASSERT_EQ (editor->getDial (i).getDial().getValue(), 0.0) << "dial " << i;
    }
}

TEST_F (MapEditorBehaviour, TheNumberAndNameOfTheTreeAreShown)
{
    for (const auto* kind : MapKinds::all)
    {
        SCOPED_TRACE (kind->name);
        auto editor = kind->make();
        editor->getObjectTree().setProperty (ObjectKeys::number, 4711, nullptr);
        editor->getObjectTree().setProperty (ObjectKeys::name, "Werkmeistr", nullptr);

        EXPECT_EQ (editor->getNumberLabel().getText(), "4711");
        EXPECT_EQ (editor->getNameLabel().getText(), "Werkmeistr");
    }
}

TEST_F (MapEditorBehaviour, AnEditedNameIsCutToSixteenCharacters)
{
    struct Case
    {
        const char* typed;
        const char* kept;
    };

    for (const auto* kind : MapKinds::all)
    {
        for (const auto& c : { Case { "Twenty characters!!!", "Twenty character" },
                               Case { "Exactly sixteen.", "Exactly sixteen." },
                               Case { "Just", "Just" },
                               Case { "", "" } })
        {
            SCOPED_TRACE (juce::String (kind->name) + ", typed \"" + c.typed + "\"");
            auto editor = kind->make();
            editor->getObjectTree().setProperty (ObjectKeys::name, "Old name", nullptr);

            editLabel (editor->getNameLabel(), c.typed);

            EXPECT_EQ (editor->getNameLabel().getText(), c.kept);
            EXPECT_EQ (editor->getObjectTree()[ObjectKeys::name].toString(), c.kept);
        }
    }
}

TEST_F (MapEditorBehaviour, BroughtToFrontMakesTheEditorCurrentWithItsType)
{
    struct Case
    {
        const MapKind& kind;
        const char* trace;
    };

    for (const auto& c : { Case { MapKinds::pressure, "PressureMap::broughtToFront \n" },
                           Case { MapKinds::velocity, "" },
                           Case { MapKinds::tuning, "" },
                           Case { MapKinds::intonation, "" } })
    {
        SCOPED_TRACE (c.kind.name);
        auto editor = c.kind.make();
        auto other = MapKinds::velocity.make();

        for (int time = 0; time < 2; ++time)
        {
            other->broughtToFront();
            testing::internal::CaptureStdout();
            editor->broughtToFront();
            EXPECT_EQ (testing::internal::GetCapturedStdout(), c.trace);

            EXPECT_EQ (currentObjectType, c.kind.type);
            EXPECT_EQ (currentObject, static_cast<KObjectProtocol*> (editor.get()));
        }
    }
}

TEST_F (MapEditorBehaviour, AUserMovingADialWritesTheMapAndSendsNoMidi)
{
    struct Case
    {
        const MapKind& kind;
        int dial;
        const char* typed;
        int value;
    };

    for (const auto& c : { Case { MapKinds::pressure, 3, "99", 99 },
                           Case { MapKinds::velocity, 0, "5", 5 },
                           Case { MapKinds::tuning, 60, "-150", -150 },
                           Case { MapKinds::tuning, 127, "-200", -200 },
                           Case { MapKinds::intonation, 4, "-37", -37 },
                           Case { MapKinds::intonation, 11, "250", 200 } })
    {
        SCOPED_TRACE (juce::String (c.kind.name) + ", dial " + juce::String (c.dial));
        auto log = std::make_shared<CapturingMidiOutput::Log>();
        auto editor = c.kind.make();
        midiOutput = std::make_unique<CapturingMidiOutput> (log);
        ASSERT_TRUE (protocolReady);

        auto image = patternImage (c.kind.imageSize);
        parse (*editor, image);
        pumpMessages();

        auto& dial = editor->getDial (c.dial).getDial();
        typeInto (dial, c.typed);
        pumpMessages();

        const auto key = juce::Identifier (dial.getName());
        EXPECT_TRUE (editor->getObjectTree()[key].isDouble());
        EXPECT_EQ (double (editor->getObjectTree()[key]), c.value);

        putValue (image, c.kind, c.dial, c.value);
        EXPECT_EQ (hex (emitted (*editor)), hex (image));
        EXPECT_TRUE (log->messages.empty());

        midiOutput.reset();
    }
}

TEST_F (MapEditorBehaviour, AReceivedMapIsShownAtOnceAndPostsNothingPerControl)
{
    for (const auto* kind : MapKinds::all)
    {
        SCOPED_TRACE (kind->name);
        auto editor = kind->make();
        pumpMessages();

        std::vector<std::unique_ptr<SliderCallbackCounter>> dialCallbacks;

        for (int i = 0; i < editor->getNumDials(); ++i)
            dialCallbacks.push_back (std::make_unique<SliderCallbackCounter> (editor->getDial (i).getDial()));

        ValueCallbackCounter numberCallbacks (editor->getNumberLabel().getTextValue());
        ValueCallbackCounter nameCallbacks (editor->getNameLabel().getTextValue());

        const auto image = patternImage (kind->imageSize);
        editor->getObjectTree().setProperty (ObjectKeys::number, 12, nullptr);
        editor->getObjectTree().setProperty (ObjectKeys::name, "Received", nullptr);
        parse (*editor, image);

        EXPECT_EQ (editor->getNumberLabel().getText(), "12");
        EXPECT_EQ (editor->getNameLabel().getText(), "Received");

        for (int i = 0; i < editor->getNumDials(); ++i)
        {
            const auto at = static_cast<std::size_t> (kind->dialOffset (i));
            const int stored = kind->dialWidth == 2 ? static_cast<juce::int16> ((image[at] << 8) | image[at + 1]) : image[at];
            auto& dial = editor->getDial (i).getDial();
            ASSERT_EQ (dial.getValue(), juce::jlimit (dial.getMinimum(), dial.getMaximum(), (double) stored)) << "dial " << i;
        }

        PropertyChangeCounter writes (editor->getObjectTree());
        pumpMessages();

        for (int i = 0; i < editor->getNumDials(); ++i)
            ASSERT_EQ (dialCallbacks[(size_t) i]->calls, 0) << "dial " << i;

        EXPECT_EQ (numberCallbacks.calls, 0);
        EXPECT_EQ (nameCallbacks.calls, 0);
        EXPECT_EQ (writes.changes, 0);
        EXPECT_EQ (hex (emitted (*editor)), hex (image));
    }
}

TEST_F (MapEditorBehaviour, AMovedIntonationDialUpdatesItsReadouts)
{
    IntonationMap editor;
    typeInto (editor.getDial (4).getDial(), "-14");

    const auto shown = editor.shownReadouts (4);
    EXPECT_EQ (shown.absoluteCents, "386");
    EXPECT_EQ (shown.numerator + "/" + shown.denominator, "5/4");
}

TEST_F (MapEditorBehaviour, BuildingAnEditorLeavesTheProtocolReadyUnlessInsideAnotherConstruction)
{
    for (const auto* kind : MapKinds::all)
    {
        SCOPED_TRACE (kind->name);
        protocolReady = false;
        auto alone = kind->make();
        EXPECT_TRUE (protocolReady);

        {
            // As the Program builds its own map editors inside its construction.
            const ScopedEditorConstruction outer;
            auto inner = kind->make();
            EXPECT_FALSE (protocolReady);
            auto second = MapKinds::intonation.make();
            EXPECT_FALSE (protocolReady);
        }

        EXPECT_TRUE (protocolReady);
    }
}
