#include "LayerState.h"

bool newProgramFormat = false;
bool segmentsReady = false;
