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
 * Direct geodetic problem (Bessel's method).
 * lat_arcsec   start latitude, arcseconds, -324000 .. 324000
 * lon_arcsec   start longitude, arcseconds, any value
 * azi_deg      azimuth of the line at the start, degrees, any value
 * s_m          length of the geodesic, metres; below 0.01 m the start point
 *              is returned with a reverse azimuth of 0
 * a_m, b_m     semi-major and semi-minor axes of the ellipsoid, metres
 * lat2_arcsec  out: end latitude, arcseconds (must not be null)
 * lon2_arcsec  out: end longitude, arcseconds, not reduced to +-648000
 * azi2_deg     out: reverse azimuth at the end point, degrees, 0 .. 360
 */
MERIDOX_API void fnLatLon(double lat_arcsec, double lon_arcsec, double azi_deg,
                          double s_m, double a_m, double b_m,
                          double* lat2_arcsec, double* lon2_arcsec,
                          double* azi2_deg);

/*
 * Inverse geodetic problem (Bessel's method).
 * lat1_arcsec, lon1_arcsec  first point, arcseconds
 * lat2_arcsec, lon2_arcsec  second point, arcseconds
 * a_m, b_m                  semi-axes of the ellipsoid, metres
 * azi1_deg                  out: forward azimuth at point 1, degrees, (0, 360]
 * azi2_deg                  out: reverse azimuth at point 2 (towards point 1),
 *                           degrees, (0, 360]
 * s12_m                     out: geodesic distance, metres
 * Points closer than 0.005 arcseconds in both coordinates give 360, 360, 0.
 * All three pointers must be valid.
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
 */
MERIDOX_API void fnMV(double lat_arcsec, double lon_arcsec, double a_m, double b_m,
                      double* dip_deg, double* decl_deg, double* h_nT);

/* Epoch year of the built-in geomagnetic coefficients (2005). */
MERIDOX_API int fnGetYear(void);

#ifdef __cplusplus
}
#endif

#endif
