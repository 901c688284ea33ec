// fnMV and fnGetYear: the main geomagnetic field of the built-in model.
//
// The field is the gradient of a spherical-harmonic potential of degree 13,
// evaluated at 5 km above the ellipsoid by the shared synthesis of
// meridox/field, with the coefficients of the built-in table.
#include <meridox/meridox.h>

#include <cmath>

#include "constants.h"
#include "geomag_coefficients.h"
#include "meridox_field/field_synthesis.h"

namespace meridox {
namespace {

// Height of the evaluation above the ellipsoid, km.
constexpr double kHeight_km = 5.0;
// Latitude of a pole, arcseconds.
constexpr double kPole_arcsec = 324000.0;

// Field in the geodetic frame: north, east, down, nanotesla.
field::FieldVector main_field(double lat_arcsec, double lon_arcsec, double a_m, double b_m) {
    double phi = lat_arcsec * kRadPerArcsec;
    // At a pole two things go wrong: the rounded radian factor puts ±324000″
    // 1.5e-12 rad beyond it, where cos φ changes sign and the geocentric
    // latitude lands in the other hemisphere; and within 1e-8 rad of it the
    // pole guard drops the east component. Latitudes within 2e-8 rad of a
    // pole are therefore evaluated 2e-8 rad (13 cm) from it on the given
    // meridian: dip and horizontal intensity are those of the pole, the
    // declination that of the approach along the meridian.
    if (std::fabs(lat_arcsec) <= kPole_arcsec) phi = field::clear_of_pole_rad(phi);
    const double lambda = lon_arcsec * kRadPerArcsec;
    const field::FieldPoint point = field::geodetic_point(phi, lambda, kHeight_km, a_m * 0.001, b_m * 0.001);
    // The table's slot 0 is empty: its terms start at slot 1.
    const field::GaussTerms terms{kGeomagDegree, &kGeomag2005.g_nT[1], &kGeomag2005.h_nT[1]};
    return field::main_field(point, terms);
}

double magnetic_degrees(double rad) { return static_cast<double>(rad * kDegPerRadMagnetic); }

}  // namespace
}  // namespace meridox

extern "C" void fnMV(double lat_arcsec, double lon_arcsec, double a_m, double b_m, double* dip_deg, double* decl_deg,
                     double* h_nT) {
    using namespace meridox;
    if (dip_deg == nullptr && decl_deg == nullptr && h_nT == nullptr) return;
    const field::FieldVector b = main_field(lat_arcsec, lon_arcsec, a_m, b_m);
    const double horizontal = std::sqrt(b.north_nT * b.north_nT + b.east_nT * b.east_nT);
    if (dip_deg != nullptr) *dip_deg = magnetic_degrees(std::atan(b.down_nT / horizontal));
    if (decl_deg != nullptr) *decl_deg = magnetic_degrees(field::declination_rad(b.north_nT, b.east_nT));
    if (h_nT != nullptr) *h_nT = horizontal;
}

extern "C" int fnGetYear(void) { return meridox::kGeomag2005.year; }
