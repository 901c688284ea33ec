#include "auxiliary_arc.h"

#include <cmath>

#include "constants.h"

namespace meridox {

namespace {

// Double arc 2σ1 from the equator crossing to the start point, by its sine
// and cosine, from the cotangent c = cot σ1.
struct DoubleArc {
    double sin_2sigma1;
    double cos_2sigma1;
};

DoubleArc double_arc_to_start(bool on_equator, double sin_u1, double cos_u1, double cos_a1) {
    if (on_equator) return {0.0, 1.0};
    const double c = cos_a1 * cos_u1 / sin_u1;
    const double c2 = c * c;
    // A latitude so small that c² overflows lies on the equator to double
    // precision; take that branch rather than produce inf / inf.
    if (!std::isfinite(c2)) return {0.0, 1.0};
    return {2.0 * c / (c2 + 1.0), (c2 - 1.0) / (c2 + 1.0)};
}

}  // namespace

ReducedLatitude reduced_latitude(double phi_rad, double e2) {
    const double sin_phi = std::sin(phi_rad);
    const double w = std::sqrt(1.0 - e2 * sin_phi * sin_phi);
    return {sin_phi * std::sqrt(1.0 - e2) / w, std::cos(phi_rad) / w};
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
    const double sigma0 = (s_m - (series_c * start.cos_2sigma1 + series_b) * start.sin_2sigma1) / series_a;
    const double sin_2sigma0 = std::sin(2.0 * sigma0);
    const double cos_2sigma0 = std::cos(2.0 * sigma0);
    arc.sin_sum = cos_2sigma0 * start.sin_2sigma1 + sin_2sigma0 * start.cos_2sigma1;
    const double cos_sum = cos_2sigma0 * start.cos_2sigma1 - sin_2sigma0 * start.sin_2sigma1;
    arc.sigma = sigma0 + (series_b + 5.0 * series_c * cos_sum) * arc.sin_sum / series_a;
    // The truncated series leaves a residual of up to about 11 mm: for
    // lengths below it the arc comes out negative, which would put the end
    // point on the far side of the sphere. No arc is shorter than nothing.
    if (arc.sigma < 0.0) arc.sigma = 0.0;
    arc.sin_sigma = std::sin(arc.sigma);
    arc.cos_sigma = std::cos(arc.sigma);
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
