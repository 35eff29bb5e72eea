#pragma once

#include "FMOperator.h"
#include "PitchLayouts.h"

#include <array>
#include <memory>

/** The FM data of an FM layer: its voice header and its eight operators, 1216 bytes that
    travel in the Program image's tail, not in the layer image. They are carried through a
    receive and a transmit unchanged: no control shows them and nothing is sent live. */
class FM : public TableBlock
{
public:
    explicit FM (int layerIndex);

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    FMOperator& getOperator (int index) noexcept { return *operators[(size_t) index]; }

protected:
    const BlockLayout* getLayout() const override;

private:
    std::array<std::unique_ptr<FMOperator>, fmOperatorCount> operators;
    int layerIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FM)
};
