#pragma once

#include "constructions/plane_mapping.h"

namespace orvanta {

// Outcomes of IntersectCourses, with the numbers they have always had.
enum class TCrossing : int {
    Ahead = 0,         // the courses cross ahead of both points
    BehindPoint1 = 1,  // the crossing lies behind point 1
    BehindPoint2 = 2,  // the crossing lies behind point 2 (also when behind both)
    Parallel = 3,      // parallel courses: no usable crossing
};

// A Mercator plane for one intersection, with point 1 at its origin.
// X grows to the north (R times the isometric latitude), Y to the east
// (R times the longitude in radians), ten plane units per metre along
// point 1's parallel.
struct TMercatorFrame {
    double a = 0.0;          // semi-major axis (metres)
    double e2 = 0.0;         // squared first eccentricity, 1 - (b/a)^2
    double lonRefSec = 0.0;  // longitude of point 1 (arcseconds), the reference for continuity
    double R = 0.0;          // plane units per radian
    double X0 = 0.0;         // plane offsets that put point 1 at (0, 0)
    double Y0 = 0.0;
};

// A point of the Mercator plane.
struct TMercatorPoint {
    double X = 0.0;
    double Y = 0.0;
};

// A straight line of the Mercator plane, alpha*X + beta*Y + gamma = 0.
struct TMercatorLine {
    double alpha = 0.0;
    double beta = 0.0;
    double gamma = 0.0;
};

// Where two lines cross; found is false for lines that are parallel (to
// within 1e-12 rad) or cross at no finite point.
struct TLineCrossing {
    bool found = false;
    TMercatorPoint point;
};

// The frame around point 1: a, b semi-axes (metres); lat1Sec, lon1Sec (arcseconds).
TMercatorFrame MakeMercatorFrame(double a, double b, double lat1Sec, double lon1Sec);

// Plane point of a latitude and longitude (arcseconds). A longitude on the
// other side of the 180th meridian from point 1 is taken a turn round, when
// point 1 lies nearer that meridian than the zero meridian.
TMercatorPoint ToMercator(const TMercatorFrame& frame, double latSec, double lonSec);

// Latitude and longitude (arcseconds) of a plane point; the longitude is not
// brought into +-180 degrees.
TArcsecPoint FromMercator(const TMercatorFrame& frame, double X, double Y);

// The course (rhumb line) through (X, Y) at azimuthDeg (degrees from north).
TMercatorLine CourseLine(double X, double Y, double azimuthDeg);

TLineCrossing CrossLines(const TMercatorLine& line1, const TMercatorLine& line2);

// Whether (Xc, Yc) lies strictly ahead of (X, Y) along azimuthDeg (degrees).
bool LiesAhead(double X, double Y, double azimuthDeg, double Xc, double Yc);

// The crossing of the course from point 1 at azimuth1Deg with the course from
// point 2 at azimuth2Deg (points in arcseconds, azimuths in degrees, a and b
// in metres). Returns one of the outcomes above; `crossing` (arcseconds) is
// written only for TCrossing::Ahead. Courses that are parallel, or meet only
// more than a turn of longitude away from point 1 or at a pole, give
// TCrossing::Parallel. The crossing lies within 0.02 mm of where the rhumb
// lines meet on the ellipsoid (courses of a few hundred kilometres, any
// latitude up to 80 degrees).
TCrossing IntersectCourses(double lat1Sec, double lon1Sec, double azimuth1Deg, double lat2Sec, double lon2Sec,
                           double azimuth2Deg, double a, double b, TArcsecPoint& crossing);

}  // namespace orvanta
