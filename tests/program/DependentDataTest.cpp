#include "ProgramTestSupport.h"

#include "AlgorithmPayloadBuilder.h"
#include "effects/FxKeys.h"
#include "layer/Cseg.h"
#include "layer/LayerKeys.h"
#include "protocol/ListValues.h"
#include "protocol/RequestQueue.h"

#include <set>

namespace
{
// The parts whose numbers are turned: two program FX slots' chains, two layers' Algorithms.
enum class Part
{
    aux1,
    aux2,
    layer0,
    layer1
};

bool isSlot (Part part)
{
    return part == Part::aux1 || part == Part::aux2;
}

// Payloads that tell which number they came for: a chain names parameter 17 "P" and the
// number, an Algorithm feeds its first block from input 10 + the number.
std::vector<juce::uint8> payloadFor (int type, int number)
{
    if (type == ObjectType::FxChain)
    {
        FxChain chain;
        chain.parameters.push_back ({ 17, 0, "P" + juce::String (number) });
        return chain.bytes();
    }

    AlgorithmPayload payload;
    payload.inputA[0] = 10 + number;
    return payload.build().get();
}

juce::String nameFor (int number)
{
    return "Object " + juce::String (number);
}

/* A Program whose one row names the aux 1 chain's parameter 17. Its chains and Algorithms
   are ones the instrument lacks, so each slot's label names its chain ("Not found") and
   every number the cases turn to is a change that asks. */
WholeProgram programWithAnAuxRow()
{
    WholeProgram image;
    image.layers.resize (2);

    for (auto& layer : image.layers)
        layer.cseg.algorithm = 28;

    image.fx[1].chain = 5;
    image.fx[2].chain = 5;
    image.parameters.vpsItems = { { 2, 17 } };
    return image;
}
} // namespace

class DependentDataTest : public ProgramTest
{
protected:
    void startWithNewProgram()
    {
        startNewProgram();
        receive (programWithAnAuxRow());
        settle();
    }

    FXB& slotOf (Part part) { return program->getCommon().getFxSlot (part == Part::aux1 ? 1 : 2); }
    Layer& layerOf (Part part) { return layer (part == Part::layer0 ? 0 : 1); }

    juce::Slider& dialOf (Part part)
    {
        if (isSlot (part))
            return slotOf (part).getControls().dial (FxKeys::fxbchainid)->getDial();

        return layerOf (part).getCseg().getAlgorithmDial()->getDial();
    }

    // The number whose payload the part holds, 0 for none.
    int dataNumberOf (Part part)
    {
        if (isSlot (part))
        {
            const auto& t = slotOf (part).getTree();
            const auto name = ListValues::textAt (t[FxChainKeys::paramname], 0);
            return t.hasProperty (FxChainKeys::numparams) && name.startsWith ("P") ? name.substring (1).getIntValue() : 0;
        }

        const auto input = storedInt (layerOf (part).getTree()[LayerKeys::blockinputa[1]]);
        return input > 10 ? input - 10 : 0;
    }

    bool waits (Part part)
    {
        if (isSlot (part))
            return slotOf (part).getTree()[FxKeys::requested] == juce::var (1);

        return layerOf (part).getTree()[LayerKeys::algorithmRequested] == juce::var (1);
    }

    // The instrument answers every request in the order it was made, and refuses what it lacks.
    void answerInOrder (const std::set<std::pair<int, int>>& lacking)
    {
        while (const auto* awaited = awaitedRequest())
        {
            const auto type = awaited->type;
            const auto number = awaited->number;
            const auto dependent = awaited->mode == RequestMode::Dependent;

            if (lacking.count ({ type, number }) != 0)
            {
                deliver (receiver, Replies::dnak());
                continue;
            }

            const auto payload = payloadFor (type, number);
            deliver (receiver, Replies::infoReply (type, number, static_cast<juce::uint32> (payload.size()), nameFor (number)));

            if (dependent)
                deliver (receiver, Replies::load (type, payload));
        }
    }
};

/* Every number is turned before the first reply comes, and the replies come in the order the
   requests went out. Each part ends with its own number's name and data, a number the
   instrument lacks gives nothing, and nothing waits any more. */
TEST_F (DependentDataTest, EachPartEndsWithTheDataOfTheNumberItHolds)
{
    struct Turn
    {
        Part part;
        int number;
    };

    struct Outcome
    {
        Part part;
        int dataNumber;    // 0: none of the payloads
        const char* label; // an FX slot's chain name
    };

    struct Case
    {
        const char* name;
        std::vector<Turn> turns;
        std::set<std::pair<int, int>> lacking;
        std::vector<Outcome> outcomes;
    };

    constexpr auto chain = ObjectType::FxChain;
    constexpr auto algorithm = ObjectType::Algorithm;

    const Case cases[] {
        { "a chain turned 7 to 8, another slot asking 9 in between",
          { { Part::aux1, 7 }, { Part::aux2, 9 }, { Part::aux1, 8 } },
          {},
          { { Part::aux1, 8, "Object 8" }, { Part::aux2, 9, "Object 9" } } },
        { "an Algorithm turned 1 to 2 to 3", { { Part::layer0, 1 }, { Part::layer0, 2 }, { Part::layer0, 3 } }, {}, { { Part::layer0, 3, nullptr } } },
        { "a layer turned onto the Algorithm a later layer asked for in between",
          { { Part::layer0, 1 }, { Part::layer1, 2 }, { Part::layer0, 2 } },
          {},
          { { Part::layer0, 2, nullptr }, { Part::layer1, 2, nullptr } } },
        { "the older chain refused", { { Part::aux1, 7 }, { Part::aux1, 8 } }, { { chain, 7 } }, { { Part::aux1, 8, "Object 8" } } },
        { "the newest chain refused", { { Part::aux1, 7 }, { Part::aux1, 8 } }, { { chain, 8 } }, { { Part::aux1, 0, "Not found" } } },
        { "the older Algorithm refused", { { Part::layer0, 1 }, { Part::layer0, 2 } }, { { algorithm, 1 } }, { { Part::layer0, 2, nullptr } } },
        { "the newest Algorithm refused", { { Part::layer0, 1 }, { Part::layer0, 2 } }, { { algorithm, 2 } }, { { Part::layer0, 0, nullptr } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        startWithNewProgram();

        for (const auto& turn : c.turns)
            typeInto (dialOf (turn.part), juce::String (turn.number));

        answerInOrder (c.lacking);
        deliverPostedMessages();

        int aux1Data = 0;

        for (const auto& outcome : c.outcomes)
        {
            EXPECT_EQ (dataNumberOf (outcome.part), outcome.dataNumber) << static_cast<int> (outcome.part);
            EXPECT_FALSE (waits (outcome.part)) << static_cast<int> (outcome.part);

            if (outcome.label != nullptr)
                EXPECT_EQ (slotOf (outcome.part).getChainNameLabel().getText(), outcome.label);
            else
                EXPECT_EQ (layerOf (outcome.part).getTree()[LayerKeys::algstate], juce::var (0));

            if (outcome.part == Part::aux1)
                aux1Data = outcome.dataNumber;
        }

        EXPECT_EQ (program->getParameters().getRowLabel (0).getText(), aux1Data != 0 ? "AUX1:P" + juce::String (aux1Data) : juce::String ("AUX1:"));
        EXPECT_TRUE (protocolReady);
    }
}
