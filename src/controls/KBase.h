#pragma once

#include "KConst.h"
#include "protocol/ByteImage.h"
#include "protocol/ObjectRequest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** One editor block: one section of an object's byte image, the tree that holds its
    fields, and (for most blocks) the controls that show them.
*/
class KBase : public KConst,
              public juce::Component,
              public juce::ValueTree::Listener
{
public:
    KBase() = default;
    ~KBase() override = default;

    // Reads the block's fields at image[pos] into its tree and advances pos past them.
    virtual void parseMyObject (const ImageView& image, int& pos) = 0;

    // Appends the block's bytes in exactly the layout parseMyObject reads.
    virtual void emitMyObject (std::vector<juce::uint8>& out) = 0;

    // The name of an object this block asked for with a name request, with the request it
    // answers ("Not found" when the instrument refused it).
    virtual void setBlockDepName (const ObjectRequest& answered, juce::String name) = 0;

protected:
    std::unique_ptr<juce::ValueTree> tree;
};
