#pragma once

namespace orvanta {

// Upper bound on the Newton steps of RefineLatLon. The iteration settles in
// a handful of steps for figures of the tasks' sizes; a point that has not
// settled by then gets the spherical first approximation.
inline constexpr int kMaxNewtonSteps = 30;

// A geographic point in signed arcseconds: latitude north positive,
// longitude east positive.
struct TArcsecPoint {
    double lat = 0.0;
    double lon = 0.0;
};

// A geographic point in radians, north and east positive.
struct TRadianPoint {
    double lat = 0.0;
    double lon = 0.0;
};

// The local plane around a centre point: an oblique stereographic plane
// tangent at the centre, or a polar stereographic plane when the centre is a
// pole. Built once per construction by MakePlaneFrame.
struct TPlaneFrame {
    double lat0Sec = 0.0;  // centre latitude (arcseconds, north positive)
    double lon0Sec = 0.0;  // centre longitude (arcseconds, east positive)
    double a = 0.0;        // semi-major axis (metres)
    double e2 = 0.0;       // squared first eccentricity, 1 - (b/a)^2
    double N0 = 0.0;       // prime-vertical radius at the centre latitude (metres)
    double k = 1.0;        // scale factor of the plane at the centre, slightly below 1
    bool polar = false;    // the centre latitude is exactly +90 or -90 degrees
    double ecc = 0.0;      // first eccentricity (polar frames)
    double nc = 0.0;       // cone constant of the polar plane, always 1
    double Kp = 0.0;       // polar plane constant (metres)
    double rho0 = 0.0;     // plane radius of the centre in the polar plane (metres)
};

// The plane frame of a construction.
// a, b: semi-axes of the ellipsoid (metres); lat0Sec, lon0Sec: centre
// (arcseconds); referenceLength: the figure's reference length X (metres),
// which sets the scale factor k so that the plane is true to scale at X/2.
TPlaneFrame MakePlaneFrame(double a, double b, double lat0Sec, double lon0Sec, double referenceLength);

// Latitude and longitude (arcseconds) of the plane point n metres north and
// e metres east of the frame's centre. The longitude difference from the
// centre comes out within +-90 degrees (principal arcsine).
// Accuracy for a reference length of 50 km, against geodesics on the
// ellipsoid: the azimuth from the centre matches atan2(e, n) within 0.0004
// degrees; the distance matches sqrt(n^2 + e^2) within 0.85 m out to 60 km
// and within 1.7 m out to 80 km (largest north and south of the centre).
TArcsecPoint PlaneToLatLon(const TPlaneFrame& frame, double n, double e);

// First approximation on the sphere of radius N0*k: the point at angular
// distance c (radians) and azimuth theta (radians) from the centre (radians).
TRadianPoint SphericalPoint(const TPlaneFrame& frame, double c, double theta);

// Outcome of the Newton refinement on the ellipsoid.
struct TRefinement {
    bool converged = false;  // false: bound reached, vanishing determinant or no finite result
    int steps = 0;           // Newton steps taken
    TRadianPoint point;      // refined latitude and longitude (radians), valid when converged
};

// Newton refinement of the latitude from the spherical direction
// P = sin c cos theta, Q = cos c, R = sin c sin theta; the longitude follows
// in closed form from the refined latitude.
TRefinement RefineLatLon(const TPlaneFrame& frame, double P, double Q, double R);

// Latitude and longitude (arcseconds) of a plane point of a polar frame:
// plane north runs along the 180 degree meridian, plane east along 90 E.
TArcsecPoint PolarPlaneToLatLon(const TPlaneFrame& frame, double n, double e);

}  // namespace orvanta
