#include "LabelLists.h"

void buildLabelLists()
{
}

void buildLabelListsPC4()
{
}

void buildLabelListsK2700()
{
}

void extendTwoBlockDspLists()
{
}
