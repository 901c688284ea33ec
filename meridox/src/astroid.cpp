#include "astroid.h"

#include <cmath>

namespace meridox {

double astroid_root(double x, double y) {
    // The quartic is solved in closed form through its resolvent cubic,
    // taking at each step the form of the roots that loses no precision.
    const double p = x * x;
    const double q = y * y;
    const double r = (p + q - 1.0) / 6.0;
    if (q == 0.0 && r <= 0.0) return 0.0;
    const double s = p * q / 4.0;
    const double r2 = r * r;
    const double r3 = r * r2;
    // The discriminant of the cubic, which says whether it has one real root
    // or three.
    const double disc = s * (s + 2.0 * r3);
    double u = r;
    if (disc >= 0.0) {
        // One real root, by Cardano's formula with the larger of the two
        // cube roots' sums, so that there is no cancellation.
        double t3 = s + r3;
        t3 += t3 < 0.0 ? -std::sqrt(disc) : std::sqrt(disc);
        const double t = std::cbrt(t3);
        u += t + (t != 0.0 ? r2 / t : 0.0);
    } else {
        // Three real roots: the trigonometric form gives the largest.
        const double angle = std::atan2(std::sqrt(-disc), -(s + r3));
        u += 2.0 * r * std::cos(angle / 3.0);
    }
    const double v = std::sqrt(u * u + q);
    // u + v, without the cancellation of a negative u.
    const double uv = u < 0.0 ? q / (v - u) : u + v;
    const double w = (uv - q) / (2.0 * v);
    return uv / (std::sqrt(uv + w * w) + w);
}

}  // namespace meridox
