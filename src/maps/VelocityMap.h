#pragma once

#include "EightValueMap.h"

/** The editor of a velocity map (object type 104). */
class VelocityMap : public EightValueMap
{
public:
    VelocityMap();
};
