#pragma once

#include "tasks/calc_run.h"

// The tasks on the geodesic line between point 1 and point 2. The run has
// read both points (and D1 for task 4), written the results head and solved
// the inverse problem before it calls them.
namespace orvanta {

// Writes "  мк … обр.мк …" and "  ик … обр.ик …" for the solved line.
void AppendAzimuthLines(TCalcRun& run);
// Task 2: azimuths and the distance in four units. Never stops (true).
bool RunAzimuthDistanceTask(TCalcRun& run);
// Task 4: the point at distance D1 from point 1 along the line to point 2.
// Never stops (true).
bool RunPointOnLineTask(TCalcRun& run);

}  // namespace orvanta
