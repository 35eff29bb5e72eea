#include "Program.h"

#include "protocol/ObjectKeys.h"

Program::Program()
{
    const ScopedEditorConstruction building;
    setSize (930, 700);
    tree->setProperty (ObjectKeys::number, 0, nullptr);
    tree->setProperty (ObjectKeys::name, juce::String(), nullptr);
}

void Program::parseMyObject (const ImageView&, int&) {}

void Program::emitMyObject (std::vector<juce::uint8>&) {}

void Program::setBlockDepName (juce::String) {}

void Program::setDepName (juce::String) {}

void Program::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff282828));
}

void Program::broughtToFront()
{
    currentObjectType = ObjectType::Program;
    currentObject = this;
}
