#include "TableBlock.h"

TableBlock::TableBlock()
{
    tree = std::make_unique<juce::ValueTree> ("modeltype");
    tree->addListener (this);
}

TableBlock::~TableBlock()
{
    tree->removeListener (this);
}

BlockTrees TableBlock::getTrees()
{
    return { tree.get(), nullptr, nullptr };
}

void TableBlock::parseMyObject (const ImageView& image, int& pos)
{
    if (const auto* layout = getLayout())
        layout->parse (image, pos, getTrees());
}

void TableBlock::emitMyObject (std::vector<juce::uint8>& out)
{
    if (const auto* layout = getLayout())
        layout->emit (out, getTrees());
}

void TableBlock::setBlockDepName (const ObjectRequest&, juce::String) {}

void TableBlock::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

RowContext TableBlock::rowContext()
{
    return { *this, getLiveEditAddress(), getTrees(), getLayout() };
}

void TableBlock::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key)
{
    if (changedTree == *tree)
        controls.getBindings().handle (changedTree, key, rowContext());
}
