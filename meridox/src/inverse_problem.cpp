// fnDMPU: the inverse geodetic problem by Bessel's method.
#include <meridox/meridox.h>

#include <cmath>
#include <numbers>

#include "arc_end.h"
#include "auxiliary_arc.h"
#include "azimuth_search.h"
#include "constants.h"
#include "ellipsoid.h"
#include "inverse_series.h"
#include "inverse_solution.h"

namespace meridox {
namespace {

// Points closer than this in both coordinates, arcseconds, are one point.
constexpr double kCoincidence_arcsec = 0.005;
// The iteration has settled when the correction changes by no more than
// this, arcseconds.
constexpr double kSettled_arcsec = 1e-10;
// A line that ends farther than this from point 2, metres, is not the line
// between the points. The direct problem's series alone leaves up to 13 mm.
constexpr double kReach_m = 0.05;

// The spherical triangle of the two points for a longitude difference ω
// on the auxiliary sphere.
struct SphereTriangle {
    double azi1_rad;  // forward azimuth A1 in [0, 2π]
    double sin_a1, cos_a1;
    double sin_sigma, cos_sigma;
    double sigma;  // arc, radians in [0, π]
};

// a2 = cos u1 sin u2, b2 = sin u1 cos u2, a1 = sin u1 sin u2, b1 = cos u1 cos u2.
SphereTriangle sphere_triangle(double omega, double cos_u2, double a1, double b1, double a2, double b2) {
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

    const double sigma_prime = tri.cos_sigma == 0.0 ? kHalfPi : std::fabs(std::atan(tri.sin_sigma / tri.cos_sigma));
    tri.sigma = tri.cos_sigma >= 0.0 ? sigma_prime : kPi - sigma_prime;
    return tri;
}

// A line of the inverse problem with its length and reverse azimuth.
struct FinishedLine {
    double azi1_rad;  // forward azimuth at point 1
    double azi2_rad;  // reverse azimuth at point 2
    double s12_m;     // length
    double miss_m;    // distance from its end to point 2, roughly
};

// Finishes a line from point 1 given by its azimuth and its arc on the
// auxiliary sphere: the length by the distance series, then the reverse
// azimuth and the end point through the direct problem from point 1 with
// that azimuth and length, so that the two problems agree with each other.
FinishedLine finish_line(const StartOnSphere& start, double azi1_rad, const SphereLine& line, double lambda1,
                         double phi2, double lambda2, double a_m, double b_m, const Eccentricities& ecc) {
    const double s12 = geodesic_length_m(line, b_m, ecc);
    const AuxiliaryArc arc = auxiliary_arc(start, s12, b_m, ecc);
    const ArcEnd end = arc_end(arc, ecc, lambda1);
    const double across = std::cos(phi2) * std::remainder(end.lambda2_rad - lambda2, 2.0 * std::numbers::pi);
    const double miss_m = std::fabs(a_m) * std::hypot(end.phi2_rad - phi2, across);
    return {azi1_rad, reverse_azimuth_rad(arc), s12, miss_m};
}

// An azimuth in degrees with 0 reported as 360.
double azimuth_deg_reported(double azi_rad) {
    const double deg = azi_rad * kDegPerRad;
    return deg == 0.0 ? 360.0 : deg;
}

}  // namespace

InverseSolution inverse_solution(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec,
                                 double a_m, double b_m) {
    if (std::fabs(lat1_arcsec - lat2_arcsec) < kCoincidence_arcsec &&
        std::fabs(lon1_arcsec - lon2_arcsec) < kCoincidence_arcsec)
        return {360.0, 360.0, 0.0, 0, true, false, 0};

    const double phi1 = lat1_arcsec * kRadPerArcsec;
    const double lambda1 = lon1_arcsec * kRadPerArcsec;
    const double phi2 = lat2_arcsec * kRadPerArcsec;
    const double lambda2 = lon2_arcsec * kRadPerArcsec;
    const Eccentricities ecc = eccentricities(a_m, b_m);

    const ReducedLatitude p1 = reduced_latitude(phi1, ecc);
    const ReducedLatitude p2 = reduced_latitude(phi2, ecc);
    const double l = lambda2 - lambda1;
    const double a1 = p1.sin_u * p2.sin_u;
    const double b1 = p1.cos_u * p2.cos_u;
    const double a2 = p1.cos_u * p2.sin_u;
    const double b2 = p1.sin_u * p2.cos_u;

    // Fixed-point iteration on the longitude correction δ between the
    // ellipsoid and the auxiliary sphere. Each pass depends on δ alone: a
    // correction equal to the one of two passes before starts a swing
    // between two values that repeats to the bound of passes, and ends the
    // loop at once.
    double delta = 0.0;
    double next_delta = 0.0;
    double previous_delta = 0.0;  // δ of the pass before, once there is one
    double cos2_alpha0 = 0.0;     // of the latest pass
    int passes = 0;
    bool settled = false;
    bool swinging = false;
    while (passes < kMaxInversePasses) {
        ++passes;
        const SphereTriangle tri = sphere_triangle(l + delta, p2.cos_u, a1, b1, a2, b2);
        SphereLine line{};
        line.sin_alpha0 = tri.sin_a1 * p1.cos_u;
        line.cos2_alpha0 = 1.0 - line.sin_alpha0 * line.sin_alpha0;
        line.sigma = tri.sigma;
        line.sin_sigma = tri.sin_sigma;
        line.cos_sigma = tri.cos_sigma;
        line.x = 2.0 * a1 - line.cos2_alpha0 * tri.cos_sigma;
        cos2_alpha0 = line.cos2_alpha0;
        next_delta = longitude_correction_rad(line, ecc);
        // A not-a-number correction fails this test and ends the loop too.
        if (!(std::fabs(std::fabs(next_delta * kArcsecPerRad) - std::fabs(delta * kArcsecPerRad)) > kSettled_arcsec)) {
            settled = std::isfinite(next_delta);
            break;
        }
        if (passes > 1 && next_delta == previous_delta) {
            swinging = true;
            break;
        }
        previous_delta = delta;
        delta = next_delta;
    }

    // The line of the last correction. Its x still takes cos² α0 of the
    // last pass; the distance series then takes it from the final azimuth.
    const bool stopped_at_bound = (passes == kMaxInversePasses && !settled) || swinging;
    if (!stopped_at_bound) {
        const SphereTriangle tri = sphere_triangle(l + next_delta, p2.cos_u, a1, b1, a2, b2);
        SphereLine line{};
        line.x = 2.0 * a1 - cos2_alpha0 * tri.cos_sigma;
        line.sin_alpha0 = tri.sin_a1 * p1.cos_u;
        line.cos2_alpha0 = 1.0 - line.sin_alpha0 * line.sin_alpha0;
        line.sigma = tri.sigma;
        line.sin_sigma = tri.sin_sigma;
        line.cos_sigma = tri.cos_sigma;
        const StartOnSphere start{p1, tri.sin_a1, tri.cos_a1, lat1_arcsec == 0.0};
        const FinishedLine f = finish_line(start, tri.azi1_rad, line, lambda1, phi2, lambda2, a_m, b_m, ecc);
        // Points all but antipodal on the auxiliary sphere leave the
        // triangle's azimuth to rounding: the iteration can settle there on
        // a line that falls short of point 2. Any other line is the answer
        // (a not-a-number miss included).
        if (!(f.miss_m > kReach_m))
            return {
                azimuth_deg_reported(f.azi1_rad), azimuth_deg_reported(f.azi2_rad), f.s12_m, passes, settled, false, 0};
    }

    // Near the antipode the correction swings without settling (to the bound
    // or between two values), or settles on a line that misses: the line is
    // then found by the azimuth that reaches point 2.
    const SearchedLine found = search_shortest_line(p1, p2, l, ecc);
    const StartOnSphere start{p1, std::sin(found.azi1_rad), std::cos(found.azi1_rad), lat1_arcsec == 0.0};
    const FinishedLine f = finish_line(start, found.azi1_rad, found.line, lambda1, phi2, lambda2, a_m, b_m, ecc);
    return {azimuth_deg_reported(f.azi1_rad),
            azimuth_deg_reported(f.azi2_rad),
            f.s12_m,
            passes,
            settled,
            swinging,
            found.passes};
}

}  // namespace meridox

extern "C" void fnDMPU(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec, double a_m,
                       double b_m, double* azi1_deg, double* azi2_deg, double* s12_m) {
    const meridox::InverseSolution sol =
        meridox::inverse_solution(lat1_arcsec, lon1_arcsec, lat2_arcsec, lon2_arcsec, a_m, b_m);
    *azi1_deg = sol.azi1_deg;
    *azi2_deg = sol.azi2_deg;
    *s12_m = sol.s12_m;
}
