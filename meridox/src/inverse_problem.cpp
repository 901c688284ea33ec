// fnDMPU: the inverse geodetic problem by Bessel's method.
#include <meridox/meridox.h>

#include <cmath>

#include "auxiliary_arc.h"
#include "constants.h"
#include "ellipsoid.h"
#include "inverse_solution.h"

namespace meridox {
namespace {

// Points closer than this in both coordinates, arcseconds, are one point.
constexpr double kCoincidence_arcsec = 0.005;
// The iteration has settled when the correction changes by no more than
// this, arcseconds.
constexpr double kSettled_arcsec = 1e-10;

// The spherical triangle of the two points for a longitude difference ω
// on the auxiliary sphere.
struct SphereTriangle {
    double azi1_rad;             // forward azimuth A1 in [0, 2π]
    double sin_a1, cos_a1;
    double sin_sigma, cos_sigma;
    double sigma;                // arc, radians in [0, π]
};

// a2 = cos u1 sin u2, b2 = sin u1 cos u2, a1 = sin u1 sin u2, b1 = cos u1 cos u2.
SphereTriangle sphere_triangle(double omega, double cos_u2,
                               double a1, double b1, double a2, double b2)
{
    SphereTriangle tri{};
    const double sin_omega = std::sin(omega);
    const double cos_omega = std::cos(omega);
    const double p = sin_omega * cos_u2;
    const double q = a2 - b2 * cos_omega;

    const double a_prime = q == 0.0 ? kHalfPi : std::fabs(std::atan(p / q));
    if (p >= 0.0)
        tri.azi1_rad = q >= 0.0 ? a_prime : kPi - a_prime;
    else
        tri.azi1_rad = q < 0.0 ? a_prime + kPi : kTwoPi - a_prime;

    tri.sin_a1 = std::sin(tri.azi1_rad);
    tri.cos_a1 = std::cos(tri.azi1_rad);
    tri.sin_sigma = tri.sin_a1 * p + tri.cos_a1 * q;
    tri.cos_sigma = b1 * cos_omega + a1;

    const double sigma_prime =
        tri.cos_sigma == 0.0 ? kHalfPi : std::fabs(std::atan(tri.sin_sigma / tri.cos_sigma));
    tri.sigma = tri.cos_sigma >= 0.0 ? sigma_prime : kPi - sigma_prime;
    return tri;
}

// An azimuth in degrees with 0 reported as 360.
double azimuth_deg_reported(double azi_rad)
{
    const double deg = azi_rad * kDegPerRad;
    return deg == 0.0 ? 360.0 : deg;
}

}  // namespace

InverseSolution inverse_solution(double lat1_arcsec, double lon1_arcsec,
                                 double lat2_arcsec, double lon2_arcsec,
                                 double a_m, double b_m)
{
    if (std::fabs(lat1_arcsec - lat2_arcsec) < kCoincidence_arcsec
        && std::fabs(lon1_arcsec - lon2_arcsec) < kCoincidence_arcsec)
        return {360.0, 360.0, 0.0, 0, true};

    const double phi1 = lat1_arcsec * kRadPerArcsec;
    const double lambda1 = lon1_arcsec * kRadPerArcsec;
    const double phi2 = lat2_arcsec * kRadPerArcsec;
    const double lambda2 = lon2_arcsec * kRadPerArcsec;
    const Eccentricities ecc = eccentricities(a_m, b_m);
    const double e2 = ecc.e2;
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;

    const ReducedLatitude p1 = reduced_latitude(phi1, e2);
    const ReducedLatitude p2 = reduced_latitude(phi2, e2);
    const double l = lambda2 - lambda1;
    const double a1 = p1.sin_u * p2.sin_u;
    const double b1 = p1.cos_u * p2.cos_u;
    const double a2 = p1.cos_u * p2.sin_u;
    const double b2 = p1.sin_u * p2.cos_u;

    // Fixed-point iteration on the longitude correction δ between the
    // ellipsoid and the auxiliary sphere.
    double delta = 0.0;
    double next_delta = 0.0;
    double cos2_alpha0 = 0.0;   // of the latest pass
    int passes = 0;
    bool settled = false;
    while (passes < kMaxInversePasses) {
        ++passes;
        const SphereTriangle tri = sphere_triangle(l + delta, p2.cos_u, a1, b1, a2, b2);
        const double sin_alpha0 = tri.sin_a1 * p1.cos_u;
        cos2_alpha0 = 1.0 - sin_alpha0 * sin_alpha0;
        const double x = 2.0 * a1 - cos2_alpha0 * tri.cos_sigma;
        const double alpha = e2 / 2.0 + e4 / 8.0 + e6 / 16.0 - (e4 / 16.0 + e6 / 16.0) * cos2_alpha0
                             + (3.0 * e6 / 128.0) * cos2_alpha0 * cos2_alpha0;
        const double beta = (e4 + e6) / 16.0 - (e6 / 32.0) * cos2_alpha0;
        next_delta = sin_alpha0 * (alpha * tri.sigma - beta * x * tri.sin_sigma);
        // A not-a-number correction fails this test and ends the loop too.
        if (!(std::fabs(std::fabs(next_delta * kArcsecPerRad) - std::fabs(delta * kArcsecPerRad))
              > kSettled_arcsec)) {
            settled = std::isfinite(next_delta);
            break;
        }
        delta = next_delta;
    }

    // Final geometry with the last correction. x still takes cos² α0 of the
    // last pass; the distance series then takes it from the final azimuth.
    const SphereTriangle tri = sphere_triangle(l + next_delta, p2.cos_u, a1, b1, a2, b2);
    const double x = 2.0 * a1 - cos2_alpha0 * tri.cos_sigma;
    const double sin_alpha0 = tri.sin_a1 * p1.cos_u;
    cos2_alpha0 = 1.0 - sin_alpha0 * sin_alpha0;

    // Distance series in k² = e′² cos² α0.
    const double ep2 = ecc.ep2;
    const double k2 = cos2_alpha0 * ep2;
    const double k4 = k2 * k2;
    const double k6 = k4 * k2;
    const double series_a = b_m * (1.0 + k2 / 4.0 - 3.0 * k4 / 64.0 + 5.0 * k6 / 256.0);
    const double series_b = (b_m * ep2 / 4.0) * (1.0 - k2 / 4.0 + 15.0 * k4 / 128.0);
    const double series_c = (b_m * ep2 * ep2 / 64.0) * (1.0 - 3.0 * k2 / 4.0);
    const double y = (cos2_alpha0 * cos2_alpha0 - 2.0 * x * x) * tri.cos_sigma;
    const double s12 = series_a * tri.sigma + (series_b * x + series_c * y) * tri.sin_sigma;

    // Reverse azimuth through the direct problem from point 1 with the final
    // azimuth (its sine and cosine as found above), so that the two problems
    // agree with each other.
    const StartOnSphere start{p1, tri.sin_a1, tri.cos_a1, lat1_arcsec == 0.0};
    const AuxiliaryArc arc = auxiliary_arc(start, s12, b_m, ecc);
    const double azi2 = reverse_azimuth_rad(arc);

    return {azimuth_deg_reported(tri.azi1_rad), azimuth_deg_reported(azi2), s12, passes, settled};
}

}  // namespace meridox

extern "C" void fnDMPU(double lat1_arcsec, double lon1_arcsec,
                       double lat2_arcsec, double lon2_arcsec,
                       double a_m, double b_m,
                       double* azi1_deg, double* azi2_deg, double* s12_m)
{
    const meridox::InverseSolution sol =
        meridox::inverse_solution(lat1_arcsec, lon1_arcsec, lat2_arcsec, lon2_arcsec, a_m, b_m);
    *azi1_deg = sol.azi1_deg;
    *azi2_deg = sol.azi2_deg;
    *s12_m = sol.s12_m;
}
