// The two series of Bessel's inverse solution that turn a line on the
// auxiliary sphere into the ellipsoid's: the longitude correction and the
// geodesic length.
#pragma once

#include "ellipsoid.h"

namespace meridox {

// A line on the auxiliary sphere between two points of reduced latitudes
// u1 and u2.
struct SphereLine {
    double sin_alpha0;   // sine of the azimuth at the equator crossing
    double cos2_alpha0;  // its squared cosine
    double sigma;        // arc, radians
    double sin_sigma, cos_sigma;
    double x;  // 2 sin u1 sin u2 − cos² α0 cos σ
};

// Longitude on the sphere less longitude on the ellipsoid, radians.
double longitude_correction_rad(const SphereLine& line, const Eccentricities& ecc);

// Geodesic length of the line, metres; b_m: semi-minor axis, metres.
double geodesic_length_m(const SphereLine& line, double b_m, const Eccentricities& ecc);

}  // namespace meridox
