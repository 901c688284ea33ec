// The part of Bessel's direct solution that both geodesic problems share:
// the reduced latitude of the start, the arc σ that a given geodesic length
// spans on the auxiliary sphere, and the reverse azimuth at the arc's end.
#pragma once

#include "ellipsoid.h"

namespace meridox {

// Reduced latitude u of a point, by its sine and cosine.
struct ReducedLatitude {
    double sin_u, cos_u;
};

// Cosine of the reduced latitude of a point at a pole: the point lies on the
// meridian of its longitude, a hair from the pole, as the limit of points
// approaching the pole along that meridian; so small that no length or
// angle of a line to or from it shows it.
inline constexpr double kPoleCosU = 1e-100;

// phi_rad: geodetic latitude, radians. The rounded radians per arcsecond
// put ±324000″ 1.5e-12 rad beyond the pole, where the cosine turns negative
// and the point would lie on the opposite meridian: latitudes from the pole
// up to that product are the pole (sin u = ±1, cos u = kPoleCosU).
ReducedLatitude reduced_latitude(double phi_rad, const Eccentricities& ecc);

// Whether a reduced latitude is that of a pole.
inline bool at_pole(const ReducedLatitude& u) { return u.cos_u == kPoleCosU; }

// The start of a line on the auxiliary sphere.
struct StartOnSphere {
    ReducedLatitude u1;     // reduced latitude of the start point
    double sin_a1, cos_a1;  // azimuth of the line at the start
    bool on_equator;        // the start latitude is exactly 0
};

struct AuxiliaryArc {
    double sin_u1, cos_u1;           // reduced latitude of the start point
    double sin_a1, cos_a1;           // azimuth at the start point
    double sin_alpha0, cos2_alpha0;  // azimuth at the equator crossing
    double sin_2sigma1;              // double arc from the equator crossing
    double sin_sum;                  // sin(2σ1 + 2σ0), from the first approximation σ0
    double sigma;                    // arc on the auxiliary sphere, radians
    double sin_sigma, cos_sigma;     // of the arc σ
};

// s_m: geodesic length, metres; b_m: semi-minor axis, metres.
AuxiliaryArc auxiliary_arc(const StartOnSphere& start, double s_m, double b_m, const Eccentricities& ecc);

// Reverse azimuth at the end of the arc, radians in [0, 2π].
double reverse_azimuth_rad(const AuxiliaryArc& arc);

}  // namespace meridox
