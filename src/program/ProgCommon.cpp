#include "ProgCommon.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"

namespace
{
constexpr int comheaderLength = 3;

// A program FX slot reports its chain as slot + 1; the Program tells them from its layers'
// (1 to 32) as 33 to 35.
constexpr int programFxReceivedOffset = 32;

int lowByte (const juce::var& value)
{
    return storedInt (value) & 0xFF;
}
} // namespace

ProgCommon::ProgCommon (juce::ValueTree* programTreeToUse, KObjectProtocol* requester)
    : programTree (programTreeToUse)
{
    prog = std::make_unique<Prog> (programTree);

    for (int slot = 0; slot < numFxSlots; ++slot)
    {
        auto& fxb = fxSlots[static_cast<std::size_t> (slot)];
        fxb = std::make_unique<FXB> (tree.get(), slot);
        fxb->setRequester (requester);
    }

    controls.getBindings().bind (FxKeys::received, {}, -1, ReadAs::whole).action = [this] (int value)
    { passReceivedOn (value); };

    bindAuxControls (getFxSlot (1), FxKeys::fxbtypeaux1, FxKeys::fxbaux1send, FxKeys::prepost1, FxKeys::mod1, 2, 6);
    bindAuxControls (getFxSlot (2), FxKeys::fxbtypeaux2, FxKeys::fxbaux2send, FxKeys::prepost2, FxKeys::mod2, 3, 7);
}

ProgCommon::~ProgCommon() = default;

void ProgCommon::bindAuxControls (FXB& slot, const juce::Identifier& type, const juce::Identifier& send, const juce::Identifier& prePost, const juce::Identifier& mod, int sendParameter, int modParameter)
{
    auto& bindings = controls.getBindings();
    const auto& slotControls = slot.getOwnerControls();

    auto& typeRow = bindings.bind (type, slotControls.combo (type), 0, ReadAs::uint8);
    typeRow.action = [&slot] (int auxType)
    { slot.setSendType (auxType); };
    typeRow.sentValue = [this] (int)
    { return outputAndTypes(); };

    bindings.bind (send, slotControls.dial (send), sendParameter, ReadAs::int8).sentValue = [this, prePost, send] (int)
    { return prePostAndSend (prePost, send); };
    bindings.bind (prePost, slotControls.combo (prePost), sendParameter, ReadAs::uint8).sentValue = [this, prePost, send] (int)
    { return prePostAndSend (prePost, send); };
    bindings.bind (mod, slotControls.combo (mod), modParameter, ReadAs::uint8);
}

// The insert slot's output with both aux types, as the record's flags byte holds them.
int ProgCommon::outputAndTypes() const
{
    const auto output = lowByte (fxSlots[0]->getTree()[FxKeys::fxboutput]);
    return static_cast<juce::uint16> (output + 2 * lowByte ((*tree)[FxKeys::fxbtypeaux1]) + 4 * lowByte ((*tree)[FxKeys::fxbtypeaux2]));
}

int ProgCommon::prePostAndSend (const juce::Identifier& prePost, const juce::Identifier& send) const
{
    return static_cast<juce::uint16> (lowByte ((*tree)[prePost]) * 128 + lowByte ((*tree)[send]));
}

void ProgCommon::passReceivedOn (int value)
{
    if (programTree != nullptr)
        programTree->setProperty (ProgramKeys::received, value != 0 ? value + programFxReceivedOffset : 0, nullptr);
}

//==============================================================================
BlockTrees ProgCommon::getTrees()
{
    return { tree.get(), nullptr, programTree };
}

void ProgCommon::parseMyObject (const ImageView& image, int& pos)
{
    TextFields::parse (image, pos, comheaderLength, *tree, ProgramBlockKeys::comheader, ProgramBlockKeys::comheaderbytes);
    pos += comheaderLength;
    ProgramLayouts::commonHeader().parse (image, pos, getTrees());

    const auto count = storedInt ((*tree)[ProgramBlockKeys::keywordlen]);
    const auto length = keywordFieldLength (image, pos, count);

    if (count > 0 && length != count)
        tree->setProperty (ProgramBlockKeys::keywordlen, length, nullptr);

    TextFields::parse (image, pos, length, length - 1, *tree, ProgramBlockKeys::keywords, ProgramBlockKeys::keywordbytes);
    pos += length;

    prog->parseMyObject (image, pos);
}

// The keyword field is as long as its count says, and no longer than the image; a count of
// 0 or less has no field at all. Its last byte ends the text.
int ProgCommon::keywordFieldLength (const ImageView& image, int keywordPos, int count)
{
    return juce::jmax (0, ProgramLayouts::entriesThatFit (count, image, keywordPos, 1));
}

// Read into a tree of its own, which nothing listens to, by the same layouts as the parse.
int ProgCommon::layerCountOf (const ImageView& image, int commonPos)
{
    juce::ValueTree read { "modeltype" };
    auto pos = commonPos + comheaderLength;
    ProgramLayouts::commonHeader().parse (image, pos, { &read });
    pos += keywordFieldLength (image, pos, storedInt (read[ProgramBlockKeys::keywordlen]));
    ProgramLayouts::prog().parse (image, pos, { &read });
    return storedInt (read[ProgramKeys::numlayers]);
}

void ProgCommon::emitMyObject (std::vector<juce::uint8>& out)
{
    TextFields::emit (out, comheaderLength, *tree, ProgramBlockKeys::comheader, ProgramBlockKeys::comheaderbytes);
    ProgramLayouts::commonHeader().emit (out, getTrees());

    const auto length = juce::jmax (0, storedInt ((*tree)[ProgramBlockKeys::keywordlen]));
    TextFields::emit (out, length, length - 1, *tree, ProgramBlockKeys::keywords, ProgramBlockKeys::keywordbytes);

    prog->emitMyObject (out);
}

void ProgCommon::parseProgramFx (const ImageView& image, int& pos)
{
    for (auto& slot : fxSlots)
        slot->parseMyObject (image, pos);

    ProgramLayouts::programFxReserved().parse (image, pos, getTrees());
}

void ProgCommon::emitProgramFx (std::vector<juce::uint8>& out)
{
    for (auto& slot : fxSlots)
        slot->emitMyObject (out);

    ProgramLayouts::programFxReserved().emit (out, getTrees());
}
