#include "KB3.h"

#include "KB3EPK.h"
#include "KB3Layer.h"
#include "KB3Layouts.h"
#include "KB3Main.h"
#include "KB3Mod.h"

KB3::KB3 (juce::ValueTree* programTreeToUse)
    : programTree (programTreeToUse)
{
    tree = std::make_unique<juce::ValueTree> ("modeltype");
    tree->addListener (this);

    organLayer = std::make_unique<KB3Layer> (programTree);
    mainPage = std::make_unique<KB3Main> (organLayer.get());
    epkPage = std::make_unique<KB3EPK> (programTree);
    modPage = std::make_unique<KB3Mod> (organLayer.get());
    setSize (920, 700);
}

KB3::~KB3()
{
    modPage.reset();
    epkPage.reset();
    mainPage.reset();
    organLayer.reset();
    tree->removeListener (this);
}

BlockTrees KB3::blockTrees()
{
    return { tree.get(), nullptr, programTree, &mainPage->getTree(), &epkPage->getTree() };
}

void KB3::parseMyObject (const ImageView& image, int& pos)
{
    {
        const KB3EPK::ReceivedBlock receiving (*epkPage);
        KB3Layouts::organBlock().parse (image, pos, blockTrees());
    }

    epkPage->parseMyObject (image, pos);
}

void KB3::emitMyObject (std::vector<juce::uint8>& out)
{
    KB3Layouts::organBlock().emit (out, blockTrees());
}

void KB3::setBlockDepName (const ObjectRequest&, juce::String) {}

void KB3::setRequester (KObjectProtocol* objectTakingReplies)
{
    organLayer->setRequester (objectTakingReplies);
}

void KB3::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void KB3::resized() {}

// Nothing but the organ block writes the section's own tree.
void KB3::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) {}
