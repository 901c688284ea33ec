#include "constructions/plane_mapping.h"

#include <cmath>

#include "constructions/ellipsoid_helpers.h"
#include "values/angle_constants.h"

namespace orvanta {

namespace {

// Reciprocal of the 111000 metres per degree of the size rule.
constexpr double kDegPerMetre = 9.00900900900901e-06;
// Newton tolerance on the latitude (radians).
constexpr double kNewtonTolerance = 1e-9;
// Standard parallel of the polar plane (arcseconds, 89 degrees).
constexpr double kPolarParallelSec = 320400.0;
// Largest refined latitude (radians) still brought into range; beyond it the
// iteration has run away.
constexpr double kRunawayLatitude = 4.0 * kPi;
// A pole's latitude (arcseconds).
constexpr double kPoleSec = 324000.0;

// Centre longitude (radians) at which a centre on the zero meridian is
// refined: the refinement's Newton start (longitude 0) is singular there.
constexpr double kZeroMeridianStandIn = 1.0;

// The ellipsoid point of the spherical direction (c, theta) from the centre.
// The latitude does not depend on the centre's longitude, the ellipsoid being
// round its axis: a centre on the zero meridian is refined at a stand-in
// longitude and the longitude moved back.
TRefinement RefineOnEllipsoid(TPlaneFrame frame, double c, double theta) {
    const bool onZeroMeridian = frame.lon0Sec == 0.0;
    if (onZeroMeridian) frame.lon0Sec = kZeroMeridianStandIn * kArcsecPerRad;
    TRefinement refined =
        RefineLatLon(frame, std::sin(c) * std::cos(theta), std::cos(c), std::sin(c) * std::sin(theta));
    if (onZeroMeridian) refined.point.lon -= kZeroMeridianStandIn;
    return refined;
}

// Whether a refined angle (radians) lies farther than `limit` from its
// first approximation, so that it belongs to the other half-turn.
bool IsFolded(double refined, double first, double limit) { return std::fabs(refined - first) > limit; }

}  // namespace

TPlaneFrame MakePlaneFrame(double a, double b, double lat0Sec, double lon0Sec, double referenceLength) {
    TPlaneFrame frame;
    frame.lat0Sec = lat0Sec;
    frame.lon0Sec = lon0Sec;
    frame.a = a;
    frame.e2 = 1.0 - (b / a) * (b / a);
    // A quarter of the reference length taken as an angle at 111 km per degree.
    const double s = referenceLength * kDegPerMetre * 0.5 * 3600.0 * kRadPerArcsec * 0.5;
    frame.k = std::cos(s) * std::cos(s);
    frame.N0 = PrimeVerticalRadius(a, frame.e2, lat0Sec * kRadPerArcsec);
    if (lat0Sec == kPoleSec || lat0Sec == -kPoleSec) {
        frame.polar = true;
        frame.ecc = std::sqrt(frame.e2);
        frame.nc = 1.0;
        const double lat1 = kPolarParallelSec * kRadPerArcsec;
        frame.Kp = PrimeVerticalRadius(a, frame.e2, lat1) * std::cos(lat1) *
                   std::pow(IsometricFactor(frame.e2, lat1), frame.nc) / frame.nc;
        frame.rho0 = frame.Kp / std::pow(IsometricFactor(frame.e2, std::fabs(lat0Sec * kRadPerArcsec)), frame.nc);
    }
    return frame;
}

TRadianPoint SphericalPoint(const TPlaneFrame& frame, double c, double theta) {
    const double lat0 = frame.lat0Sec * kRadPerArcsec;
    const double lon0 = frame.lon0Sec * kRadPerArcsec;
    TRadianPoint p;
    p.lat = ClampedAsin(std::sin(lat0) * std::cos(c) + std::cos(lat0) * std::sin(c) * std::cos(theta));
    // At a pole every longitude is the same point: keep the centre's.
    const double cosLat = std::cos(p.lat);
    const double ratio = cosLat == 0.0 ? 0.0 : std::sin(c) * std::sin(theta) / cosLat;
    p.lon = lon0 + ClampedAsin(ratio);
    return p;
}

TRefinement RefineLatLon(const TPlaneFrame& frame, double P, double Q, double R) {
    const double lat0 = frame.lat0Sec * kRadPerArcsec;
    const double lon0 = frame.lon0Sec * kRadPerArcsec;
    const double sin0 = std::sin(lat0);
    const double cos0 = std::cos(lat0);
    const double e2 = frame.e2;

    TRefinement result;
    double u = 0.0;
    double v = 0.0;
    double uPrev = 0.0;
    do {
        if (result.steps == kMaxNewtonSteps) {
            return result;  // not settled: the caller keeps the spherical point
        }
        uPrev = u;
        const double sinU = std::sin(u);
        const double cosU = std::cos(u);
        const double sinD = std::sin(v - lon0);
        const double cosD = std::cos(v - lon0);

        const double S = sinU * cos0 - cosU * sin0 * cosD;
        const double T = sinU * sin0 + cosU * cos0 * cosD;
        const double G = e2 * (sinU - sin0);
        const double F1 = S + G * (S * sinU - cos0) - P;
        const double F2 = T + G * (T * sinU - sin0) - Q;
        const double Su = cosU * cos0 + sinU * sin0 * cosD;
        const double Sv = cosU * sin0 * sinD;
        const double Tu = cosU * sin0 - sinU * cos0 * cosD;
        const double Tv = -cosU * cos0 * sinD;
        const double F1u = Su + e2 * cosU * (S * sinU - cos0) + G * (Su * sinU + S * cosU);
        const double F1v = Sv * (1.0 + G * sinU);
        const double F2u = Tu + e2 * cosU * (T * sinU - sin0) + G * (Tu * sinU + T * cosU);
        const double F2v = Tv * (1.0 + G * sinU);

        const double D = F1u * F2v - F1v * F2u;
        const double du = (F2 * F1v - F1 * F2v) / D;
        const double dv = (F1 * F2u - F1u * F2) / D;
        if (D == 0.0 || !std::isfinite(du) || !std::isfinite(dv)) {
            return result;  // degenerate step: the caller keeps the spherical point
        }
        u += du;
        v += dv;
        ++result.steps;
    } while (std::fabs(uPrev - u) > kNewtonTolerance);

    u = (uPrev + u) / 2.0;
    // A latitude several turns away is no result; it also keeps the range
    // loops below short.
    if (std::fabs(u) > kRunawayLatitude) {
        return result;
    }
    while (u > kHalfPi) {
        u -= kHalfPi;
    }
    while (u < -kHalfPi) {
        u += kHalfPi;
    }
    const double sinU = std::sin(u);
    const double lon = lon0 + ClampedAsin(R / (std::cos(u) * (1.0 + e2 * sinU * (sinU - sin0))));
    if (!std::isfinite(lon)) {
        return result;
    }
    result.converged = true;
    result.point = {u, lon};
    return result;
}

TArcsecPoint PolarPlaneToLatLon(const TPlaneFrame& frame, double n, double e) {
    const double dn = frame.rho0 - n;
    const double t2 = std::pow((dn * dn + e * e) / (frame.Kp * frame.Kp), 1.0 / frame.nc);
    const double chi = ClampedAsin((1.0 - t2) / (1.0 + t2));
    double lat = ConformalToGeodetic(frame.e2, chi);
    const double lon = std::atan2(e, dn) / frame.nc;
    if (frame.lat0Sec < 0.0) {
        lat = -lat;
    }
    return {lat * kArcsecPerRad, lon * kArcsecPerRad};
}

TArcsecPoint PlaneToLatLon(const TPlaneFrame& frame, double n, double e) {
    if (frame.polar) {
        return PolarPlaneToLatLon(frame, n, e);
    }
    const double rho = std::sqrt(n * n + e * e);
    const double c = 2.0 * std::atan(rho / (2.0 * frame.N0 * frame.k));
    const double theta = std::atan2(e, n);
    const TRadianPoint first = SphericalPoint(frame, c, theta);

    TRadianPoint point = first;
    const TRefinement refined = RefineOnEllipsoid(frame, c, theta);
    if (refined.converged) {
        point = refined.point;
    }
    // Quadrant corrections against the first approximation, in this order.
    // They repair a refined value that came out in the other half-turn; a
    // value that only straddles zero with the first approximation (a point
    // within centimetres of the equator or the zero meridian) is already right
    // and is left alone, or it would be thrown to a pole or the 180th meridian.
    if (first.lon > 0.0 && point.lon < 0.0 && IsFolded(point.lon, first.lon, kHalfPi)) {
        point.lon += kPi;
    }
    if (first.lat > 0.0 && point.lat < 0.0 && IsFolded(point.lat, first.lat, kHalfPi / 2.0)) {
        point.lat += kHalfPi;
    }
    if (first.lon < 0.0 && point.lon > 0.0 && IsFolded(point.lon, first.lon, kHalfPi)) {
        point.lon -= kPi;
    }
    if (first.lat < 0.0 && point.lat > 0.0 && IsFolded(point.lat, first.lat, kHalfPi / 2.0)) {
        point.lat -= kHalfPi;
    }
    return {point.lat * kArcsecPerRad, point.lon * kArcsecPerRad};
}

}  // namespace orvanta
