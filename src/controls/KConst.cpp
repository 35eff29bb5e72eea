#include "KConst.h"

#include "constants/LabelLists.h"
#include "diagnostics/Diagnostics.h"

#include <juce_gui_basics/juce_gui_basics.h>

bool kconstListsBuilt = false;
int screenWidth = 0;
int screenHeight = 0;

static void recordScreenSize()
{
    screenWidth = fallbackScreenWidth;
    screenHeight = fallbackScreenHeight;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        if (! display->userArea.isEmpty())
        {
            screenWidth = display->userArea.getWidth();
            screenHeight = display->userArea.getHeight();
        }
    }
}

KConst::KConst()
{
    if (kconstListsBuilt)
        return;

    kconstListsBuilt = true;
    buildLabelLists();
    recordScreenSize();
    writeDiagnostic (juce::String (screenWidth) + " " + juce::String (screenHeight));
}
