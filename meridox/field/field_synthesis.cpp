// The main field as the gradient of a spherical-harmonic potential.
//
// Everything that depends only on degree and order (Schmidt factors,
// recursion ratios) is a compile-time table; everything that depends on the
// point is computed afresh in each call, in automatic storage. The order of
// the arithmetic is that of the built-in model's definition, so fnMV's
// results come out to the last bit as they always have.
#include "meridox_field/field_synthesis.h"

#include <array>
#include <cmath>

#include "constants.h"

namespace meridox::field {
namespace {

// Smallest sine of the colatitude used as a divisor near the poles.
constexpr double kPoleGuard = 1e-8;
// Highest latitude evaluated, radians: 2e-8 rad (13 cm) short of a pole,
// so that the sine of the colatitude stays clear of the pole guard.
constexpr double kHighestLatitude_rad = 1.57079632679489661923 - 2e-8;

constexpr int kSize = kMaxDegree + 1;
using Table = std::array<std::array<double, kSize>, kSize>;

// Square root usable in constant expressions (Newton's iteration from above).
constexpr double constexpr_sqrt(double x) {
    double y = x < 1.0 ? 1.0 : x;
    for (int i = 0; i < 200; ++i) {
        const double next = 0.5 * (y + x / y);
        if (next >= y) break;
        y = next;
    }
    return y;
}

// Schmidt semi-normalisation factors S(n, m) of the unnormalised Legendre
// functions below.
constexpr Table schmidt_factors() {
    Table s{};
    s[0][0] = 1.0;
    for (int n = 1; n < kSize; ++n) {
        s[n][0] = s[n - 1][0] * (2.0 * n - 1.0) / n;
        s[n][1] = s[n][0] * constexpr_sqrt(2.0 * n / (n + 1.0));
        for (int m = 2; m <= n; ++m) s[n][m] = s[n][m - 1] * constexpr_sqrt((n - m + 1.0) / (n + m));
    }
    return s;
}

// Ratios K(n, m) = ((n − 1)² − m²) / ((2n − 1)(2n − 3)) of the recursion.
constexpr Table recursion_ratios() {
    Table k{};
    for (int n = 2; n < kSize; ++n)
        for (int m = 0; m < n; ++m)
            k[n][m] = ((n - 1.0) * (n - 1.0) - 1.0 * m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
    return k;
}

constexpr Table kSchmidt = schmidt_factors();
constexpr Table kRecursion = recursion_ratios();

// Accumulates the geocentric north, east and down components of one
// coefficient set, term by term, from the shared functions of the point.
struct Sum {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    void add(int n, int m, double g, double h, double f, double pn, double dpn, double sin_m, double cos_m, double s) {
        const double cos_term = g * cos_m + h * sin_m;
        x += cos_term * f * dpn;
        y += (g * sin_m - h * cos_m) * f * pn * m / s;
        z -= (n + 1) * cos_term * f * pn;
    }

    // Rotation from the geocentric to the geodetic vertical.
    FieldVector turned(const FieldPoint& point) const {
        return {x * point.cos_tilt + z * point.sin_tilt, y, z * point.cos_tilt - x * point.sin_tilt};
    }
};

struct Sums {
    Sum field;
    Sum change;
};

// One pass over the terms of `main` (and of `change` when kWithChange).
// The sums are local until the end, so that they stay in registers.
template <bool kWithChange>
Sums synthesise(const FieldPoint& point, const GaussTerms& main, const GaussTerms* change) {
    const int degree = main.degree;
    const double sin_theta = point.sin_colat;
    const double cos_theta = point.cos_colat;

    // Unnormalised Legendre functions P(n, m) of cos θ and their derivatives
    // with respect to θ. Only m ≤ n is ever read.
    Table p;
    Table dp;
    p[0][0] = 1.0;
    dp[0][0] = 0.0;
    p[1][0] = cos_theta;
    dp[1][0] = -sin_theta;
    p[1][1] = sin_theta;
    dp[1][1] = cos_theta;
    for (int n = 2; n <= degree; ++n) {
        for (int m = 0; m < n; ++m) {
            // P(n − 2, m) is zero where n − 2 < m.
            const double p2 = m <= n - 2 ? p[n - 2][m] : 0.0;
            const double dp2 = m <= n - 2 ? dp[n - 2][m] : 0.0;
            const double k = kRecursion[n][m];
            p[n][m] = cos_theta * p[n - 1][m] - k * p2;
            dp[n][m] = cos_theta * dp[n - 1][m] - sin_theta * p[n - 1][m] - k * dp2;
        }
        p[n][n] = sin_theta * p[n - 1][n - 1];
        dp[n][n] = sin_theta * dp[n - 1][n - 1] + cos_theta * p[n - 1][n - 1];
    }

    // sin mλ and cos mλ by the angle-sum rules.
    std::array<double, kSize> sin_m;
    std::array<double, kSize> cos_m;
    sin_m[0] = 0.0;
    cos_m[0] = 1.0;
    const double sin_lambda = std::sin(point.lon_rad);
    const double cos_lambda = std::cos(point.lon_rad);
    for (int m = 1; m <= degree; ++m) {
        sin_m[m] = sin_m[m - 1] * cos_lambda + cos_m[m - 1] * sin_lambda;
        cos_m[m] = cos_m[m - 1] * cos_lambda - sin_m[m - 1] * sin_lambda;
    }

    const double rho = kReferenceRadius_km / point.radius_km;
    const double s = std::fabs(sin_theta) < kPoleGuard ? kPoleGuard : sin_theta;

    Sum field;
    Sum field_change;
    double f = rho * rho;  // ρ^(n + 2), one factor of ρ added per degree
    int term = 0;
    for (int n = 1; n <= degree; ++n) {
        f *= rho;
        for (int m = 0; m <= n; ++m, ++term) {
            const double pn = p[n][m] * kSchmidt[n][m];
            const double dpn = dp[n][m] * kSchmidt[n][m];
            field.add(n, m, main.g[term], main.h[term], f, pn, dpn, sin_m[m], cos_m[m], s);
            if constexpr (kWithChange)
                field_change.add(n, m, change->g[term], change->h[term], f, pn, dpn, sin_m[m], cos_m[m], s);
        }
    }
    return {field, field_change};
}

}  // namespace

FieldPoint geodetic_point(double lat_rad, double lon_rad, double height_km, double a_km, double b_km) {
    const double phi = lat_rad;
    const double h = height_km;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double a2 = a_km * a_km;
    const double b2 = b_km * b_km;
    const double t = a2 * cos_phi * cos_phi + b2 * sin_phi * sin_phi;
    const double q = a2 * a2 * cos_phi * cos_phi + b2 * b2 * sin_phi * sin_phi;
    const double root_t = std::sqrt(t);
    const double r = std::sqrt(2.0 * h * root_t + h * h + q / t);
    const double psi = std::atan((h * root_t + b2) / (h * root_t + a2) * sin_phi / cos_phi);
    const double d = phi - psi;
    const double theta = kHalfPi - psi;
    return {r, std::sin(theta), std::cos(theta), lon_rad, std::sin(d), std::cos(d)};
}

FieldPoint geocentric_point(double colat_rad, double lon_rad, double radius_km) {
    return {radius_km, std::sin(colat_rad), std::cos(colat_rad), lon_rad, 0.0, 1.0};
}

double clear_of_pole_rad(double lat_rad) {
    if (std::fabs(lat_rad) > kHighestLatitude_rad) return std::copysign(kHighestLatitude_rad, lat_rad);
    return lat_rad;
}

FieldVector main_field(const FieldPoint& point, const GaussTerms& main) {
    return synthesise<false>(point, main, nullptr).field.turned(point);
}

FieldWithChange main_field_with_change(const FieldPoint& point, const GaussTerms& main, const GaussTerms& change) {
    const Sums sums = synthesise<true>(point, main, &change);
    return {sums.field.turned(point), sums.change.turned(point)};
}

double declination_rad(double north_nT, double east_nT) {
    const double d0 = std::atan(east_nT / north_nT);
    double d = 0.0;
    if (east_nT >= 0.0)
        d = north_nT < 0.0 ? d0 + kPi : d0;
    else
        d = north_nT < 0.0 ? d0 + kPi : d0 + kTwoPi;
    if (d - kPi >= 0.0) d -= kTwoPi;
    return d;
}

double declination_change_rad(const FieldVector& field, const FieldVector& change_per_year) {
    // D = atan(Y / X), so dD/dt = (X dY/dt − Y dX/dt) / H².
    const double h2 = field.north_nT * field.north_nT + field.east_nT * field.east_nT;
    if (h2 == 0.0) return 0.0;
    return (field.north_nT * change_per_year.east_nT - field.east_nT * change_per_year.north_nT) / h2;
}

}  // namespace meridox::field
