#pragma once

#include "controls/KConst.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The "MIDI Setup" dialog: the MIDI input and output lists, "Rescan MIDI" and "Inquire".

    The dialog window shows a separate content panel and deletes itself (and the panel)
    when it is closed; the lists, buttons and captions belong to this object and live on.
*/
class KSetup : public KConst,
               public juce::Component,
               public juce::DialogWindow::LaunchOptions
{
public:
    KSetup();
    ~KSetup() override;

    void rescanMidiDevices();

    // Closes the dialog's window if it is still open.
    void closeDialog();
    bool isDialogOpen() const { return dialogWindow != nullptr; }

    // Called once, when the dialog's window has gone (closed by any means).
    std::function<void()> onDialogClosed;

    std::unique_ptr<juce::TextButton> inquireButton, rescanButton;
    std::unique_ptr<juce::ComboBox> inputList, outputList;

private:
    class ClosingWatcher : public juce::ComponentListener
    {
    public:
        explicit ClosingWatcher (KSetup& ownerToTell)
            : owner (ownerToTell) {}
        void componentBeingDeleted (juce::Component& component) override;

    private:
        KSetup& owner;
    };

    juce::Component::SafePointer<juce::DialogWindow> dialogWindow;
    juce::Component* contentPanel = nullptr;
    juce::Label inputCaption, outputCaption;
    ClosingWatcher closingWatcher { *this };
};
