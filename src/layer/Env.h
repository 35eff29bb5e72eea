#pragma once

#include "controls/EnvDisplay.h"
#include "controls/LabelLine.h"
#include "controls/TableBlock.h"

#include <array>
#include <memory>

/** One of a layer's three envelopes: seven segments of a time and an end level each, a loop
    type and a loop count, 16 bytes of the layer image. Envelope 0 is the amplitude
    envelope: its levels run 0 to 100 % (150 % for release 1 and 2), and it also shows and
    sends the envelope control block's mode flag, which lives in its tree; while the flag
    reads "Natural" its segment controls are hidden. Envelopes 1 and 2 run -100 to 100 %.

    In an organ Program the second envelope's attack 2 and 3 levels are organ settings too:
    a parse stores them in the Program's tree as well, and they are written back from there.
*/
class Env : public TableBlock
{
public:
    static constexpr int numSegments = 7;

    Env (juce::String title, int envelopeIndex, int layerIndex, juce::ValueTree* programTree);
    ~Env() override;

    int getEnvelopeIndex() const noexcept { return envelopeIndex; }
    int getLayerIndex() const noexcept { return layerIndex; }

    EnvDisplay& getDisplay() noexcept { return *display; }
    KDial& getTimeDial (int segment) noexcept { return *timeDials[static_cast<size_t> (segment)]; }
    KLabeledDial& getLevelDial (int segment) noexcept { return *levelDials[static_cast<size_t> (segment)]; }

    void resized() override;

protected:
    const BlockLayout* getLayout() const override;
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override;

private:
    void addCombos();
    void addTimeDials();
    void addLevelDials();
    void bindLoop();
    void showSegments (bool shouldShow);

    // The time a segment is drawn and sent with: below 4 counts as 0, except the amplitude
    // envelope's first attack time.
    int effectiveTime (int segment, int value) const noexcept;

    juce::ValueTree* programTree;
    std::unique_ptr<LabelLine> titleLine;
    juce::Label timesLabel;
    juce::Label levelsLabel;

    // Owned by the bound controls.
    KLabeledComboBox* modeBox = nullptr;
    KLabeledComboBox* loopTypeBox = nullptr;
    KLabeledComboBox* loopsBox = nullptr;
    std::array<KDial*, numSegments> timeDials {};
    std::array<KLabeledDial*, numSegments> levelDials {};

    std::unique_ptr<EnvDisplay> display;
    int envelopeIndex;
    int layerIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Env)
};
