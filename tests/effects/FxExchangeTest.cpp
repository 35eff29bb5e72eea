#include "FxTestSupport.h"
#include "support/MainComponentStandIn.h"
#include "support/ModelExchange.h"

#include "protocol/ListValues.h"
#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

namespace
{
// The Program's part: it hands a chain's name and data to the slot that waits for them.
class ProgramStandIn : public TestObject
{
public:
    ProgramStandIn()
        : TestObject (ObjectType::Program) {}

    void setDepName (juce::String name) override
    {
        if (const auto* answered = awaitedRequest(); slot != nullptr && answered != nullptr)
            slot->setBlockDepName (*answered, name);
    }

    void parseMyObject (const ImageView& image, int&) override
    {
        if (const auto* answered = awaitedRequest(); slot != nullptr && answered != nullptr && slot->awaitsChainData (answered->number))
            slot->chainDataArrived (answered->number, image);
    }

    FXB* slot = nullptr;
};
} // namespace

class FxExchange : public FxTest
{
protected:
    void SetUp() override
    {
        FxTest::SetUp();
        cable.connect();
        receiver.sendIdentityRequest();
        exchange();
    }

    void exchange()
    {
        testing::internal::CaptureStdout();
        cable.exchange();
        trace = testing::internal::GetCapturedStdout();
    }

    InstrumentModel model;
    MainComponentStandIn receiver;
    ModelExchange cable { model, receiver, log };
    ProgramStandIn programStandIn;
    std::string trace;
};

TEST_F (FxExchange, AChainChangeFetchesTheChainsNameAndParameters)
{
    FxChain chain;
    chain.parameters = { { 0x1000, 3, "Wet/Dry" }, { 0x1001, 64, "Decay Time" } };
    model.storeObject (ObjectType::FxChain, 12, "Big Hall", chain.bytes());

    struct Case
    {
        int number;
        const char* shown;
        int numParams; // -1: no data arrives
    };

    for (const auto& c : { Case { 12, "Big Hall", 2 }, Case { 13, "Not found", -1 } })
    {
        SCOPED_TRACE (c.number);
        owner = juce::ValueTree ("modeltype");
        auto fxb = std::make_unique<FXB> (&owner, 0);
        fxb->setRequester (&programStandIn);
        programStandIn.slot = fxb.get();
        programStandIn.makeCurrent();
        model.clearRecords();
        resetLiveEditAddress();
        protocolReady = true;

        typeInto (fxb->getControls().dial (FxKeys::fxbchainid)->getDial(), juce::String (c.number));
        exchange();

        EXPECT_TRUE (requestLineIdle);
        EXPECT_TRUE (protocolReady);
        EXPECT_EQ (fxb->getChainNameLabel().getText(), c.shown);
        EXPECT_FALSE (fxb->awaitsChainName());
        ASSERT_EQ (model.getLiveEdits().size(), 1u);
        EXPECT_EQ (model.getLiveEdits()[0], (InstrumentModel::LiveEdit { 1, 0, 5, 0, 1, c.number }));

        const auto& t = fxb->getTree();

        if (c.numParams < 0)
        {
            EXPECT_FALSE (t.hasProperty (FxChainKeys::numparams));
            EXPECT_EQ (owner[FxKeys::received], juce::var (0));
            continue;
        }

        EXPECT_EQ (t[FxKeys::requested], juce::var (0));
        EXPECT_EQ (t[FxChainKeys::numparams], juce::var (c.numParams));
        EXPECT_EQ (ListValues::intAt (t[FxChainKeys::paramid], 1), 0x1001);
        EXPECT_EQ (ListValues::textAt (t[FxChainKeys::paramname], 0), "Wet/Dry");
        EXPECT_EQ (ListValues::textAt (t[FxChainKeys::paramname], 1), "Decay Time");
        EXPECT_EQ (owner[FxKeys::received], juce::var (1));
        EXPECT_NE (trace.find ("FxChainData::parseMyObject version 110"), std::string::npos);
    }
}
