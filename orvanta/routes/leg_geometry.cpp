#include "routes/leg_geometry.h"

#include <cmath>

#include "meridox/meridox.h"
#include "navigation/nav_angles.h"
#include "routes/rhumb_line.h"
#include "values/longitude_range.h"

namespace orvanta::routes {
namespace {

// Meridox's test for points too close to have a line between them.
constexpr double kSamePointArcsec = 0.005;
constexpr double kPoleArcsec = 324000.0;

bool SamePoint(const TWaypoint& p, const TWaypoint& q) {
    return std::fabs(p.latArcsec - q.latArcsec) < kSamePointArcsec &&
           std::fabs(p.lonArcsec - q.lonArcsec) < kSamePointArcsec;
}

TLegGeometry GreatCircle(const TWaypoint& from, const TWaypoint& to, double a_m, double b_m) {
    double azi1 = 0.0;
    double azi2 = 0.0;
    double s12 = 0.0;
    fnDMPU(from.latArcsec, from.lonArcsec, to.latArcsec, to.lonArcsec, a_m, b_m, &azi1, &azi2, &s12);
    TLegGeometry leg;
    leg.length_m = s12;
    leg.courseInitialDeg = navigation::Direction360(azi1);
    // fnDMPU's second azimuth looks back from the end towards the start. At
    // a pole every way is south (or north): the leg arrives along its
    // meridian, as the course is counted there by convention.
    if (std::fabs(to.latArcsec) >= kPoleArcsec) {
        leg.courseFinalDeg = to.latArcsec > 0.0 ? 0.0 : 180.0;
    } else {
        leg.courseFinalDeg = navigation::Direction360(azi2 + 180.0);
    }
    double midLat = 0.0;
    double midLon = 0.0;
    double back = 0.0;
    fnLatLon(from.latArcsec, from.lonArcsec, azi1, s12 / 2.0, a_m, b_m, &midLat, &midLon, &back);
    leg.midLatArcsec = midLat;
    leg.midLonArcsec = LongitudeInRange(midLon);
    return leg;
}

TLegGeometry Rhumb(const TWaypoint& from, const TWaypoint& to, double a_m, double b_m) {
    const TRhumbInverse line = RhumbInverse(from.latArcsec, from.lonArcsec, to.latArcsec, to.lonArcsec, a_m, b_m);
    const TRhumbPoint mid = RhumbPointAt(from.latArcsec, from.lonArcsec, line.courseDeg, line.length_m / 2.0, a_m, b_m);
    TLegGeometry leg;
    leg.length_m = line.length_m;
    leg.courseInitialDeg = line.courseDeg;
    leg.courseFinalDeg = line.courseDeg;
    leg.midLatArcsec = mid.latArcsec;
    leg.midLonArcsec = mid.lonArcsec;
    return leg;
}

}  // namespace

TLegGeometry LegGeometry(const TWaypoint& from, const TWaypoint& to, TLegCourse kind, double a_m, double b_m) {
    if (SamePoint(from, to)) {
        TLegGeometry leg;
        leg.zeroLength = true;
        leg.midLatArcsec = from.latArcsec;
        leg.midLonArcsec = LongitudeInRange(from.lonArcsec);
        return leg;
    }
    return kind == TLegCourse::Rhumb ? Rhumb(from, to, a_m, b_m) : GreatCircle(from, to, a_m, b_m);
}

}  // namespace orvanta::routes
