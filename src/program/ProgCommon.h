#pragma once

#include "Prog.h"
#include "controls/TableBlock.h"
#include "effects/FXB.h"

#include <array>
#include <memory>

class KObjectProtocol;

/** The Program's common block: the common header (its text, versions, category,
    subcategory, song, channel and keywords) with the Prog block that follows it, and the
    program FX: the records of the slots "Insert", "Aux 1" and "Aux 2" and sixteen reserved
    bytes, which the Program reaches at another place of its image.

    It owns the three program FX slots and is their owner tree: the aux settings that the
    insert slot's record carries live here, and this block's listener shows them on the aux
    slots' controls and sends their live edits. Category, subcategory and song live in the
    Program's tree.
*/
class ProgCommon : public TableBlock
{
public:
    /** requester is the Program, which takes the replies to the slots' chain requests. */
    ProgCommon (juce::ValueTree* programTreeToUse, KObjectProtocol* requester);
    ~ProgCommon() override;

    static constexpr int numFxSlots = 3;

    // The common header and the Prog block.
    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;

    // The three slot records and the reserved bytes, 52 bytes.
    void parseProgramFx (const ImageView& image, int& pos);
    void emitProgramFx (std::vector<juce::uint8>& out);

    /** The layer count of the Prog block in an image whose common block starts at
        commonPos, read as this block's parse reads it: the common header, a keyword field as
        long as its count and the image allow, then the Prog block. No block's tree changes. */
    static int layerCountOf (const ImageView& image, int commonPos);

    Prog& getProg() noexcept { return *prog; }
    FXB& getFxSlot (int slot) { return *fxSlots[static_cast<std::size_t> (slot)]; }

protected:
    BlockTrees getTrees() override;
    LiveEditAddress getLiveEditAddress() const override { return { 1, 0, 5, 0 }; }
    RowContext rowContext() override;

private:
    void bindRows();
    void passReceivedOn (int value);
    static int keywordFieldLength (const ImageView& image, int keywordPos, int count);

    // Destroyed in reverse: the Prog block first, then slots 2, 1 and 0.
    juce::ValueTree* programTree;
    std::array<std::unique_ptr<FXB>, numFxSlots> fxSlots;
    std::unique_ptr<Prog> prog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgCommon)
};
