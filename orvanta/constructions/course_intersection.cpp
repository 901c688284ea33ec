#include "constructions/course_intersection.h"

#include <cmath>

#include "constructions/ellipsoid_helpers.h"
#include "values/angle_constants.h"

namespace orvanta {

namespace {

// Arcseconds of a full turn of longitude and of 90 degrees.
constexpr double kFullTurnSec = 1296000.0;
constexpr double kQuarterTurnSec = 324000.0;
// The base of the natural logarithm of FromMercator.
constexpr double kE = 2.718281828459045;
// Lines whose directions differ by no more than this (radians) are parallel.
constexpr double kParallelSine = 1e-12;
// Beyond this isometric latitude every latitude rounds to a pole.
constexpr double kMaxIsometricLatitude = 19.0;
// One turn of longitude (radians).
constexpr double kFullTurnRad = 2.0 * kPi;
// Beyond this the hyperbolic fraction of FromMercator is +-1 to double precision.
constexpr double kLargeIsometricLatitude = 350.0;

}  // namespace

TMercatorFrame MakeMercatorFrame(double a, double b, double lat1Sec, double lon1Sec) {
    TMercatorFrame frame;
    frame.a = a;
    frame.e2 = 1.0 - (b / a) * (b / a);
    frame.lonRefSec = lon1Sec;
    const double lat1 = lat1Sec * kRadPerArcsec;
    const double lon1 = lon1Sec * kRadPerArcsec;
    frame.R = 10.0 * PrimeVerticalRadius(a, frame.e2, lat1) * std::cos(lat1);
    frame.X0 = frame.R * std::log(IsometricFactor(frame.e2, lat1, kQuarterPiMercator));
    frame.Y0 = frame.R * lon1;
    return frame;
}

TMercatorPoint ToMercator(const TMercatorFrame& frame, double latSec, double lonSec) {
    const bool oppositeSigns = (frame.lonRefSec > 0.0 && lonSec < 0.0) || (frame.lonRefSec < 0.0 && lonSec > 0.0);
    if (oppositeSigns && std::fabs(frame.lonRefSec) > kQuarterTurnSec) {
        lonSec += lonSec < 0.0 ? kFullTurnSec : -kFullTurnSec;
    }
    const double lat = latSec * kRadPerArcsec;
    const double lon = lonSec * kRadPerArcsec;
    return {frame.R * std::log(IsometricFactor(frame.e2, lat, kQuarterPiMercator)) - frame.X0,
            frame.R * lon - frame.Y0};
}

TArcsecPoint FromMercator(const TMercatorFrame& frame, double X, double Y) {
    const double q = (X + frame.X0) / frame.R;
    const double lon = (Y + frame.Y0) / frame.R;
    // tanh q, written with powers of e; far out it is +-1 (and the powers overflow).
    double fraction = std::copysign(1.0, q);
    if (std::fabs(q) <= kLargeIsometricLatitude) {
        fraction = (std::pow(kE, q) - std::pow(kE, -q)) / (std::pow(kE, q) + std::pow(kE, -q));
    }
    const double chi = ClampedAsin(fraction);
    const double lat = ConformalToGeodetic(frame.e2, chi);
    return {lat * kDegPerRad * 3600.0, lon * kDegPerRad * 3600.0};
}

TMercatorLine CourseLine(double X, double Y, double azimuthDeg) {
    if (azimuthDeg < 0.0) {
        azimuthDeg += 360.0;
    }
    if (azimuthDeg > 360.0) {
        azimuthDeg -= 360.0;
    }
    if (azimuthDeg == 90.0 || azimuthDeg == 270.0) {
        return {1.0, 0.0, -X};
    }
    const double t = std::tan(azimuthDeg * kCourseRadPerDeg);
    return {t, -1.0, Y - t * X};
}

TLineCrossing CrossLines(const TMercatorLine& line1, const TMercatorLine& line2) {
    TLineCrossing crossing;
    const double D = line1.alpha * line2.beta - line2.alpha * line1.beta;
    // D is the product of the normals' lengths and the sine of the angle
    // between the lines.
    const double scale = std::hypot(line1.alpha, line1.beta) * std::hypot(line2.alpha, line2.beta);
    if (D == 0.0 || !(std::fabs(D) > kParallelSine * scale)) {
        return crossing;
    }
    const double Xc = (line1.beta * line2.gamma - line1.gamma * line2.beta) / D;
    const double Yc = (line2.alpha * line1.gamma - line1.alpha * line2.gamma) / D;
    if (!std::isfinite(Xc) || !std::isfinite(Yc)) {
        return crossing;
    }
    crossing.found = true;
    crossing.point = {Xc, Yc};
    return crossing;
}

bool LiesAhead(double X, double Y, double azimuthDeg, double Xc, double Yc) {
    const double t = azimuthDeg * kRadPerDeg;
    const double d = std::cos(t) * (Xc - X) + std::sin(t) * (Yc - Y);
    return d > 0.0;
}

TCrossing IntersectCourses(double lat1Sec, double lon1Sec, double azimuth1Deg, double lat2Sec, double lon2Sec,
                           double azimuth2Deg, double a, double b, TArcsecPoint& crossing) {
    const TMercatorFrame frame = MakeMercatorFrame(a, b, lat1Sec, lon1Sec);
    const TMercatorPoint p1 = ToMercator(frame, lat1Sec, lon1Sec);
    const TMercatorPoint p2 = ToMercator(frame, lat2Sec, lon2Sec);
    const TMercatorLine course1 = CourseLine(p1.X, p1.Y, azimuth1Deg);
    const TMercatorLine course2 = CourseLine(p2.X, p2.Y, azimuth2Deg);
    const TLineCrossing cross = CrossLines(course1, course2);
    if (!cross.found) {
        return TCrossing::Parallel;
    }
    const TMercatorPoint c = cross.point;
    // Nearly parallel courses meet absurdly far off: more than a turn of
    // longitude from point 1, or where the latitude rounds to a pole.
    const bool beyondTurn = !(std::fabs(c.Y / frame.R) <= kFullTurnRad);
    const bool atPole = !(std::fabs((c.X + frame.X0) / frame.R) <= kMaxIsometricLatitude);
    if (beyondTurn || atPole) {
        return TCrossing::Parallel;
    }
    if (!LiesAhead(p2.X, p2.Y, azimuth2Deg, c.X, c.Y)) {
        return TCrossing::BehindPoint2;
    }
    if (!LiesAhead(p1.X, p1.Y, azimuth1Deg, c.X, c.Y)) {
        return TCrossing::BehindPoint1;
    }
    crossing = FromMercator(frame, c.X, c.Y);
    return TCrossing::Ahead;
}

}  // namespace orvanta
