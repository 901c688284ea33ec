#include "auxiliary_arc.h"

#include <cmath>
#include <numbers>

#include "constants.h"
#include "small_turn.h"

namespace meridox {

namespace {

// Double arc 2σ1 from the equator crossing to the start point, by its sine
// and cosine. With the cotangent c = cot σ1 = cos A1 cos u1 / sin u1 they
// are 2c / (c² + 1) and (c² − 1) / (c² + 1); multiplied out by sin² u1 they
// take one division instead of three.
struct DoubleArc {
    double sin_2sigma1;
    double cos_2sigma1;
};

DoubleArc double_arc_to_start(bool on_equator, double sin_u1, double cos_u1, double cos_a1) {
    if (on_equator) return {0.0, 1.0};
    const double x = cos_a1 * cos_u1;  // c sin u1
    const double x2 = x * x;
    const double y2 = sin_u1 * sin_u1;
    const double sum = x2 + y2;
    // A latitude so small that sin² u1 vanishes beside a zero x lies on the
    // equator to double precision; take that branch rather than 0 / 0.
    if (!(sum > 0.0)) return {0.0, 1.0};
    const double scale = 1.0 / sum;
    return {2.0 * x * sin_u1 * scale, (x2 - y2) * scale};
}

}  // namespace

ReducedLatitude reduced_latitude(double phi_rad, const Eccentricities& ecc) {
    constexpr double pole_input_rad = 324000.0 * kRadPerArcsec;
    const double size = std::fabs(phi_rad);
    if (size >= std::numbers::pi / 2.0 && size <= pole_input_rad) return {std::copysign(1.0, phi_rad), kPoleCosU};
    const double sin_phi = std::sin(phi_rad);
    const double w = std::sqrt(1.0 - ecc.e2 * sin_phi * sin_phi);
    return {sin_phi * ecc.root_one_minus_e2 / w, std::cos(phi_rad) / w};
}

AuxiliaryArc auxiliary_arc(const StartOnSphere& start_point, double s_m, double b_m, const Eccentricities& ecc) {
    AuxiliaryArc arc{};
    arc.sin_u1 = start_point.u1.sin_u;
    arc.cos_u1 = start_point.u1.cos_u;
    arc.sin_a1 = start_point.sin_a1;
    arc.cos_a1 = start_point.cos_a1;

    // Azimuth at the equator crossing.
    arc.sin_alpha0 = arc.sin_a1 * arc.cos_u1;
    arc.cos2_alpha0 = 1.0 - arc.sin_alpha0 * arc.sin_alpha0;

    const DoubleArc start = double_arc_to_start(start_point.on_equator, arc.sin_u1, arc.cos_u1, arc.cos_a1);
    arc.sin_2sigma1 = start.sin_2sigma1;

    // Distance series coefficients in k² = e′² cos² α0.
    const double k2 = arc.cos2_alpha0 * ecc.ep2;
    const double k4 = k2 * k2;
    const double k6 = k4 * k2;
    const double series_a = b_m * (1.0 + k2 / 4.0 - 3.0 * k4 / 64.0 + 5.0 * k6 / 256.0);
    const double series_b = b_m * (k2 / 8.0 - k4 / 32.0 + 15.0 * k6 / 1024.0);
    const double series_c = b_m * (k4 / 128.0 - 3.0 * k6 / 512.0);

    // First approximation of the arc, then the arc itself.
    const double per_series_a = 1.0 / series_a;
    const double sigma0 = (s_m - (series_c * start.cos_2sigma1 + series_b) * start.sin_2sigma1) * per_series_a;
    // One sine and cosine, of σ0, serve 2σ0 (by the double-angle rules) and σ,
    // which lies within a small turn of σ0 on an ellipsoid about as flat as
    // the earth (k²/8 with k² up to e′²).
    const SinCos at_sigma0{std::sin(sigma0), std::cos(sigma0)};
    const double sin_2sigma0 = 2.0 * at_sigma0.sin * at_sigma0.cos;
    const double cos_2sigma0 = (at_sigma0.cos - at_sigma0.sin) * (at_sigma0.cos + at_sigma0.sin);
    arc.sin_sum = cos_2sigma0 * start.sin_2sigma1 + sin_2sigma0 * start.cos_2sigma1;
    const double cos_sum = cos_2sigma0 * start.cos_2sigma1 - sin_2sigma0 * start.sin_2sigma1;
    const double step = (series_b + 5.0 * series_c * cos_sum) * arc.sin_sum * per_series_a;
    arc.sigma = sigma0 + step;
    // The truncated series leaves a residual of up to about 11 mm: for
    // lengths below it the arc comes out negative, which would put the end
    // point on the far side of the sphere. No arc is shorter than nothing.
    if (arc.sigma < 0.0) {
        arc.sigma = 0.0;
        arc.sin_sigma = 0.0;
        arc.cos_sigma = 1.0;
        return arc;
    }
    const SinCos at_sigma = sin_cos_of_sum(sigma0, at_sigma0, step);
    arc.sin_sigma = at_sigma.sin;
    arc.cos_sigma = at_sigma.cos;
    return arc;
}

double reverse_azimuth_rad(const AuxiliaryArc& arc) {
    const double num = arc.sin_a1 * arc.cos_u1;
    const double den = arc.cos_u1 * arc.cos_sigma * arc.cos_a1 - arc.sin_u1 * arc.sin_sigma;
    // The denominator is cos u2 times the cosine of the forward azimuth at
    // the end. A line along a meridian that arrives heading south (past the
    // north pole) has its start due north of the end.
    if (arc.sin_a1 == 0.0 && den < 0.0) return 0.0;
    // 0 / 0 (a start on a pole with no arc) counts as a zero ratio.
    const double t2 = num == 0.0 ? 0.0 : num / den;
    const double r0 = std::fabs(std::atan(t2));
    if (arc.sin_a1 < 0.0) return t2 >= 0.0 ? r0 : kPi - r0;
    return t2 >= 0.0 ? r0 + kPi : kTwoPi - r0;
}

}  // namespace meridox
