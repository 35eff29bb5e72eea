#include "AppTestSupport.h"

namespace
{
// One run of the dialog: what the user types into the cleared entry, and the button.
struct Answer
{
    const char* typed;
    int result; // 1 OK, 2 Cancel, 0 closed otherwise
};

struct NumberCase
{
    const char* name;
    std::vector<Answer> answers;
    int expected;
    int warnings;
};

const NumberCase numberCases[] {
    { "leading zeros", { { "0042", 1 } }, 42, 0 },
    { "the highest", { { "8191", 1 } }, 8191, 0 },
    { "the lowest", { { "1", 1 } }, 1, 0 },
    { "zero, then cancel", { { "0", 1 }, { "0", 2 } }, 0, 1 },
    { "above the range", { { "8192", 1 }, { "8192", 2 } }, 0, 1 },
    { "far above", { { "9999", 1 }, { "9999", 2 } }, 0, 1 },
    { "empty", { { "", 1 }, { "", 2 } }, 0, 1 },
    { "refused twice, then a number", { { "0", 1 }, { "", 1 }, { "0017", 1 } }, 17, 2 },
    { "cancel", { { "55", 2 } }, 0, 0 },
    { "closed without a button", { { "55", 0 } }, 0, 0 },
};

class NumberDialogTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        startApp();
    }

    juce::TextEditor& entry() { return *app().getNumberDialog().getTextEditor ("numEntered"); }

    // What typing gives, the input filter included.
    void type (const juce::String& text)
    {
        entry().clear();
        entry().insertTextAtCaret (text);
    }
};
} // namespace

TEST_F (NumberDialogTest, AcceptsOneTo8191AndWarnsAndAsksAgainOtherwise)
{
    for (const auto& c : numberCases)
    {
        SCOPED_TRACE (c.name);
        std::size_t runs = 0;
        bool shownWhileAsking = true;

        app().runNumberDialog = [&] (juce::AlertWindow& dialog)
        {
            shownWhileAsking = shownWhileAsking && dialog.isVisible();
            const auto& answer = c.answers[std::min (runs++, c.answers.size() - 1)];
            type (answer.typed);
            return answer.result;
        };

        EXPECT_EQ (app().askObjectNumber ("Receive"), c.expected);
        EXPECT_EQ (runs, c.answers.size());
        EXPECT_TRUE (shownWhileAsking);
        EXPECT_FALSE (app().getNumberDialog().isVisible());

        dispatchFor (20);
        EXPECT_EQ (alertBoxesTitled ("Receive object"), c.warnings);
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        dispatchFor (20);
    }
}

TEST_F (NumberDialogTest, TheWarningKeepsItsReceiveTitleWhenTransmitting)
{
    int runs = 0;
    app().runNumberDialog = [&] (juce::AlertWindow&)
    {
        type (runs++ == 0 ? "0" : "5");
        return 1;
    };

    EXPECT_EQ (app().askObjectNumber ("Transmit"), 5);
    dispatchFor (20);
    EXPECT_EQ (alertBoxesTitled ("Receive object"), 1);
}

TEST_F (NumberDialogTest, TheEntryTakesAtMostFourDigitsAndKeepsItsText)
{
    const std::pair<const char*, const char*> typings[] {
        { "12345", "1234" },
        { "4a2", "42" },
        { "-7", "7" },
        { " 8 1+", "81" },
        { "x", "" },
    };

    for (const auto& [typed, kept] : typings)
    {
        type (typed);
        EXPECT_EQ (entry().getText(), juce::String (kept)) << typed;
    }

    // The text from the last use is there at the next.
    app().runNumberDialog = [&] (juce::AlertWindow&)
    {
        type ("0300");
        return 1;
    };
    EXPECT_EQ (app().askObjectNumber ("Receive"), 300);

    juce::String seen;
    app().runNumberDialog = [&] (juce::AlertWindow&)
    {
        seen = entry().getText();
        return 1;
    };
    EXPECT_EQ (app().askObjectNumber ("Receive"), 300);
    EXPECT_EQ (seen, "0300");
}

// No mouse or keyboard input follows the dialog here, so the Expose events that JUCE read
// from the display while it took the dialog away stay undispatched: the covered part of the
// editor is painted only if a repaint is asked for.
TEST_F (NumberDialogTest, TheWindowUnderTheDialogPaintsWhatTheDialogCovered)
{
    app().showEditorWindow (KurzweilOrvel::intonationMapSlot);
    auto& window = *app().getEditorWindow (KurzweilOrvel::intonationMapSlot);
    PaintRecorder recorder (window);
    ASSERT_TRUE (dispatchUntil ([&]
                                { return recorder.hasPainted (recorder.getLocalBounds()); }));

    juce::Rectangle<int> covered;
    app().runNumberDialog = [&] (juce::AlertWindow& dialog)
    {
        dispatchFor (100);
        covered = window.getLocalArea (nullptr, dialog.getScreenBounds()).getIntersection (window.getLocalBounds());
        type ("5");
        recorder.painted.clear();
        return 1;
    };

    EXPECT_EQ (app().askObjectNumber ("Receive"), 5);
    ASSERT_FALSE (covered.isEmpty()) << "the dialog lies over the editor";
    EXPECT_TRUE (dispatchUntil ([&]
                                { return recorder.hasPainted (covered); }))
        << "covered " << covered.toString() << ", painted " << recorder.painted.getBounds().toString();
}
