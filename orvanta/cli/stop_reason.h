#pragma once

#include <string>

#include "cli/terminal_window.h"

namespace orvanta::cli {

// What a failed intersection's picture shows, said for a terminal that has
// no picture: "Точка пересечения лежит позади 1-ой точки (рисунок 13)";
// empty when the log does not end in the failure line of a crossing behind
// a point (parallel courses say it in their own log line).
std::string PictureExplanation(const TTerminalWindow& window);

// Why a run stopped, in one line: the message box's text, or else the log's
// closing error line with what its picture shows.
std::string StopReason(const TTerminalWindow& window);

}  // namespace orvanta::cli
