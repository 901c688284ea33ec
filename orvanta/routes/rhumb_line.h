#pragma once

// The rhumb line (loxodrome) on an ellipsoid of revolution: the line that
// crosses every meridian at the same true course. Latitudes and longitudes
// in signed arcseconds, courses in degrees, lengths in metres, the
// ellipsoid by its semi-axes (a_m >= b_m > 0).
//
// The course comes from the isometric latitude psi(phi) = asinh(tan phi) -
// e atanh(e sin phi): tan(course) = dlon / dpsi. The length is the meridian
// arc dM run through divided by cos(course), taken as hypot(dM, r dlon) with
// r = dM / dpsi, the mean radius of the parallels the line crosses; both
// differences are formed from closed difference formulas, so that a line
// along or near a parallel keeps its full accuracy. The meridian arc is
// Helmert's series in the third flattening n to n^4 (a few tenths of a
// micrometre on the earth).
namespace orvanta::routes {

struct TRhumbInverse {
    double length_m;   // along the rhumb line, >= 0
    double courseDeg;  // true course, [0, 360); 0 when the points coincide
};

// The rhumb line from point 1 to point 2, the shorter way round in
// longitude (a difference of exactly 180 degrees goes east). A line to or
// from a pole runs along the meridian of the other point.
TRhumbInverse RhumbInverse(double lat1Arcsec, double lon1Arcsec, double lat2Arcsec, double lon2Arcsec, double a_m,
                           double b_m);

struct TRhumbPoint {
    double latArcsec;  // -324000 .. 324000
    double lonArcsec;  // brought into -648000 .. 648000
};

// The point `length_m` along the rhumb line that leaves point 1 at
// `courseDeg`. The line must not reach a pole (a rhumb line winds round a
// pole without reaching it); the latitude is then held at the pole.
TRhumbPoint RhumbPointAt(double latArcsec, double lonArcsec, double courseDeg, double length_m, double a_m, double b_m);

}  // namespace orvanta::routes
