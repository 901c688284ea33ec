#pragma once

#include "tasks/calc_run.h"

// The construction tasks. The run has read and logged point 1 (and point 2
// for task 10) before it calls them.
namespace orvanta {

// Task 5, circle boundary. False on a stop; the run then closes nothing.
bool RunCircleBoundaryTask(TCalcRun& run);
// Task 9, ellipse boundary. False on a stop.
bool RunEllipseBoundaryTask(TCalcRun& run);
// Task 10, intersection point. False on a stop, on parallel courses and on a
// crossing behind a point (the log then ends with the red line below).
bool RunIntersectionTask(TCalcRun& run);

// The red lines task 10 ends with when it finds no crossing ahead of both points.
inline constexpr const char* kCrossingBehindLine = "Ошибка - смотри рисунок !";
inline constexpr const char* kParallelCoursesLine = "Курсы параллельны - точки пересечения нет !";

}  // namespace orvanta
