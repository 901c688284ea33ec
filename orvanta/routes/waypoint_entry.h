#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "navigation/nav_result.h"
#include "routes/route.h"

// A waypoint typed or pasted: its name and its coordinates in any shape the
// coordinate fields accept («55 45.50с», «5545.50с», «N5545.5», «037 37
// 00.00в», «W037 37.00»; without a letter north or east), or in signed
// decimal degrees («55.7583», «-37.5»).
namespace orvanta::routes {

// Signed arcseconds of a latitude or longitude text; nothing when the text
// is neither shape or lies beyond 90° or 180°. A number of decimal degrees
// out of range is read in the fields' shape when it is one: «5545» is
// 55°45'.
std::optional<double> LatitudeArcsecOf(std::string_view text);
std::optional<double> LongitudeArcsecOf(std::string_view text);

struct TWaypointEntry {
    std::string name;     // UTF-8, up to kMaxNameChars characters
    std::string latText;  // as typed
    std::string lonText;
};

// The waypoint of an entry, or the program's message naming the waypoint
// by its number (from 1) and what is wrong with it.
navigation::TNavResult<TWaypoint> WaypointOf(const TWaypointEntry& entry, std::size_t number);

}  // namespace orvanta::routes
