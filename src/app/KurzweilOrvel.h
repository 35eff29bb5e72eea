#pragma once

#include "KMenu.h"
#include "KSetup.h"
#include "controls/KObject.h"
#include "controls/KViewPort.h"
#include "controls/ObjectWindow.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <array>

class About;

/** The main window's content and the hub of the application: the menu, the settings file,
    the number dialog, the MIDI Setup dialog, About and Help, and one editor of each kind
    with its window. As an object it is the one receiver of MIDI and the object the
    receive commands are issued on.
*/
class KurzweilOrvel : public KObject,
                      public juce::MenuBarModel::Listener
{
public:
    KurzweilOrvel();
    ~KurzweilOrvel() override;

    void parseMyObject (const ImageView& image, int& pos) override;
    void emitMyObject (std::vector<juce::uint8>& out) override;
    void setBlockDepName (const ObjectRequest& answered, juce::String name) override;
    void setDepName (juce::String name) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void broughtToFront() override;
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& key) override;

    void menuBarItemsChanged (juce::MenuBarModel* menuBarModel) override;
    void menuCommandInvoked (juce::MenuBarModel* menuBarModel, const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    // 1 to 8191, or 0 when the user cancels.
    int askObjectNumber (juce::String message);

    void openMidiSetup();
    void restoreMidiSelections();
    void midiInputChanged();
    void midiOutputChanged();
    void inquireClicked();
    void rescanClicked();

    // The editors, in the order of their slots.
    enum Slot
    {
        programSlot,
        intonationMapSlot,
        tuningMapSlot,
        pressureMapSlot,
        velocityMapSlot,
        numSlots
    };

    void showEditorWindow (Slot slot);
    KObject& getEditor (Slot slot) const { return *slots[static_cast<size_t> (slot)].editor; }
    ObjectWindow* getEditorWindow (Slot slot) const { return slots[static_cast<size_t> (slot)].window.get(); }

    void showHelpWindow();
    void showAboutWindow();

    // For tests and the window it lives in.
    juce::PropertiesFile& getSettings() { return *settings; }
    KMenu& getMenu() { return *menu; }
    KSetup* getSetup() const { return setup.get(); }
    juce::WebBrowserComponent* getHelpBrowser() const { return helpBrowser.get(); }
    juce::AlertWindow& getNumberDialog() { return *numberDialog; }
    juce::TextButton& getObjectButton (int index) { return objectButtons[static_cast<size_t> (index)]; }

    // How the number dialog runs: modally, unless a test puts something else here.
    std::function<int (juce::AlertWindow&)> runNumberDialog;

    // How a page is shown in the desktop's browser (Help, on Linux); a test may replace it.
    std::function<bool (const juce::URL&)> openInDesktopBrowser;

protected:
    void identificationDone (bool modelKnown) override;

private:
    struct EditorSlot
    {
        juce::String title;
        int width = 0, height = 0;
        std::unique_ptr<KObject> editor;
        std::unique_ptr<KViewPort> viewport;
        std::unique_ptr<ObjectWindow> window;
    };

    void receiveCommand (int commandId);
    void transmitCommand (int commandId);
    void showMainWindow();
    void createHelpBrowser();

    std::unique_ptr<juce::PropertiesFile> settings;
    std::unique_ptr<KMenu> menu;
    std::unique_ptr<juce::AlertWindow> numberDialog;
    juce::Label typeCaption, typeLabel, versionCaption, versionLabel;
    std::array<juce::TextButton, 12> objectButtons;
    std::unique_ptr<About> about;
    std::unique_ptr<ObjectWindow> aboutWindow;
    std::unique_ptr<juce::WebBrowserComponent> helpBrowser;
    std::unique_ptr<ObjectWindow> helpWindow;
    std::array<EditorSlot, numSlots> slots;
    std::unique_ptr<KSetup> setup;
};

/** The number the dialog's text names: 1 to 8191, decimal digits only (leading zeros
    allowed); nothing for anything else. */
std::optional<int> parseObjectNumber (const juce::String& text);
