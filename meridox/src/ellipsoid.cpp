#include "ellipsoid.h"

#include <cmath>

namespace meridox {

Eccentricities derive_eccentricities(double a_m, double b_m) {
    const double a2 = a_m * a_m;
    const double b2 = b_m * b_m;
    Eccentricities ecc{};
    ecc.e2 = (a2 - b2) / a2;
    ecc.ep2 = (a2 - b2) / b2;
    ecc.root_one_minus_e2 = std::sqrt(1.0 - ecc.e2);
    const double e2 = ecc.e2;
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    ecc.alpha0 = e2 / 2.0 + e4 / 8.0 + e6 / 16.0;
    ecc.alpha2 = e4 / 16.0 + e6 / 16.0;
    ecc.alpha4 = 3.0 * e6 / 128.0;
    ecc.beta2 = e4 / 32.0 + e6 / 32.0;
    ecc.beta4 = e6 / 64.0;
    ecc.beta_inv0 = (e4 + e6) / 16.0;
    ecc.beta_inv2 = e6 / 32.0;
    return ecc;
}

const Eccentricities kWgs84Eccentricities = derive_eccentricities(6378137.0, 6356752.314245);
const Eccentricities kKrasovskyEccentricities = derive_eccentricities(6378245.0, 6356863.0);

}  // namespace meridox
