#pragma once

#include "routes/route.h"

// The geometry of one leg: its length, its true course where it starts and
// where it ends, and the point halfway along it.
namespace orvanta::routes {

struct TLegGeometry {
    double length_m = 0.0;
    double courseInitialDeg = 0.0;  // true course leaving the start, [0, 360)
    double courseFinalDeg = 0.0;    // true course arriving at the end, [0, 360); a rhumb line's is the same
    double midLatArcsec = 0.0;      // the point halfway along the leg, on its own line
    double midLonArcsec = 0.0;      // -648000 .. 648000
    bool zeroLength = false;        // the ends lie within 0.005" of each other: no course
};

// The leg from `from` to `to` on the ellipsoid with semi-axes a_m >= b_m.
// A great circle is Meridox's geodesic: fnDMPU gives the length and both
// courses, fnLatLon the point at half the length. A rhumb line is the
// loxodrome of rhumb_line.h, its middle on the loxodrome.
TLegGeometry LegGeometry(const TWaypoint& from, const TWaypoint& to, TLegCourse kind, double a_m, double b_m);

}  // namespace orvanta::routes
