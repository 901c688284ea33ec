// fnMV and fnGetYear: the main geomagnetic field of the built-in model.
//
// The field is the gradient of a spherical-harmonic potential of degree 13,
// evaluated at 5 km above the ellipsoid. Everything that depends only on
// the degree and order (Schmidt factors, recursion ratios) is a compile-time
// table; everything that depends on the point is computed afresh in each
// call, in automatic storage.
#include <meridox/meridox.h>

#include <array>
#include <cmath>

#include "constants.h"
#include "geomag_coefficients.h"

namespace meridox {
namespace {

// Reference radius of the model, km.
constexpr double kReferenceRadius_km = 6371.2;
// Height of the evaluation above the ellipsoid, km.
constexpr double kHeight_km = 5.0;
// Smallest sine of the colatitude used as a divisor near the poles.
constexpr double kPoleGuard = 1e-8;
// Latitude of a pole, arcseconds.
constexpr double kPole_arcsec = 324000.0;
// Highest latitude evaluated, radians: 2e-8 rad (13 cm) short of a pole,
// so that the sine of the colatitude stays clear of the pole guard.
constexpr double kHighestLatitude_rad = 1.57079632679489661923 - 2e-8;

constexpr int kSize = kGeomagDegree + 1;
using Table = std::array<std::array<double, kSize>, kSize>;

// Square root usable in constant expressions (Newton's iteration from above).
constexpr double constexpr_sqrt(double x)
{
    double y = x < 1.0 ? 1.0 : x;
    for (int i = 0; i < 200; ++i) {
        const double next = 0.5 * (y + x / y);
        if (next >= y)
            break;
        y = next;
    }
    return y;
}

// Schmidt quasi-normalisation factors S(n, m) of the unnormalised
// Legendre functions below.
constexpr Table schmidt_factors()
{
    Table s{};
    s[0][0] = 1.0;
    for (int n = 1; n < kSize; ++n) {
        s[n][0] = s[n - 1][0] * (2.0 * n - 1.0) / n;
        s[n][1] = s[n][0] * constexpr_sqrt(2.0 * n / (n + 1.0));
        for (int m = 2; m <= n; ++m)
            s[n][m] = s[n][m - 1] * constexpr_sqrt((n - m + 1.0) / (n + m));
    }
    return s;
}

// Ratios K(n, m) = ((n − 1)² − m²) / ((2n − 1)(2n − 3)) of the recursion.
constexpr Table recursion_ratios()
{
    Table k{};
    for (int n = 2; n < kSize; ++n)
        for (int m = 0; m < n; ++m)
            k[n][m] = ((n - 1.0) * (n - 1.0) - 1.0 * m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
    return k;
}

constexpr Table kSchmidt = schmidt_factors();
constexpr Table kRecursion = recursion_ratios();

// Field in the geodetic frame: north, east, down, nanotesla.
struct Field {
    double north_nT, east_nT, down_nT;
};

Field main_field(double lat_arcsec, double lon_arcsec, double a_m, double b_m)
{
    double phi = lat_arcsec * kRadPerArcsec;
    // At a pole two things go wrong: the rounded radian factor puts ±324000″
    // 1.5e-12 rad beyond it, where cos φ changes sign and the geocentric
    // latitude lands in the other hemisphere; and within 1e-8 rad of it the
    // pole guard drops the east component. Latitudes within 2e-8 rad of a
    // pole are therefore evaluated 2e-8 rad (13 cm) from it on the given
    // meridian: dip and horizontal intensity are those of the pole, the
    // declination that of the approach along the meridian.
    if (std::fabs(lat_arcsec) <= kPole_arcsec && std::fabs(phi) > kHighestLatitude_rad)
        phi = std::copysign(kHighestLatitude_rad, phi);
    const double lambda = lon_arcsec * kRadPerArcsec;
    const double a_km = a_m * 0.001;
    const double b_km = b_m * 0.001;
    const double h = kHeight_km;

    // Geocentric radius and latitude of the point at height h.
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
    const double sin_d = std::sin(d);
    const double cos_d = std::cos(d);
    const double theta = kHalfPi - psi;
    const double sin_theta = std::sin(theta);
    const double cos_theta = std::cos(theta);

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
    for (int n = 2; n < kSize; ++n) {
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
    const double sin_lambda = std::sin(lambda);
    const double cos_lambda = std::cos(lambda);
    for (int m = 1; m < kSize; ++m) {
        sin_m[m] = sin_m[m - 1] * cos_lambda + cos_m[m - 1] * sin_lambda;
        cos_m[m] = cos_m[m - 1] * cos_lambda - sin_m[m - 1] * sin_lambda;
    }

    const double rho = kReferenceRadius_km / r;
    const double s = std::fabs(sin_theta) < kPoleGuard ? kPoleGuard : sin_theta;

    // Geocentric north X, east Y and down Z, summed in table order.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    const GeomagCoefficients& c = kGeomag2005;
    double f = rho * rho;   // ρ^(n + 2), one factor of ρ added per degree
    int entry = 1;
    for (int n = 1; n <= kGeomagDegree; ++n) {
        f *= rho;
        for (int m = 0; m <= n; ++m, ++entry) {
            const double g = c.g_nT[entry];
            const double hc = c.h_nT[entry];
            const double pn = p[n][m] * kSchmidt[n][m];
            const double dpn = dp[n][m] * kSchmidt[n][m];
            const double cos_term = g * cos_m[m] + hc * sin_m[m];
            x += cos_term * f * dpn;
            y += (g * sin_m[m] - hc * cos_m[m]) * f * pn * m / s;
            z -= (n + 1) * cos_term * f * pn;
        }
    }

    // Rotation from the geocentric to the geodetic vertical.
    return {x * cos_d + z * sin_d, y, z * cos_d - x * sin_d};
}

// Declination, radians in [−π, π), east positive, from the quadrant rules.
double declination_rad(double north, double east)
{
    const double d0 = std::atan(east / north);
    double d = 0.0;
    if (east >= 0.0)
        d = north < 0.0 ? d0 + kPi : d0;
    else
        d = north < 0.0 ? d0 + kPi : d0 + kTwoPi;
    if (d - kPi >= 0.0)
        d -= kTwoPi;
    return d;
}

double magnetic_degrees(double rad)
{
    return static_cast<double>(rad * kDegPerRadMagnetic);
}

}  // namespace
}  // namespace meridox

extern "C" void fnMV(double lat_arcsec, double lon_arcsec, double a_m, double b_m,
                     double* dip_deg, double* decl_deg, double* h_nT)
{
    using namespace meridox;
    if (dip_deg == nullptr && decl_deg == nullptr && h_nT == nullptr)
        return;
    const Field field = main_field(lat_arcsec, lon_arcsec, a_m, b_m);
    const double horizontal = std::sqrt(field.north_nT * field.north_nT + field.east_nT * field.east_nT);
    if (dip_deg != nullptr)
        *dip_deg = magnetic_degrees(std::atan(field.down_nT / horizontal));
    if (decl_deg != nullptr)
        *decl_deg = magnetic_degrees(declination_rad(field.north_nT, field.east_nT));
    if (h_nT != nullptr)
        *h_nT = horizontal;
}

extern "C" int fnGetYear(void)
{
    return meridox::kGeomag2005.year;
}
