#include "VelocityMap.h"

VelocityMap::VelocityMap()
    : EightValueMap (ObjectType::VelocityMap, "velocitymap")
{
}
