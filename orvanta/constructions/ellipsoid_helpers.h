#pragma once

#include "values/angle_constants.h"

namespace orvanta {

// Prime-vertical radius of curvature N(lat) (metres).
// a: semi-major axis (metres); e2: squared first eccentricity; lat: latitude (radians).
double PrimeVerticalRadius(double a, double e2, double lat);

// U(lat) = tan(pi/4 + lat/2) * ((1 - ecc sin lat) / (1 + ecc sin lat))^(ecc/2),
// the exponential of the isometric latitude, computed as
// tan(lat/2 + pi/4) / tan(psi/2 + pi/4)^ecc with psi = asin(ecc sin lat).
// e2: squared first eccentricity; lat: latitude (radians);
// quarterPi: the digits of pi/4 the caller uses.
double IsometricFactor(double e2, double lat, double quarterPi = kQuarterPiPlane);

// Geodetic latitude (radians) from the conformal latitude chi (radians),
// by the four-term series in e2 (squared first eccentricity).
double ConformalToGeodetic(double e2, double chi);

// asin of an argument clamped into [-1, 1], so that rounding just beyond
// the range gives +-pi/2 instead of NaN. A NaN argument stays NaN.
double ClampedAsin(double x);

}  // namespace orvanta
