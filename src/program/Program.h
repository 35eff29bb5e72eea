#pragma once

#include "protocol/KObject.h"

/** A Program (object type 138). For now it holds no blocks: it can be made current,
    requested and shown, and its image is empty, so it is never transmitted.
*/
class Program : public KObject
{
public:
    Program();

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (juce::String name) override;
    void setDepName (juce::String name) override;

    void paint (juce::Graphics& g) override;
    void broughtToFront() override;
};
