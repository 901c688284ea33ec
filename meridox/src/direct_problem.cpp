// fnLatLon: the direct geodetic problem by Bessel's method.
#include <meridox/meridox.h>

#include <algorithm>
#include <cmath>

#include "auxiliary_arc.h"
#include "constants.h"
#include "ellipsoid.h"

namespace meridox {
namespace {

// Shortest length, metres, that the direct problem solves; anything shorter
// (or not a number) returns the start point.
constexpr double kShortestLength_m = 0.001;

// Longitude difference on the sphere, radians, from the quadrant of sin A1
// and of the ratio t.
double sphere_longitude_difference(const AuxiliaryArc& arc)
{
    const double num = arc.sin_a1 * arc.sin_sigma;
    const double den = arc.cos_u1 * arc.cos_sigma - arc.sin_u1 * arc.sin_sigma * arc.cos_a1;
    // 0 / 0 (a meridian line ending on a pole) counts as a zero ratio.
    const double t = num == 0.0 ? 0.0 : num / den;
    const double omega0 = std::atan(t);
    if (arc.sin_a1 > 0.0 && t > 0.0)
        return std::fabs(omega0);
    if (arc.sin_a1 > 0.0 && t < 0.0)
        return kPi - std::fabs(omega0);
    if (arc.sin_a1 < 0.0 && t < 0.0)
        return -std::fabs(omega0);
    if (arc.sin_a1 < 0.0 && t > 0.0)
        return std::fabs(omega0) - kPi;
    return omega0;
}

}  // namespace
}  // namespace meridox

extern "C" void fnLatLon(double lat_arcsec, double lon_arcsec, double azi_deg,
                         double s_m, double a_m, double b_m,
                         double* lat2_arcsec, double* lon2_arcsec, double* azi2_deg)
{
    using namespace meridox;

    if (!(s_m >= kShortestLength_m)) {
        *lat2_arcsec = lat_arcsec;
        *lon2_arcsec = lon_arcsec;
        *azi2_deg = 0.0;
        return;
    }

    const double phi1 = lat_arcsec * kRadPerArcsec;
    const double lambda1 = lon_arcsec * kRadPerArcsec;
    const double azi1 = azi_deg * kRadPerDeg;
    const Eccentricities ecc = eccentricities(a_m, b_m);

    const StartOnSphere start{reduced_latitude(phi1, ecc.e2), std::sin(azi1), std::cos(azi1),
                              lat_arcsec == 0.0};
    const AuxiliaryArc arc = auxiliary_arc(start, s_m, b_m, ecc);

    // Longitude series coefficients in e².
    const double e2 = ecc.e2;
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double c2 = arc.cos2_alpha0;
    const double c4 = c2 * c2;
    const double alpha = e2 / 2.0 + e4 / 8.0 + e6 / 16.0 - (e4 / 16.0 + e6 / 16.0) * c2
                         + (3.0 * e6 / 128.0) * c4;
    const double beta = (e4 / 32.0 + e6 / 32.0) * c2 - (e6 / 64.0) * c4;

    // Longitude correction from the sphere back to the ellipsoid.
    const double delta = arc.sin_alpha0 * (alpha * arc.sigma + beta * (arc.sin_sum - arc.sin_2sigma1));

    // End latitude from its reduced latitude. Rounding can push sin u2 a hair
    // past ±1 at a pole; the cosine is then taken as 0.
    const double sin_u2 = arc.sin_u1 * arc.cos_sigma + arc.cos_u1 * arc.sin_sigma * arc.cos_a1;
    const double cos_u2 = std::sqrt(std::max(0.0, 1.0 - sin_u2 * sin_u2));
    const double phi2 = std::atan(sin_u2 / (std::sqrt(1.0 - e2) * cos_u2));

    const double lambda2 = lambda1 + sphere_longitude_difference(arc) - delta;
    const double azi2 = reverse_azimuth_rad(arc);

    *lat2_arcsec = phi2 * kDegPerRad * 3600.0;
    *lon2_arcsec = lambda2 * kDegPerRad * 3600.0;
    *azi2_deg = azi2 * kDegPerRad;
}
