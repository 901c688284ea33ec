#pragma once

#include <string>

#include "tasks/run_result.h"

namespace orvanta::cli {

// What a failed intersection's picture shows, said for a terminal that has
// no picture: "Точка пересечения лежит позади 1-ой точки (рисунок 13)";
// empty unless the crossing lies behind a point (parallel courses and far
// crossings say it in their own log line).
std::string PictureExplanation(const TRunResult& result);

// Why a run stopped, in one line: the message box's text, or else the log's
// closing red line with what its picture shows.
std::string StopReason(const TRunResult& result);

}  // namespace orvanta::cli
