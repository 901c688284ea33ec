// Spherical-harmonic synthesis of the Earth's main magnetic field: the one
// piece of field arithmetic behind every model, the built-in 2005 table of
// fnMV as well as the dated models of the program.
//
// A model is a set of Schmidt semi-normalised Gauss coefficients g(n, m),
// h(n, m) in nanotesla for n = 1 .. degree, m = 0 .. n, kept in "term
// order": (1,0), (1,1), (2,0), (2,1), (2,2), (3,0), ... A dated model adds
// the yearly change of each coefficient in the same order (nT per year);
// the synthesis then gives the field and its yearly change from one pass.
//
// The reference radius is 6371.2 km. Internal to Meridox and the program:
// nothing here is exported from libmeridox.so.
#pragma once

namespace meridox::field {

// Highest degree the synthesis evaluates.
inline constexpr int kMaxDegree = 13;
// Reference radius of the models, km.
inline constexpr double kReferenceRadius_km = 6371.2;

// Number of terms (n, m) of a model of degree `degree`.
constexpr int term_count(int degree) { return degree * (degree + 3) / 2; }

// Coefficients of degree 1 .. kMaxDegree in term order, term_count(degree)
// values each: g and h in nT, or their yearly change in nT per year. h of
// order 0 is never read.
struct GaussTerms {
    int degree;
    const double* g;
    const double* h;
};

// Where the field is evaluated: the geocentric position and the tilt of
// the geodetic vertical against the geocentric one there (zero for a
// geocentric point, whose components then stay geocentric).
struct FieldPoint {
    double radius_km;
    double sin_colat;
    double cos_colat;
    double lon_rad;
    double sin_tilt;
    double cos_tilt;
};

// A point at `height_km` above the ellipsoid with semi-axes a and b (km),
// at geodetic latitude `lat_rad` and longitude `lon_rad`. The latitude must
// lie within ±π/2; see clear_of_pole_rad.
FieldPoint geodetic_point(double lat_rad, double lon_rad, double height_km, double a_km, double b_km);

// A point given geocentrically: colatitude, longitude (radians), radius (km).
FieldPoint geocentric_point(double colat_rad, double lon_rad, double radius_km);

// Latitudes within 2e-8 rad (13 cm) of a pole moved to that distance from it
// on the same meridian, so that the east component keeps its meaning there;
// others unchanged.
double clear_of_pole_rad(double lat_rad);

// Field components, nT: north, east, down (nT per year for a change).
struct FieldVector {
    double north_nT;
    double east_nT;
    double down_nT;
};

// The main field at a point.
FieldVector main_field(const FieldPoint& point, const GaussTerms& main);

struct FieldWithChange {
    FieldVector field;
    FieldVector change_per_year;
};

// The main field `years` after the epoch of the coefficients `at_epoch`, whose
// yearly change is `change` (of the same degree): the field of the
// coefficients g + ġ years, and its yearly change, the field of ġ.
FieldWithChange main_field_with_change(const FieldPoint& point, const GaussTerms& at_epoch, const GaussTerms& change,
                                       double years);

// Declination, radians in [−π, π), east positive, from the north and east
// components by the quadrant rules of the built-in model.
double declination_rad(double north_nT, double east_nT);

// Yearly change of the declination, radians per year, from the horizontal
// field and its yearly change (0 where there is no horizontal field).
double declination_change_rad(const FieldVector& field, const FieldVector& change_per_year);

}  // namespace meridox::field
