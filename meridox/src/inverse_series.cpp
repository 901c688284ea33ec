#include "inverse_series.h"

namespace meridox {

double longitude_correction_rad(const SphereLine& line, const Eccentricities& ecc) {
    const double c2 = line.cos2_alpha0;
    const double alpha = ecc.alpha0 - ecc.alpha2 * c2 + ecc.alpha4 * c2 * c2;
    const double beta = ecc.beta_inv0 - ecc.beta_inv2 * c2;
    return line.sin_alpha0 * (alpha * line.sigma - beta * line.x * line.sin_sigma);
}

double geodesic_length_m(const SphereLine& line, double b_m, const Eccentricities& ecc) {
    // Distance series in k² = e′² cos² α0.
    const double ep2 = ecc.ep2;
    const double c2 = line.cos2_alpha0;
    const double k2 = c2 * ep2;
    const double k4 = k2 * k2;
    const double k6 = k4 * k2;
    const double series_a = b_m * (1.0 + k2 / 4.0 - 3.0 * k4 / 64.0 + 5.0 * k6 / 256.0);
    const double series_b = (b_m * ep2 / 4.0) * (1.0 - k2 / 4.0 + 15.0 * k4 / 128.0);
    const double series_c = (b_m * ep2 * ep2 / 64.0) * (1.0 - 3.0 * k2 / 4.0);
    const double y = (c2 * c2 - 2.0 * line.x * line.x) * line.cos_sigma;
    return series_a * line.sigma + (series_b * line.x + series_c * y) * line.sin_sigma;
}

}  // namespace meridox
