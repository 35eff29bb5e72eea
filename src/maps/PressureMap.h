#pragma once

#include "EightValueMap.h"

/** The editor of a pressure map (object type 105). */
class PressureMap : public EightValueMap
{
public:
    PressureMap();

    void broughtToFront() override;
};
