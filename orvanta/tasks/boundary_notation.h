#pragma once

#include <string>

#include "tasks/calc_run.h"

// The arc notation of the boundary tasks: a start point after "шд ", each
// arc as " дуга " with its centre and " прав", the next arc on the next line
// after three spaces, a last line repeating the start point.
namespace orvanta {

// Three spaces that open every boundary line after the first.
inline constexpr const char* kBoundaryIndent = "   ";

// Keeps a computed point (arcseconds) as the run's result point and returns
// its texts joined.
std::string KeepAsResultPoint(TCalcRun& run, const TArcsecPoint& point);

// The first line: "шд ‹start› дуга ‹centre› прав".
void AppendFirstArc(TCalcRun& run, const std::string& start, const std::string& centre);
// The rest of a further line: "‹start› дуга ‹centre› прав", the start as one
// value piece (the caller puts the three-space indent into it or before it).
void AppendArc(TCalcRun& run, const std::string& start, const std::string& centre);

}  // namespace orvanta
