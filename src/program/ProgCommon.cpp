#include "ProgCommon.h"

#include "ProgramBlockKeys.h"
#include "ProgramLayouts.h"
#include "constants/ProgramKeys.h"
#include "effects/FxKeys.h"
#include "effects/FxLayouts.h"

namespace
{
constexpr int comheaderLength = 3;

// A program FX slot reports its chain as slot + 1; the Program tells them from its layers'
// (1 to 32) as 33 to 35.
constexpr int programFxReceivedOffset = 32;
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

    bindRows();
}

ProgCommon::~ProgCommon() = default;

/* The aux settings the insert slot's record carries are shown on the aux slots' controls.
   Each live edit carries its whole byte of the record: the aux types go with the insert's
   output, a send with its pre/post switch. */
void ProgCommon::bindRows()
{
    using Kind = Binding::Kind;
    auto& bindings = controls.getBindings();

    Binding received { Kind::none, FxKeys::received };
    received.read = ReadAs::whole;
    received.action = [this] (KBase&, int value)
    { passReceivedOn (value); };
    bindings.bind (received);

    struct Aux
    {
        int slot;
        const juce::Identifier& type;
        const juce::Identifier& send;
        const juce::Identifier& prePost;
        const juce::Identifier& mod;
        int sendParameter;
        int modParameter;
    };

    for (const auto& aux : { Aux { 1, FxKeys::fxbtypeaux1, FxKeys::fxbaux1send, FxKeys::prepost1, FxKeys::mod1, 2, 6 },
                             Aux { 2, FxKeys::fxbtypeaux2, FxKeys::fxbaux2send, FxKeys::prepost2, FxKeys::mod2, 3, 7 } })
    {
        auto& slot = getFxSlot (aux.slot);
        const auto& shown = slot.getOwnerControls();
        const auto row = [] (const juce::Identifier& key, int parameter, ReadAs read, SendAs sent)
        {
            Binding r { Kind::none, key };
            r.parameter = parameter;
            r.read = read;
            r.sent = sent;
            return r;
        };

        bindings.bind (row (aux.type, 0, ReadAs::uint8, SendAs::field), shown.combo (aux.type)).action = [&slot] (KBase&, int auxType)
        { slot.setSendType (auxType); };
        bindings.bind (row (aux.send, aux.sendParameter, ReadAs::int8, SendAs::field), shown.dial (aux.send));
        bindings.bind (row (aux.prePost, aux.sendParameter, ReadAs::uint8, SendAs::field), shown.combo (aux.prePost));
        bindings.bind (row (aux.mod, aux.modParameter, ReadAs::uint8, SendAs::value), shown.combo (aux.mod));
    }
}

// The rows' packed bytes are the insert slot's record's: its output in the slot's tree, the
// aux settings here. (The slots report to this tree while they are made.)
RowContext ProgCommon::rowContext()
{
    auto* insert = fxSlots[0] != nullptr ? &fxSlots[0]->getTree() : nullptr;
    return { *this, getLiveEditAddress(), { insert, tree.get(), programTree }, &FxLayouts::recordFor (0) };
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
