#pragma once

#include <cmath>
#include <numbers>

// Angles of the navigator's computations: degrees at every interface,
// radians inside, with the exact value of pi.
namespace orvanta::navigation {

inline constexpr double kNavRadPerDeg = std::numbers::pi / 180.0;
inline constexpr double kNavDegPerRad = 180.0 / std::numbers::pi;

// A direction brought into [0, 360), degrees.
inline double Direction360(double deg) {
    double d = std::fmod(deg, 360.0);
    if (d < 0.0) d += 360.0;
    if (d >= 360.0) d -= 360.0;
    return d;
}

// An angle between two directions brought into [−180, 180), degrees.
inline double Signed180(double deg) { return Direction360(deg + 180.0) - 180.0; }

}  // namespace orvanta::navigation
