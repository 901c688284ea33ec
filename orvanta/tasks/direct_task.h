#pragma once

#include "tasks/calc_run.h"

namespace orvanta {

// Shortest distance task 3 accepts, metres (the direct problem's working range).
inline constexpr double kDirectTaskMinDistance_m = 100.0;

// Task 3: the point at a given azimuth and distance from point 1, with the
// reverse azimuth there. The run has read and logged point 1. False on a stop.
bool RunDirectTask(TCalcRun& run);

}  // namespace orvanta
