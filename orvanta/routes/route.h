#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A route: waypoints in the order they are flown, and what may differ from
// leg to leg (the kind of line, the wind).
namespace orvanta::routes {

// Longest waypoint name, characters (not bytes).
inline constexpr std::size_t kMaxNameChars = 32;
// Most waypoints a route holds.
inline constexpr std::size_t kMaxWaypoints = 1000;

// How a leg runs between its two waypoints.
enum class TLegCourse {
    GreatCircle,  // the geodesic (orthodrome): shortest, its true course changes along the leg
    Rhumb,        // the loxodrome: one true course all the way
};

// The wind of a leg: where it blows from (true, as weather reports give
// it) and its speed in the flight's speed unit.
struct TWind {
    double fromDeg = 0.0;  // 0 .. 360
    double speed = 0.0;    // >= 0
    friend bool operator==(const TWind&, const TWind&) = default;
};

struct TWaypoint {
    std::string name;        // UTF-8, up to kMaxNameChars characters; may be empty
    double latArcsec = 0.0;  // north positive, -324000 .. 324000
    double lonArcsec = 0.0;  // east positive, -648000 .. 648000
    // For the leg that ends here (unused on the first waypoint): a kind of
    // line and a wind of its own instead of the route's.
    std::optional<TLegCourse> legCourse;
    std::optional<TWind> legWind;
    friend bool operator==(const TWaypoint&, const TWaypoint&) = default;
};

// The geodetic frame of a route's coordinates: the program's WGS 84, or
// СК-42 (Pulkovo 1942) when it computes on the Krasovsky ellipsoid.
enum class TRouteFrame { Wgs84, Sk42 };

struct TRoute {
    std::string name;  // UTF-8; may be empty
    std::vector<TWaypoint> points;
    friend bool operator==(const TRoute&, const TRoute&) = default;
};

}  // namespace orvanta::routes
