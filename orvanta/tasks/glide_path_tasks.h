#pragma once

#include "tasks/calc_run.h"

// The glide-path tasks: heights along a straight path of constant angle.
// The run has read the points and the heights, written the results head
// and (tasks 6 and 8) solved the inverse problem before it calls them.
namespace orvanta {

// Path angles accepted for tasks 6 and 7, degrees, both ends included.
inline constexpr double kMinGlideAngleDeg = 2.0;
inline constexpr double kMaxGlideAngleDeg = 6.0;

// Reads the path angle from AzEdt1 and checks its range. False on a stop.
bool ReadGlideAngle(TCalcRun& run, double& degrees);
// Task 6: the height over point 2. False on a stop.
bool RunGlideHeightTask(TCalcRun& run);
// Task 7: the point where the path reaches the second height. False on a stop.
bool RunGlidePointTask(TCalcRun& run);
// Task 8: the path angle between the two points and heights.
bool RunGlideAngleTask(TCalcRun& run);

}  // namespace orvanta
