/*
 * Meridox: geodesy on an ellipsoid of revolution and the main geomagnetic field.
 *
 * Units at this interface:
 *   latitudes and longitudes  arcseconds, north and east positive
 *                             (latitude -324000 .. +324000; longitudes may lie
 *                             outside +-648000 and are returned unreduced)
 *   azimuths                  degrees clockwise from geodetic north
 *   distances, semi-axes      metres (a semi-major, b semi-minor)
 *   declination, dip          degrees (declination east positive, dip down positive)
 *   horizontal intensity      nanotesla
 *
 * The library keeps no state, allocates nothing, reports no errors and is
 * reentrant. Results come back through caller-owned pointers.
 *
 * Angles are converted with short decimal constants (pi as 3.14159265359,
 * 57.29577951308 degrees per radian, ...); results depend on them in the
 * last digits, and an azimuth at the top of its range can come out as
 * 360.000000000009. A not-a-number or infinite argument makes the results
 * (at least one of them) not finite, never a plausible answer; only a
 * not-a-number or minus-infinite distance of fnLatLon counts as below
 * 0.001 m and returns the start point.
 */
#ifndef MERIDOX_MERIDOX_H
#define MERIDOX_MERIDOX_H

#if defined(_WIN32)
#  if defined(MERIDOX_BUILDING)
#    define MERIDOX_API __declspec(dllexport)
#  else
#    define MERIDOX_API __declspec(dllimport)
#  endif
#else
#  define MERIDOX_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/*
 * Direct geodetic problem (Bessel's method, closed series).
 * lat_arcsec   start latitude, arcseconds, -324000 .. 324000
 * lon_arcsec   start longitude, arcseconds, any value
 * azi_deg      azimuth of the line at the start, degrees, any value
 * s_m          length of the geodesic, metres; below 0.001 m (negative and
 *              not-a-number included) the start point is returned with a
 *              reverse azimuth of 0
 * a_m, b_m     semi-major and semi-minor axes of the ellipsoid, metres
 * lat2_arcsec  out: end latitude, arcseconds (must not be null)
 * lon2_arcsec  out: end longitude, arcseconds, not reduced to +-648000
 * azi2_deg     out: reverse azimuth at the end point (towards the start),
 *              degrees, 0 .. 360
 * Accuracy: the end point lies within 13 mm of the exact geodesic's for
 * lines up to 10 000 km (the series' residual, about 11 mm even for the
 * shortest lines, which never land beyond that distance from the start);
 * the reverse azimuth within 0.006 arcseconds.
 */
MERIDOX_API void fnLatLon(double lat_arcsec, double lon_arcsec, double azi_deg,
                          double s_m, double a_m, double b_m,
                          double* lat2_arcsec, double* lon2_arcsec,
                          double* azi2_deg);

/*
 * Inverse geodetic problem (Bessel's method, iterated on the longitude).
 * lat1_arcsec, lon1_arcsec  first point, arcseconds
 * lat2_arcsec, lon2_arcsec  second point, arcseconds
 * a_m, b_m                  semi-axes of the ellipsoid, metres
 * azi1_deg                  out: forward azimuth at point 1, degrees, (0, 360]
 * azi2_deg                  out: reverse azimuth at point 2 (towards point 1),
 *                           degrees, (0, 360]
 * s12_m                     out: geodesic distance, metres
 * Points closer than 0.005 arcseconds in both coordinates give 360, 360, 0.
 * All three pointers must be valid.
 * Accuracy: distance within 2 mm, azimuths within 0.002 arcseconds for
 * lines up to 10 000 km. The iteration stops after at most 1000 passes
 * (ordinary lines take 5 to 7). For points within about 1 degree of each
 * other's antipode it cannot settle; the results of its last pass are then
 * returned: finite and of the right size, but the distance may be up to
 * 135 km short and the azimuths are not meaningful.
 */
MERIDOX_API void fnDMPU(double lat1_arcsec, double lon1_arcsec,
                        double lat2_arcsec, double lon2_arcsec,
                        double a_m, double b_m,
                        double* azi1_deg, double* azi2_deg, double* s12_m);

/*
 * Main geomagnetic field of the built-in model at 5 km above the ellipsoid.
 * lat_arcsec, lon_arcsec  point, arcseconds
 * a_m, b_m                semi-axes of the ellipsoid, metres
 * dip_deg                 out (may be null): inclination, degrees, down positive
 * decl_deg                out (may be null): declination, degrees, east positive,
 *                         in [-180, 180)
 * h_nT                    out (may be null): horizontal intensity, nanotesla
 * Angles are converted with 1 / 0.01745329 degrees per radian, 1.44e-7
 * larger than the exact factor. A latitude within 0.004 arcseconds of a pole
 * (the poles included) is evaluated 0.004 arcseconds (13 cm) from the pole
 * on the given meridian.
 */
MERIDOX_API void fnMV(double lat_arcsec, double lon_arcsec, double a_m, double b_m,
                      double* dip_deg, double* decl_deg, double* h_nT);

/* Epoch year of the built-in geomagnetic coefficients (2005). */
MERIDOX_API int fnGetYear(void);

#ifdef __cplusplus
}
#endif

#endif
