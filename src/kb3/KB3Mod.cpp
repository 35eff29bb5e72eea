#include "KB3Mod.h"

#include "KB3Keys.h"
#include "KB3Layer.h"

KB3Mod::KB3Mod (KB3Layer* organLayerToShow)
    : organLayer (organLayerToShow)
{
    for (int i = 0; i < 2; ++i)
        addAndMakeVisible (organLayer->getLfo (i));

    for (int i = 0; i < 2; ++i)
        addAndMakeVisible (organLayer->getAsr (i));

    for (int i = 0; i < 4; ++i)
        addAndMakeVisible (organLayer->getFun (i));

    for (auto& separator : separators)
    {
        separator = std::make_unique<Separator> (0, 150, 2);
        addAndMakeVisible (*separator);
    }

    // Its one key: the Program's global flag, which swaps the blocks of each pair.
    controls.getBindings().bind (Binding { Binding::Kind::none, KB3Keys::globalflaglayer }.readAs (ReadAs::whole).withAction (actionOf (&KB3Mod::showBlocksFor)));
    setSize (920, 700);
}

// The blocks are the layer's: the page only lets go of them.
KB3Mod::~KB3Mod() = default;

std::array<KB3Mod::Pair, 4> KB3Mod::swappedPairs() const
{
    return { {
        { &organLayer->getLfo (1), &organLayer->getProgramLfo() },
        { &organLayer->getAsr (1), &organLayer->getProgramAsr() },
        { &organLayer->getFun (1), &organLayer->getProgramFun (1) },
        { &organLayer->getFun (3), &organLayer->getProgramFun (3) },
    } };
}

void KB3Mod::showBlocksFor (int globalFlag)
{
    const auto programLevel = globalFlag != 0;

    for (const auto& pair : swappedPairs())
    {
        removeChildComponent (programLevel ? pair.layerBlock : pair.programBlock);
        addAndMakeVisible (programLevel ? pair.programBlock : pair.layerBlock);
    }

    resized();
}

void KB3Mod::resized()
{
    const auto pairs = swappedPairs();
    const auto place = [] (const Pair& pair, int x, int y)
    {
        pair.layerBlock->setTopLeftPosition (x, y);
        pair.programBlock->setTopLeftPosition (x, y);
    };

    auto& lfo1 = organLayer->getLfo (0);
    lfo1.setTopLeftPosition (0, 5);
    separators[0]->setBounds (lfo1.getRight() + 5, 5, 2, 150);
    place (pairs[0], separators[0]->getRight(), 5);

    auto& asr1 = organLayer->getAsr (0);
    asr1.setTopLeftPosition (0, lfo1.getBottom() + 5);
    place (pairs[1], 0, asr1.getBottom() + 5);

    const auto y = pairs[1].layerBlock->getBottom() + 5;
    auto& fun1 = organLayer->getFun (0);
    fun1.setTopLeftPosition (0, y);
    separators[1]->setBounds (fun1.getRight() + 5, y, 2, 150);
    place (pairs[2], separators[1]->getRight(), y);
    separators[2]->setBounds (pairs[2].layerBlock->getRight() + 5, y, 2, 150);
    auto& fun3 = organLayer->getFun (2);
    fun3.setTopLeftPosition (separators[2]->getRight(), y);
    separators[3]->setBounds (fun3.getRight() + 5, y, 2, 150);
    place (pairs[3], separators[3]->getRight(), y);
}
