#include "geomag_stepwise.h"

#include <cmath>

namespace orvanta::test {

MagneticElements stepwise_field(const std::vector<GaussCoefficient>& table, double lat_arcsec,
                                double lon_arcsec, double a_m, double b_m)
{
    const double half_pi = 1.570796326795;
    const double pi = 3.14159265359;
    const double two_pi = 6.28318530718;

    double phi = lat_arcsec * 4.8481368111e-6;
    // The library evaluates a pole 2e-8 rad from it on the given meridian.
    const double highest = M_PI / 2.0 - 2e-8;
    if (std::fabs(lat_arcsec) <= 324000.0 && std::fabs(phi) > highest)
        phi = std::copysign(highest, phi);
    const double lambda = lon_arcsec * 4.8481368111e-6;
    const double a = a_m * 0.001;
    const double b = b_m * 0.001;
    const double h = 5.0;

    const double t = a * a * std::cos(phi) * std::cos(phi) + b * b * std::sin(phi) * std::sin(phi);
    const double q = a * a * a * a * std::cos(phi) * std::cos(phi)
                     + b * b * b * b * std::sin(phi) * std::sin(phi);
    const double r = std::sqrt(2.0 * h * std::sqrt(t) + h * h + q / t);
    const double psi = std::atan((h * std::sqrt(t) + b * b) / (h * std::sqrt(t) + a * a)
                                 * std::sin(phi) / std::cos(phi));
    const double d = phi - psi;
    const double theta = half_pi - psi;
    const double st = std::sin(theta);
    const double ct = std::cos(theta);

    double s[20][20] = {};
    double p[20][20] = {};
    double dp[20][20] = {};
    s[0][0] = 1.0;
    for (int n = 1; n <= 13; ++n) {
        s[n][0] = s[n - 1][0] * (2.0 * n - 1.0) / n;
        s[n][1] = s[n][0] * std::sqrt(2.0 * n / (n + 1.0));
        for (int m = 2; m <= n; ++m)
            s[n][m] = s[n][m - 1] * std::sqrt((n - m + 1.0) / (n + m));
    }
    p[0][0] = 1.0;
    p[1][0] = ct;
    dp[1][0] = -st;
    p[1][1] = st;
    dp[1][1] = ct;
    for (int n = 2; n <= 13; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (m == n) {
                p[n][n] = st * p[n - 1][n - 1];
                dp[n][n] = st * dp[n - 1][n - 1] + ct * p[n - 1][n - 1];
            } else {
                const double k = ((n - 1.0) * (n - 1.0) - m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
                p[n][m] = ct * p[n - 1][m] - k * p[n - 2][m];
                dp[n][m] = ct * dp[n - 1][m] - st * p[n - 1][m] - k * dp[n - 2][m];
            }
        }
    }
    for (int n = 0; n <= 13; ++n)
        for (int m = 0; m <= n; ++m) {
            p[n][m] *= s[n][m];
            dp[n][m] *= s[n][m];
        }
    double sin_m[20] = {};
    double cos_m[20] = {};
    for (int m = 0; m <= 13; ++m) {
        sin_m[m] = std::sin(m * lambda);
        cos_m[m] = std::cos(m * lambda);
    }
    const double rho = 6371.2 / r;
    const double guarded = std::fabs(st) < 1e-8 ? 1e-8 : st;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (const GaussCoefficient& c : table) {
        const int n = c.n;
        const int m = c.m;
        x += (c.g_nT * cos_m[m] + c.h_nT * sin_m[m]) * std::pow(rho, n + 2) * dp[n][m];
        y += (c.g_nT * sin_m[m] - c.h_nT * cos_m[m]) * std::pow(rho, n + 2) * p[n][m] * m / guarded;
        z -= (n + 1) * (c.g_nT * cos_m[m] + c.h_nT * sin_m[m]) * std::pow(rho, n + 2) * p[n][m];
    }
    const double xg = x * std::cos(d) + z * std::sin(d);
    const double zg = z * std::cos(d) - x * std::sin(d);
    const double horizontal = std::sqrt(xg * xg + y * y);
    const double d0 = std::atan(y / xg);
    double decl = 0.0;
    if (y >= 0.0)
        decl = xg < 0.0 ? d0 + pi : d0;
    else
        decl = xg < 0.0 ? d0 + pi : d0 + two_pi;
    if (decl - pi >= 0.0)
        decl -= two_pi;
    const double dip = std::atan(zg / horizontal);
    return {dip / 0.01745329, decl / 0.01745329, horizontal};
}

}  // namespace orvanta::test
