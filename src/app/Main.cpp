#include "OrvelApplication.h"

START_JUCE_APPLICATION (OrvelApplication)
