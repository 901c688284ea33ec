// Sine and cosine of an angle turned by a small one, from those of the
// angle: one call of the trigonometric functions serves both angles.
#pragma once

#include <cmath>

namespace meridox {

struct SinCos {
    double sin, cos;
};

// Largest turn, radians, for which the series below are exact to the
// rounding of doubles: their first omitted terms, t⁸/40320 and t⁹/362880,
// stay below 1e-18. (The turns met on an ellipsoid about as flat as the
// earth are below 0.011: the longitude correction of the inverse problem
// and the step from σ0 to σ of the direct problem.)
inline constexpr double kSmallTurn_rad = 0.02;

// The sine and cosine of x + t_rad, from those of x, for |t_rad| up to
// kSmallTurn_rad.
inline SinCos turned_by(const SinCos& x, double t_rad) {
    const double t2 = t_rad * t_rad;
    const double t4 = t2 * t2;
    // 1 − cos t and sin t by their Taylor series.
    const double versine = t2 * 0.5 - t4 * (1.0 / 24.0 - t2 * (1.0 / 720.0));
    const double sine = t_rad - t_rad * t2 * (1.0 / 6.0 - t2 * (1.0 / 120.0 - t2 * (1.0 / 5040.0)));
    return {x.sin - (x.sin * versine - x.cos * sine), x.cos - (x.cos * versine + x.sin * sine)};
}

// The sine and cosine of x + t_rad: by the series for a small turn, else by
// the trigonometric functions.
inline SinCos sin_cos_of_sum(double x_rad, const SinCos& x, double t_rad) {
    if (std::fabs(t_rad) <= kSmallTurn_rad) return turned_by(x, t_rad);
    const double sum = x_rad + t_rad;
    return {std::sin(sum), std::cos(sum)};
}

}  // namespace meridox
