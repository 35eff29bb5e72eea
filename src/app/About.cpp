#include "About.h"

#include "InstalledFiles.h"

void paintLogo (juce::Graphics& g)
{
    // Read on every paint, so a logo installed while the program runs shows up.
    const auto logo = loadLogo();

    if (logo.isValid())
        g.drawImage (logo, 15, 30, 160, 98, 0, 0, 402, 246);
}

About::About()
{
    version.setText ("Version 0.8", juce::dontSendNotification);
    date.setText ("March 31, 2023", juce::dontSendNotification);
    addAndMakeVisible (version);
    addAndMakeVisible (date);
    setSize (190, 190);
}

void About::paint (juce::Graphics& g)
{
    paintLogo (g);
}

void About::resized()
{
    version.setBounds (10, 140, 100, 20);
    date.setBounds (10, version.getBottom(), 100, 20);
}
