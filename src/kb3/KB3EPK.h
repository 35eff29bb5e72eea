#pragma once

#include "controls/LabelLine.h"
#include "controls/Separator.h"
#include "controls/TableBlock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

/** The organ's EQ, percussion, key click and noise page.

    The organ block fills the page's tree; the page shows every change and sends it. The four
    percussion switches go out as plain Control Changes, at once, whether the protocol is ready
    or not; the switches of a received block are only shown, since every Program carries them
    and the instrument already holds them. Two envelope dials of the organ layer ("Key" and
    "KeyTrack Amt") sit here too, bound to the Program's tree, where the Program shows and sends
    them; they appear only for Programs of version 4.6 and above. The page itself reads and
    writes no bytes.
*/
class KB3EPK : public TableBlock
{
public:
    explicit KB3EPK (juce::ValueTree* programTree);
    ~KB3EPK() override;

    // Reads nothing: shows or hides the envelope dials for the received Program's version.
    void parseMyObject (const ImageView& image, int& pos) override;

    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    KLabeledDial& getKeyDial() const;      // "att3level"
    KLabeledDial& getKeyTrackDial() const; // "att2level"

    // The frequency readout under band 0 (low shelf) to 3 (high shelf).
    juce::Label& getFrequencyReadout (int band) noexcept { return readouts[(size_t) band]; }

    struct Row;

    /** Held while a received organ block is stored into the page's tree: the percussion
        switches then only show what arrived, which the instrument holds already. */
    class ReceivedBlock
    {
    public:
        explicit ReceivedBlock (KB3EPK& pageToQuiet)
            : page (pageToQuiet) { ++page.receiving; }
        ~ReceivedBlock() { --page.receiving; }

        JUCE_DECLARE_NON_COPYABLE (ReceivedBlock)

    private:
        KB3EPK& page;
    };

private:
    void addPiece (const Row& row);
    juce::Component& addControl (const Row& row);

    juce::ValueTree* programTree;
    std::array<juce::Label, 4> readouts;
    size_t numReadouts = 0;
    std::vector<std::unique_ptr<LabelLine>> titles;
    std::vector<std::unique_ptr<Separator>> separators;
    std::vector<std::pair<juce::Component*, juce::Rectangle<int>>> placements;
    int receiving = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KB3EPK)
};
