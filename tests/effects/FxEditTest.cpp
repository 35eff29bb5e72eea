#include "FxTestSupport.h"

#include "protocol/LiveEdit.h"

namespace
{
using Messages = std::vector<std::vector<juce::uint8>>;

// The live edit (1, 0, 5, slot, parameter) = value, with the whole address.
Messages fxLiveEdit (int slot, int parameter, int value)
{
    const auto sent = value + 8192;
    return { { 0xB0, 110, 1 }, { 0xB0, 111, 0 }, { 0xB0, 112, 5 }, { 0xB0, 113, static_cast<juce::uint8> (slot) }, { 0xB0, 114, static_cast<juce::uint8> (parameter) }, { 0xB0, 118, static_cast<juce::uint8> ((sent >> 7) & 0x7F) }, { 0xB0, 119, static_cast<juce::uint8> (sent & 0x7F) } };
}

void chooseOn (KLabeledComboBox& combo, int value)
{
    combo.getCombo().chooseItem (value + 1);
}
} // namespace

class FxEditTest : public FxTest
{
protected:
    void forgetWhatWasSent()
    {
        log->clear();
        clearRequestQueue();
        resetLiveEditAddress();
    }
};

TEST_F (FxEditTest, ANewChainIsSentLiveAndItsNameAndDataAreAskedFor)
{
    for (const int slot : { 0, 1, 2, 3 })
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));
        owner = juce::ValueTree ("modeltype");
        owner.setProperty (FxKeys::lyrfxmode, 1, nullptr);
        auto fxb = makeSlot (slot);
        forgetWhatWasSent();
        protocolReady = true;

        typeInto (fxb->getControls().dial (FxKeys::fxbchainid)->getDial(), "12");

        ASSERT_EQ (log->messages.size(), 8u);
        EXPECT_EQ (log->channelMessages(), fxLiveEdit (slot, 1, 12));
        EXPECT_TRUE (log->messages.back().isSysEx());
        EXPECT_EQ (hex (sentSysEx()[0]), hex (makeInfoRequest (infoRequestHeader(), ObjectType::FxChain, 12)));
        EXPECT_TRUE (madeChainPairs ({ 12 }));
        EXPECT_TRUE (fxb->awaitsChainName());
        EXPECT_EQ (fxb->getTree()[FxKeys::requested], juce::var (1));
    }
}

TEST_F (FxEditTest, SlotsThatDoNotFetchLeaveANewChainAlone)
{
    struct Case
    {
        int slot;
        int layerFxMode;
    };

    for (const auto& c : { Case { 3, 0 }, Case { 3, 2 }, Case { 4, 1 }, Case { 5, 1 } })
    {
        SCOPED_TRACE ("slot " + std::to_string (c.slot) + ", mode " + std::to_string (c.layerFxMode));
        owner = juce::ValueTree ("modeltype");
        owner.setProperty (FxKeys::lyrfxmode, c.layerFxMode, nullptr);
        auto fxb = makeSlot (c.slot);
        forgetWhatWasSent();
        protocolReady = true;

        typeInto (fxb->getControls().dial (FxKeys::fxbchainid)->getDial(), "12");
        parse (*fxb, FxRecord { 1, 0, 0, 0, 40, 0, 0, c.layerFxMode }.bytes());

        EXPECT_TRUE (log->messages.empty());
        EXPECT_TRUE (requestsMade().empty());
        EXPECT_FALSE (fxb->awaitsChainName());
        EXPECT_EQ (fxb->getTree()[FxKeys::requested], juce::var (0));
    }
}

TEST_F (FxEditTest, AParsedChainIsAskedForWithoutALiveEdit)
{
    auto fxb = makeSlot (0);
    forgetWhatWasSent();
    protocolReady = true;

    FxRecord record;
    record.chain = 12;
    parse (*fxb, record.bytes());

    EXPECT_TRUE (log->channelMessages().empty());
    EXPECT_EQ (sentSysEx().size(), 1u);
    EXPECT_TRUE (madeChainPairs ({ 12 }));
    EXPECT_EQ (fxb->getControls().dial (FxKeys::fxbchainid)->getDial().getValue(), 12.0);

    // Chain 0 is asked for as well.
    forgetWhatWasSent();
    record.chain = 0;
    parse (*fxb, record.bytes());
    EXPECT_TRUE (madeChainPairs ({ 0 }));
}

TEST_F (FxEditTest, TheOutputEditCarriesTheWholeFlagsByte)
{
    struct Case
    {
        int slot;
        int flags;          // of the slot's record
        int ownerTypeFlags; // aux types in the owner tree, as bits 1 and 2
        int sent;           // -1: the slot sends nothing itself
        int emittedFlags;
    };

    // Slot 0 composes the owner's aux types, the aux slots their own; slot 3's output is the
    // layer's, which sends it.
    for (const auto& c : { Case { 0, 0x00, 0x06, 7, 0x07 },
                           Case { 0, 0x02, 0x02, 3, 0x03 },
                           Case { 1, 0x04, 0x02, 5, 0x05 },
                           Case { 2, 0x06, 0x00, 7, 0x07 },
                           Case { 3, 0x06, 0x06, -1, 0x07 } })
    {
        SCOPED_TRACE ("slot " + std::to_string (c.slot) + ", flags " + std::to_string (c.flags));
        owner = juce::ValueTree ("modeltype");
        auto fxb = makeSlot (c.slot);
        FxRecord record;
        record.flags = c.flags;
        parse (*fxb, record.bytes());
        owner.setProperty (FxKeys::fxbtypeaux1, (c.ownerTypeFlags >> 1) & 1, nullptr);
        owner.setProperty (FxKeys::fxbtypeaux2, (c.ownerTypeFlags >> 2) & 1, nullptr);
        forgetWhatWasSent();
        protocolReady = true;

        auto& output = c.slot == 3 ? *fxb->getOwnerControls().combo (FxKeys::fxboutput) : *fxb->getControls().combo (FxKeys::fxboutput);
        chooseOn (output, 1);

        EXPECT_EQ (log->channelMessages(), c.sent < 0 ? Messages() : fxLiveEdit (c.slot, 0, c.sent));
        EXPECT_EQ (emitted (*fxb)[3], c.emittedFlags);
    }
}

TEST_F (FxEditTest, TheSendOperationGivesTheDialTheRangeAndDisplayOfItsType)
{
    struct Case
    {
        int slot;
        const char* sendKey;
    };

    for (const auto& c : { Case { 1, "fxbaux1send" }, Case { 2, "fxbaux2send" }, Case { 4, "fxbaux1send" }, Case { 5, "fxbaux2send" } })
    {
        SCOPED_TRACE ("slot " + std::to_string (c.slot));
        owner = juce::ValueTree ("modeltype");
        owner.setProperty (c.sendKey, 110, nullptr);
        auto fxb = makeSlot (c.slot);
        auto& send = fxb->getOwnerControls().dial (c.sendKey)->getDial();

        // "dB" from construction: 0 to 120 shown from -96 dB.
        EXPECT_EQ (send.getMinimum(), 0.0);
        EXPECT_EQ (send.getMaximum(), 120.0);
        EXPECT_EQ (send.getTextFromValue (0), "-96dB");
        EXPECT_EQ (send.getTextFromValue (120), "24dB");

        fxb->setSendType (1);
        EXPECT_EQ (send.getMaximum(), 100.0);
        EXPECT_EQ (send.getTextFromValue (100), "100%");
        EXPECT_EQ (send.getValue(), 100.0);

        // Back to "dB", the stored send is shown again, not the value the "%" range held.
        fxb->setSendType (0);
        EXPECT_EQ (send.getMaximum(), 120.0);
        EXPECT_EQ (send.getValue(), 110.0);
        EXPECT_EQ (send.getTextFromValue (110), "14dB");
        EXPECT_EQ (owner[c.sendKey], juce::var (110));
    }

    // The inserts have no send dial.
    for (const int slot : { 0, 3 })
        makeSlot (slot)->setSendType (1);
}

TEST_F (FxEditTest, AChainNameIsShownOnceForTheChainHeldAndNoneForChainZero)
{
    struct Reply
    {
        int chain;
        const char* name;
    };

    struct Case
    {
        int chain;
        std::vector<Reply> replies;
        const char* shown;
        bool stillWaiting;
    };

    for (const auto& c : { Case { 12, { { 12, "Big Hall" } }, "Big Hall", false },
                           Case { 0, { { 0, "Whatever" } }, "None", false },
                           Case { 12, { { 12, "Not found" } }, "Not found", false },
                           Case { 0, { { 0, "Not found" } }, "None", false },
                           Case { 12, { { 12, "Big Hall" }, { 12, "Small Room" } }, "Big Hall", false },
                           Case { 12, { { 7, "Chorus" } }, "Earlier", true } })
    {
        SCOPED_TRACE (juce::String (c.chain) + ", " + c.replies.front().name);
        auto fxb = makeSlot (1);
        fxb->getChainNameLabel().setText ("Earlier", juce::dontSendNotification);
        FxRecord record;
        record.chain = c.chain;
        parse (*fxb, record.bytes());

        for (const auto& reply : c.replies)
            fxb->setBlockDepName ({ ObjectType::FxChain, reply.chain }, reply.name);

        EXPECT_EQ (fxb->getChainNameLabel().getText(), c.shown);
        EXPECT_EQ (fxb->awaitsChainName(), c.stillWaiting);
        clearRequestQueue();
    }

    // A name nobody asked for is ignored, and so is a keymap's.
    auto fxb = makeSlot (0);
    fxb->setBlockDepName ({ ObjectType::FxChain, 0 }, "Unasked");
    EXPECT_EQ (fxb->getChainNameLabel().getText(), "None");

    FxRecord record;
    record.chain = 12;
    parse (*fxb, record.bytes());
    fxb->setBlockDepName ({ ObjectType::Keymap, 12 }, "Grand");
    EXPECT_EQ (fxb->getChainNameLabel().getText(), "None");
    EXPECT_TRUE (fxb->awaitsChainName());
}

TEST_F (FxEditTest, ParsedChainDataIsReportedToTheOwnerAsSlotPlusOne)
{
    struct Watch : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree& t, const juce::Identifier& key) override
        {
            if (key == FxKeys::received)
                seen.push_back (t[key]);
        }

        std::vector<int> seen;
    };

    const auto payload = FxChain {}.bytes();

    for (int slot = 0; slot < 6; ++slot)
    {
        SCOPED_TRACE ("slot " + std::to_string (slot));
        owner = juce::ValueTree ("modeltype");
        auto fxb = makeSlot (slot);
        EXPECT_EQ (fxb->getTree()[FxKeys::received], juce::var (0));
        EXPECT_EQ (fxb->getTree()[FxKeys::requested], juce::var (0));
        EXPECT_EQ (owner[FxKeys::received], juce::var (0));

        Watch watch;
        owner.addListener (&watch);
        testing::internal::CaptureStdout();

        for (int i = 0; i < 2; ++i)
        {
            int pos = 0;
            fxb->getChainData().parseMyObject (ImageView (payload), pos);
        }

        testing::internal::GetCapturedStdout();
        owner.removeListener (&watch);
        EXPECT_EQ (watch.seen, (std::vector<int> { slot + 1, 0, slot + 1 }));
        EXPECT_EQ (fxb->getTree()[FxKeys::received], juce::var (1));
    }
}

TEST_F (FxEditTest, ALayerThatTurnsToItsOwnFxFetchesItsChainOnce)
{
    struct Step
    {
        bool parse; // else the user chooses the mode
        int layerFxMode;
        int chain;
        std::vector<int> asked;
    };

    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };

    const Case cases[] {
        { "choosing Layer-Specific FX fetches the chain held", { { true, 0, 12, {} }, { false, 1, 12, { 12 } } } },
        { "a record that turns to own FX with a new chain asks once", { { true, 0, 5, {} }, { true, 1, 12, { 12 } } } },
        { "a record that turns to own FX with the same chain asks once", { { true, 0, 12, {} }, { true, 1, 12, { 12 } } } },
        { "turning back to a chain already asked for asks nothing", { { true, 1, 12, { 12 } }, { false, 0, 12, {} }, { false, 1, 12, {} } } },
        { "a chain changed meanwhile is fetched on turning back", { { true, 1, 12, { 12 } }, { true, 0, 7, {} }, { false, 1, 7, { 7 } } } },
        { "another layer's FX fetch nothing", { { true, 0, 12, {} }, { false, 2, 12, {} }, { true, 2, 9, {} } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        owner = juce::ValueTree ("modeltype");
        auto fxb = makeSlot (3);
        auto& modeCombo = *fxb->getOwnerControls().combo (FxKeys::lyrfxmode);

        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            SCOPED_TRACE ("step " + std::to_string (i));
            const auto& step = c.steps[i];
            forgetWhatWasSent();

            // The names asked for in the step before arrive.
            if (i > 0)
                for (const auto chain : c.steps[i - 1].asked)
                    fxb->setBlockDepName ({ ObjectType::FxChain, chain }, "Earlier chain");

            fxb->getTree().setProperty (FxKeys::requested, 0, nullptr);
            protocolReady = true;

            if (step.parse)
            {
                FxRecord record;
                record.chain = step.chain;
                record.layerFxMode = step.layerFxMode;
                parse (*fxb, record.bytes());
            }
            else
            {
                // As the layer shows it, then the user's choice.
                modeCombo.showValue (owner[FxKeys::lyrfxmode]);
                chooseOn (modeCombo, step.layerFxMode);
                ASSERT_EQ (owner[FxKeys::lyrfxmode], juce::var (step.layerFxMode));
            }

            EXPECT_TRUE (madeChainPairs (step.asked));
            EXPECT_TRUE (log->channelMessages().empty());
            EXPECT_EQ (fxb->awaitsChainName(), ! step.asked.empty());
            EXPECT_EQ (fxb->getTree()[FxKeys::requested], juce::var (step.asked.empty() ? 0 : 1));
        }
    }
}
