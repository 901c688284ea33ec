#include "arc_end.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "constants.h"

namespace meridox {
namespace {

// Cosine of the reduced latitude below which the end point is taken as
// near a pole (about 60 m from it).
constexpr double kNearPoleCosU = 1e-5;

// Longitude difference on the sphere, radians, for the part of the arc that
// lies within its last half great circle, from the quadrant of sin A1 and
// of the ratio t. The ratio is unchanged by whole half great circles (they
// turn the numerator and the denominator both), so the rule holds for an
// arc of any length; half_great_circles() adds what it leaves out.
double sphere_longitude_difference(const AuxiliaryArc& arc, bool odd_half_circles) {
    const double num = arc.sin_a1 * arc.sin_sigma;
    const double den = arc.cos_u1 * arc.cos_sigma - arc.sin_u1 * arc.sin_sigma * arc.cos_a1;
    // 0 / 0 (a meridian line ending on a pole) counts as a zero ratio.
    const double t = num == 0.0 ? 0.0 : num / den;
    const double omega0 = std::atan(t);
    if (arc.sin_a1 > 0.0 && t > 0.0) return std::fabs(omega0);
    if (arc.sin_a1 > 0.0 && t < 0.0) return kPi - std::fabs(omega0);
    if (arc.sin_a1 < 0.0 && t < 0.0) return -std::fabs(omega0);
    if (arc.sin_a1 < 0.0 && t > 0.0) return std::fabs(omega0) - kPi;
    // A line along a meridian: past a pole it runs down the opposite
    // meridian, where the denominator (the cosine of the reduced latitude
    // counted over the pole) turns negative within the half great circle.
    if (arc.sin_a1 == 0.0 && (odd_half_circles ? -den : den) < 0.0) return kPi;
    return omega0;
}

// Whole half great circles n that the arc σ runs before its last part, so
// that σ − nπ lies in [0, π). Rounding can put σ a hair on the wrong side of
// a multiple of π; n is then taken from the sign of sin σ, which alternates
// with the half circles.
double half_great_circles(const AuxiliaryArc& arc) {
    constexpr double pi = std::numbers::pi;
    // Most lines are shorter than half a great circle.
    if (arc.sigma < pi && arc.sin_sigma >= 0.0) return 0.0;
    double n = std::floor(arc.sigma / pi);
    const bool odd = std::fmod(n, 2.0) != 0.0;
    const bool sin_agrees = odd ? arc.sin_sigma <= 0.0 : arc.sin_sigma >= 0.0;
    if (!sin_agrees) n += arc.sigma / pi - n < 0.5 ? -1.0 : 1.0;
    return std::max(n, 0.0);
}

}  // namespace

ArcEnd arc_end(const AuxiliaryArc& arc, const Eccentricities& ecc, double lambda1_rad) {
    // Longitude series coefficients in e².
    const double c2 = arc.cos2_alpha0;
    const double c4 = c2 * c2;
    const double alpha = ecc.alpha0 - ecc.alpha2 * c2 + ecc.alpha4 * c4;
    const double beta = ecc.beta2 * c2 - ecc.beta4 * c4;

    // Longitude correction from the sphere back to the ellipsoid.
    const double delta = arc.sin_alpha0 * (alpha * arc.sigma + beta * (arc.sin_sum - arc.sin_2sigma1));

    // End latitude from its reduced latitude. Rounding can push sin u2 a hair
    // past ±1 at a pole; the cosine is then taken as 0.
    const double sin_u2 = arc.sin_u1 * arc.cos_sigma + arc.cos_u1 * arc.sin_sigma * arc.cos_a1;
    double cos_u2 = std::sqrt(std::max(0.0, 1.0 - sin_u2 * sin_u2));
    if (cos_u2 < kNearPoleCosU) {
        // Within some 60 m of a pole 1 − sin² u2 keeps too few digits (its
        // steps of 2.2e-16 are 10 cm there): cos u2 comes from its parts
        // along and across the meridian instead, sin α0 (Clairaut) and
        // cos u1 cos σ cos A1 − sin u1 sin σ.
        const double along = arc.cos_u1 * arc.cos_sigma * arc.cos_a1 - arc.sin_u1 * arc.sin_sigma;
        cos_u2 = std::hypot(arc.sin_alpha0, along);
    }
    const double phi2 = std::atan(sin_u2 / (ecc.root_one_minus_e2 * cos_u2));

    // Each half great circle on the sphere carries the line to the antipode
    // of where it was, half a turn further in longitude in the direction of
    // travel. The end longitude is kept within half a turn of the start:
    // whole turns round the axis are not counted.
    const double half_circles = half_great_circles(arc);
    const bool odd_half_circles = half_circles != 0.0 && std::fmod(half_circles, 2.0) != 0.0;
    const double omega = sphere_longitude_difference(arc, odd_half_circles);
    double lambda2 = 0.0;
    if (half_circles == 0.0) {
        lambda2 = lambda1_rad + omega - delta;
    } else {
        const double direction = arc.sin_a1 < 0.0 ? -1.0 : 1.0;
        const double half_turn = odd_half_circles ? direction * std::numbers::pi : 0.0;
        lambda2 = lambda1_rad + std::remainder(omega + half_turn - delta, 2.0 * std::numbers::pi);
    }
    return {phi2, lambda2};
}

}  // namespace meridox
