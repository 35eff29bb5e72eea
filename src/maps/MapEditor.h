#pragma once

#include "controls/Bindings.h"
#include "controls/KLabelLookAndFeel.h"
#include "controls/KLabeledDial.h"
#include "controls/KObject.h"

#include <memory>
#include <vector>

/** What the four map editors share: a requestable object with the header labels (ID and an
    editable name), a row of dials each bound to one property of the object's tree, and no
    live edits: a map reaches the instrument only when it is transmitted.

    A subclass holds a ScopedEditorConstruction while it builds its dials, adds them with
    addDial(), and gives the image's layout in parseMyObject and emitMyObject.
*/
class MapEditor : public KObject
{
public:
    ~MapEditor() override;

    void setDepName (juce::String name) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;

    void paint (juce::Graphics& g) override;
    void broughtToFront() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    // The name label's text-change handler: the name is cut to 16 characters.
    void applyEditedName();

    int getObjectType() const noexcept { return objectType; }
    int getNumDials() const noexcept { return static_cast<int> (dials.size()); }
    KLabeledDial& getDial (int index) const { return *dials[static_cast<size_t> (index)]; }
    KLabeledDial* findDial (const juce::Identifier& key) const;

    juce::Label& getNumberLabel() noexcept { return numberLabel; }
    juce::Label& getNameLabel() noexcept { return nameLabel; }

    // The property a map value is kept under: the stem followed by the decimal index.
    static juce::Identifier indexedKey (const juce::String& stem, int index);

protected:
    explicit MapEditor (int type);

    KLabeledDial& addDial (std::unique_ptr<KLabeledDial> dial);

    // Called after a dial was shown its property's new value.
    virtual void dialValueChanged (int index, int value);

    // The number and name start as 0 and the empty text.
    void setInitialNumberAndName();

    // A label that shows what is received: at once, and cheap to repaint.
    void setUpShownLabel (juce::Label& label);

    void layOutHeader();

private:
    const int objectType;
    juce::SharedResourcePointer<KLabelLookAndFeel> labelLookAndFeel;
    std::vector<std::unique_ptr<KLabeledDial>> dials;

    // Each dial's key, shown as the map's readers take it: an integer cut to 16 bits, signed.
    BindingTable bindings;
};
