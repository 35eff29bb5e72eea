#include "Pads.h"

#include "ProgramLayouts.h"

Pads::Pads()
    : ProgramTableBlock (ProgramLayouts::pads(), nullptr)
{
}
