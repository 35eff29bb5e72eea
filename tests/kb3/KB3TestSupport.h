#pragma once

#include "KB3BlockBuilder.h"
#include "controls/ControlTestSupport.h"
#include "controls/KLabeledComboBox.h"
#include "controls/KToggleButton.h"
#include "layer/ModBlockTestSupport.h"
#include "protocol/LiveEdit.h"
#include "protocol/RequestQueue.h"

/** A clean protocol, ready for live edits, with nothing sent yet. */
class KB3Test : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        protocolReady = true;
    }

    // The next edit goes out with its whole address, as after a new output.
    void forgetWhatWasSent()
    {
        log->clear();
        resetLiveEditAddress();
        clearRequestQueue();
    }
};

// What the user's click on a toggle does.
inline void click (KToggleButton& button)
{
    const auto e = mouseEventAt (button, { 5.0f, 5.0f });
    button.mouseDown (e);
    button.mouseUp (e);
}

// What the user's choice of the item showing a value does.
inline void choose (KLabeledComboBox& combo, int value)
{
    combo.getCombo().chooseItem (value + 1);
}
