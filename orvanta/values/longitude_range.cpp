#include "values/longitude_range.h"

#include <cmath>

namespace orvanta {

namespace {

// Arcseconds of a full turn and of half a turn of longitude.
constexpr double kTurnArcsec = 1296000.0;
constexpr double kHalfTurnArcsec = 648000.0;

}  // namespace

double LongitudeInRange(double lonArcsec) {
    if (!std::isfinite(lonArcsec) || std::fabs(lonArcsec) <= kHalfTurnArcsec) return lonArcsec;
    double reduced = std::fmod(lonArcsec, kTurnArcsec);
    if (reduced > kHalfTurnArcsec) reduced -= kTurnArcsec;
    if (reduced < -kHalfTurnArcsec) reduced += kTurnArcsec;
    return reduced;
}

}  // namespace orvanta
