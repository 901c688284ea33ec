#include "constructions/ellipsoid_helpers.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

double PrimeVerticalRadius(double a, double e2, double lat) {
    const double s = std::sin(lat);
    return a / std::sqrt(1.0 - e2 * s * s);
}

double IsometricFactor(double e2, double lat, double quarterPi) {
    const double ecc = std::sqrt(e2);
    const double psi = ClampedAsin(ecc * std::sin(lat));
    return std::tan(lat / 2.0 + quarterPi) / std::pow(std::tan(psi / 2.0 + quarterPi), ecc);
}

double ConformalToGeodetic(double e2, double chi) {
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double e8 = e6 * e2;
    const double a2 = e2 / 2.0 + 5.0 * e4 / 24.0 + e6 / 12.0 + 13.0 * e8 / 360.0;
    const double a4 = 7.0 * e4 / 48.0 + 29.0 * e6 / 240.0 + 811.0 * e8 / 11520.0;
    const double a6 = 7.0 * e6 / 120.0 + 81.0 * e8 / 1120.0;
    const double a8 = 4279.0 * e8 / 161280.0;
    return chi + a2 * std::sin(2.0 * chi) + a4 * std::sin(4.0 * chi) + a6 * std::sin(6.0 * chi) +
           a8 * std::sin(8.0 * chi);
}

double ClampedAsin(double x) {
    if (std::isnan(x)) {
        return x;
    }
    return std::asin(std::clamp(x, -1.0, 1.0));
}

}  // namespace orvanta
