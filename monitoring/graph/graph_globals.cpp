/*
 * Defines both shared cursor values, zero at program start, and resets both of them to zero.
 */
#include "monitoring/graph/graph_globals.h"

double gDblCursor1Value = 0;
double gDblCursor2Value = 0;

void mon::resetGraphGlobals()
{
    gDblCursor1Value = 0;
    gDblCursor2Value = 0;
}
