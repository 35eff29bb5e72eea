#pragma once

#include "controls/TableBlock.h"

/** The Program's arpeggiator and, in the block's version-0 layout, its step sequencer:
    carried through in the block's own tree, never shown. The block's first byte chooses
    the layout; a sequencer row's count says how many step bytes it carries, when the
    sequencer or the row says it carries any.
*/
class Arp : public TableBlock
{
public:
    Arp();

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

private:
    bool hasSequencer() const;
    bool rowCarriesSteps (int row) const;

    void parseSequencer (const ImageView& image, int& pos);
    void emitSequencer (std::vector<juce::uint8>& out);
    void parseSeqRow (const ImageView& image, int& pos, int row);
    void emitSeqRow (std::vector<juce::uint8>& out, int row);
};
