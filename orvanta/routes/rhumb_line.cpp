#include "routes/rhumb_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "navigation/nav_angles.h"
#include "values/longitude_range.h"

namespace orvanta::routes {
namespace {

constexpr double kRadPerArcsec = std::numbers::pi / 648000.0;
constexpr double kPoleArcsec = 324000.0;
constexpr double kHalfTurnArcsec = 648000.0;
constexpr double kTurnArcsec = 1296000.0;

// The ellipsoid's numbers the rhumb line needs.
struct TShape {
    double a;         // semi-major axis, m
    double e2;        // first eccentricity squared
    double e;         // first eccentricity
    double n;         // third flattening (a - b) / (a + b)
    double arcScale;  // metres of meridian arc per radian of rectifying latitude
    double c[4];      // Helmert's coefficients of sin 2kφ in the meridian arc, k = 1..4
    double d[4];      // the coefficients of sin 2kμ of the latitude from the rectifying latitude
};

TShape ShapeOf(double a_m, double b_m) {
    TShape s{};
    s.a = a_m;
    s.e2 = (a_m - b_m) * (a_m + b_m) / (a_m * a_m);
    s.e = std::sqrt(std::max(s.e2, 0.0));
    s.n = (a_m - b_m) / (a_m + b_m);
    const double n = s.n, n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
    s.arcScale = a_m / (1.0 + n) * (1.0 + n2 / 4.0 + n4 / 64.0);
    const double scale = 1.0 + n2 / 4.0 + n4 / 64.0;
    s.c[0] = -1.5 * (n - n3 / 8.0) / scale;
    s.c[1] = 15.0 / 16.0 * (n2 - n4 / 4.0) / scale;
    s.c[2] = -35.0 / 48.0 * n3 / scale;
    s.c[3] = 315.0 / 512.0 * n4 / scale;
    s.d[0] = 1.5 * n - 27.0 / 32.0 * n3;
    s.d[1] = 21.0 / 16.0 * n2 - 55.0 / 32.0 * n4;
    s.d[2] = 151.0 / 96.0 * n3;
    s.d[3] = 1097.0 / 512.0 * n4;
    return s;
}

// Meridian arc from the equator to latitude phi (radians), metres.
double MeridianArc(const TShape& s, double phi) {
    double sum = phi;
    for (int k = 0; k < 4; ++k) sum += s.c[k] * std::sin(2.0 * (k + 1) * phi);
    return s.arcScale * sum;
}

// Meridian arc from phi1 to phi2, formed from differences of the sines so
// that close latitudes keep every digit.
double MeridianArcBetween(const TShape& s, double phi1, double phi2) {
    const double dphi = phi2 - phi1;
    double sum = dphi;
    for (int k = 0; k < 4; ++k) {
        const double m = k + 1.0;
        sum += s.c[k] * 2.0 * std::cos(m * (phi1 + phi2)) * std::sin(m * dphi);
    }
    return s.arcScale * sum;
}

// Isometric latitude from phi1 to phi2 (both off the poles).
double IsometricBetween(const TShape& s, double phi1, double phi2) {
    const double s1 = std::sin(phi1);
    const double s2 = std::sin(phi2);
    // sin phi2 - sin phi1, as a product.
    const double dsin = 2.0 * std::cos((phi1 + phi2) / 2.0) * std::sin((phi2 - phi1) / 2.0);
    const double conformal = std::asinh(dsin / (std::cos(phi1) * std::cos(phi2)));
    if (s.e == 0.0) return conformal;
    return conformal - s.e * std::atanh(s.e * dsin / (1.0 - s.e2 * s1 * s2));
}

// Radius of the parallel at phi, metres.
double ParallelRadius(const TShape& s, double phi) {
    const double sinPhi = std::sin(phi);
    return s.a * std::cos(phi) / std::sqrt(1.0 - s.e2 * sinPhi * sinPhi);
}

// The mean radius of the parallels between phi1 and phi2: the meridian arc
// over the isometric latitude between them; the parallel's own radius when
// they coincide.
double MeanParallelRadius(const TShape& s, double phi1, double phi2) {
    if (phi1 == phi2) return ParallelRadius(s, phi1);
    return MeridianArcBetween(s, phi1, phi2) / IsometricBetween(s, phi1, phi2);
}

// Latitude (radians) at meridian arc m_m from the equator.
double LatitudeAtArc(const TShape& s, double m_m) {
    const double mu = m_m / s.arcScale;
    double phi = mu;
    for (int k = 0; k < 4; ++k) phi += s.d[k] * std::sin(2.0 * (k + 1) * mu);
    // Newton's steps on the arc itself take the series' last digits.
    for (int step = 0; step < 2; ++step) {
        const double sinPhi = std::sin(phi);
        const double w = 1.0 - s.e2 * sinPhi * sinPhi;
        const double rho = s.a * (1.0 - s.e2) / (w * std::sqrt(w));
        phi += (m_m - MeridianArc(s, phi)) / rho;
    }
    return phi;
}

// The longitude difference lon2 - lon1 the shorter way round, arcseconds,
// in (-648000, 648000].
double LongitudeDifference(double lon1Arcsec, double lon2Arcsec) {
    double d = std::fmod(lon2Arcsec - lon1Arcsec, kTurnArcsec);
    if (d > kHalfTurnArcsec) d -= kTurnArcsec;
    if (d <= -kHalfTurnArcsec) d += kTurnArcsec;
    return d;
}

}  // namespace

TRhumbInverse RhumbInverse(double lat1Arcsec, double lon1Arcsec, double lat2Arcsec, double lon2Arcsec, double a_m,
                           double b_m) {
    const TShape s = ShapeOf(a_m, b_m);
    const double phi1 = lat1Arcsec * kRadPerArcsec;
    const double phi2 = lat2Arcsec * kRadPerArcsec;
    const double dM = MeridianArcBetween(s, phi1, phi2);
    // To or from a pole: along the meridian.
    if (std::fabs(lat1Arcsec) >= kPoleArcsec || std::fabs(lat2Arcsec) >= kPoleArcsec)
        return {std::fabs(dM), dM < 0.0 ? 180.0 : 0.0};
    const double dLon = LongitudeDifference(lon1Arcsec, lon2Arcsec) * kRadPerArcsec;
    if (dLon == 0.0 && dM == 0.0) return {0.0, 0.0};
    const double r = MeanParallelRadius(s, phi1, phi2);
    const double dPsi = phi1 == phi2 ? 0.0 : IsometricBetween(s, phi1, phi2);
    const double course =
        phi1 == phi2 ? (dLon > 0.0 ? 90.0 : 270.0) : std::atan2(dLon, dPsi) * navigation::kNavDegPerRad;
    return {std::hypot(dM, r * dLon), navigation::Direction360(course)};
}

TRhumbPoint RhumbPointAt(double latArcsec, double lonArcsec, double courseDeg, double length_m, double a_m,
                         double b_m) {
    const TShape s = ShapeOf(a_m, b_m);
    const double phi1 = latArcsec * kRadPerArcsec;
    const double course = courseDeg * navigation::kNavRadPerDeg;
    const double dM = length_m * std::cos(course);
    double phi2 = LatitudeAtArc(s, MeridianArc(s, phi1) + dM);
    const double pole = std::numbers::pi / 2.0;
    if (std::fabs(phi2) >= pole) return {std::copysign(kPoleArcsec, phi2), LongitudeInRange(lonArcsec)};
    // A line along the parallel stays on it exactly.
    if (dM == 0.0) phi2 = phi1;
    const double dLon = length_m * std::sin(course) / MeanParallelRadius(s, phi1, phi2);
    return {phi2 / kRadPerArcsec, LongitudeInRange(lonArcsec + dLon / kRadPerArcsec)};
}

}  // namespace orvanta::routes
