#include "EnvTimes.h"

#include "constants/Tables.h"

float envTimeSeconds (int value)
{
    if (value < 0 || static_cast<size_t> (value) >= envTimeLabels.size())
        return 0.0f;

    return envTimeLabels[static_cast<size_t> (value)].getFloatValue();
}
