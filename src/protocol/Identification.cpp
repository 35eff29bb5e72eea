#include "Identification.h"

const char* const unidentifiedSynthType = "Inquire synth";

juce::String modelNameFor (juce::uint8 family, juce::uint8 model)
{
    switch (family)
    {
        case 0x00:
            switch (model)
            {
                case 10:
                    return "PC3LE";
                case 11:
                    return "SP4";
                case 15:
                    return "PC3K";
                case 23:
                    return "Artis";
                case 24:
                    return "PC3A";
                case 64:
                    return "PC3";
                default:
                    return {};
            }
        case 0x41:
            return "Forte";
        case 0x42:
            return "Forte SE";
        case 0x44:
            return "SP6";
        case 0x46:
            switch (model)
            {
                case 1:
                    return "PC4";
                case 2:
                    return "K2700";
                default:
                    return {};
            }
        default:
            return {};
    }
}
