#pragma once

#include "MapEditor.h"

/** A map of eight values of one byte each (0 to 127), shown on a row of knobs: the
    pressure and the velocity maps. The image is the eight bytes, with no header.
*/
class EightValueMap : public MapEditor
{
public:
    static constexpr int numValues = 8;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void resized() override;

    juce::Identifier valueKey (int index) const { return indexedKey (stem, index); }

protected:
    EightValueMap (int type, juce::String keyStem);

private:
    const juce::String stem;
};
