#include "PressureMap.h"

#include "diagnostics/Diagnostics.h"

PressureMap::PressureMap()
    : EightValueMap (ObjectType::PressureMap, "pressuremap")
{
}

void PressureMap::broughtToFront()
{
    writeDiagnostic ("PressureMap::broughtToFront ");
    EightValueMap::broughtToFront();
}
