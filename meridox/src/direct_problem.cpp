// fnLatLon: the direct geodetic problem by Bessel's method.
#include <meridox/meridox.h>

#include <cmath>

#include "arc_end.h"
#include "auxiliary_arc.h"
#include "constants.h"
#include "ellipsoid.h"

namespace meridox {
namespace {

// Shortest length, metres, that the direct problem solves; anything shorter
// (or not a number) returns the start point.
constexpr double kShortestLength_m = 0.001;

}  // namespace
}  // namespace meridox

extern "C" void fnLatLon(double lat_arcsec, double lon_arcsec, double azi_deg, double s_m, double a_m, double b_m,
                         double* lat2_arcsec, double* lon2_arcsec, double* azi2_deg) {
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

    const StartOnSphere start{reduced_latitude(phi1, ecc), std::sin(azi1), std::cos(azi1), lat_arcsec == 0.0};
    const AuxiliaryArc arc = auxiliary_arc(start, s_m, b_m, ecc);

    const ArcEnd end = arc_end(arc, ecc, lambda1);
    const double azi2 = reverse_azimuth_rad(arc);

    *lat2_arcsec = end.phi2_rad * kDegPerRad * 3600.0;
    *lon2_arcsec = end.lambda2_rad * kDegPerRad * 3600.0;
    *azi2_deg = azi2 * kDegPerRad;
}
