#pragma once

#include "KBase.h"
#include "protocol/KObjectProtocol.h"

/** A block that stands for a whole object of the instrument (a Program or a map), or for
    the main component: it can be requested and transmitted, and has a window.
*/
class KObject : public KBase,
                public KObjectProtocol
{
public:
    KObject();
    ~KObject() override;

    void parseMyObject (const ImageView& image, int& pos) override = 0;
    void emitMyObject (std::vector<juce::uint8>& out) override = 0;
    void setDepName (juce::String name) override = 0;

    juce::ValueTree& getObjectTree() override { return *tree; }

    void resized() override {}
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override {}

protected:
    // Object editors show in these: "ID : ", the number, "Name : ", the name.
    juce::Label idCaption, numberLabel, nameCaption, nameLabel;
};
