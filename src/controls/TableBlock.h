#pragma once

#include "Bindings.h"
#include "KBase.h"
#include "protocol/BlockLayout.h"

/** The defaults of a block whose bytes and controls are tables: its image is its layout
    over its trees, its controls are built from rows, and its listener shows a changed key
    on its control and sends the key's live edit at the block's address. A block adds what
    it does beyond that (requests, drawings, keys that change other controls). */
class TableBlock : public KBase
{
public:
    TableBlock();
    ~TableBlock() override;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    void paint (juce::Graphics& g) override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    juce::ValueTree& getTree() noexcept { return *tree; }
    BoundControls& getControls() noexcept { return controls; }

protected:
    // The layout and the trees the default parse and emit walk; none: they read and write nothing.
    virtual const BlockLayout* getLayout() const { return nullptr; }
    virtual BlockTrees getTrees();

    // Where the block's live edits go; the parameter comes from each key's row.
    virtual LiveEditAddress getLiveEditAddress() const { return {}; }

    // What the block's rows act on: the block, its address, its trees and its layout.
    virtual RowContext rowContext();

    BoundControls controls;
};
