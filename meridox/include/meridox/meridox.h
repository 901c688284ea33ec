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
 * Linkage and calling convention: C names, the platform's C calling
 * convention. In Meridox.dll on 64-bit Windows the four names are exported
 * as they stand (no underscore, no @ suffix) and the convention is the one
 * x64 convention of Windows: the first four arguments in RCX, RDX, R8, R9
 * or, for doubles, XMM0 to XMM3, the others on the stack above 32 bytes of
 * room that the caller reserves; the int result in EAX. The callee keeps
 * RBX, RBP, RDI, RSI, R12 to R15 and XMM6 to XMM15. Declaring the
 * functions __stdcall or __cdecl, or binding them as "stdcall"/"winapi"
 * or "cdecl" in another language, means the same on x64: both words are
 * ignored there. (32-bit Windows is not built.) On Linux, libmeridox.so
 * follows the System V AMD64 convention.
 *
 * Angles are converted with short decimal constants (pi as 3.14159265359,
 * 57.29577951308 degrees per radian, ...); results depend on them in the
 * last digits, and an azimuth at the top of its range can come out as
 * 360.000000000009.
 *
 * Arguments that are not finite (not-a-number, plus or minus infinity):
 *   fnLatLon  a distance below 0.001 m (not-a-number and minus infinity
 *             included) returns the start point as given with a reverse
 *             azimuth of 0, whatever the other arguments. Otherwise a
 *             longitude that is not finite comes back unchanged as the end
 *             longitude, with the end latitude and reverse azimuth of any
 *             finite start longitude; an infinite distance, or a latitude,
 *             azimuth or semi-axis that is not finite, makes all three
 *             results not-a-number, except an infinite b, after which the
 *             reverse azimuth may be a meaningless 0 or 180.
 *   fnDMPU    points closer than 0.005 arcseconds in both coordinates give
 *             360, 360, 0 whatever the semi-axes; otherwise any argument
 *             that is not finite makes all three results not-a-number.
 * Degenerate semi-axes (only the squares enter the eccentricities, and b
 * alone the length series):
 *   a = b     a sphere: great circles, exactly. Exact antipodes are joined
 *             by whichever half great circle the rounding gives.
 *   a < b     a prolate ellipsoid, with the accuracy stated below (checked
 *             up to 10 000 km).
 *   a < 0     the same results as for -a.
 *   b < 0     fnDMPU: the azimuths for -b and the distance negated.
 *             fnLatLon: no arc at all; the start point, moved by up to 6 m
 *             along the parallel, and the azimuth turned round by 180.
 *   a = 0     fnLatLon: end point not-a-number, reverse azimuth finite but
 *             meaningless; fnDMPU: all not-a-number.
 *   b = 0     fnLatLon: all not-a-number; fnDMPU: forward azimuth finite
 *             but meaningless, reverse azimuth and distance not-a-number.
 * The series are those for an ellipsoid about as flat as the earth; for one
 * much flatter (b a small part of a) the results are finite and wrong.
 */
#pragma once

#if defined(_WIN32)
#if defined(MERIDOX_BUILDING)
#define MERIDOX_API __declspec(dllexport)
#else
#define MERIDOX_API __declspec(dllimport)
#endif
#else
#define MERIDOX_API __attribute__((visibility("default")))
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
 * lon2_arcsec  out: end longitude, arcseconds, within 648000 of the start
 *              longitude (east or west, as the line runs) and not reduced
 *              to +-648000; a line round the earth more than once ends at
 *              the right point, its whole turns not counted
 * azi2_deg     out: reverse azimuth at the end point (towards the start),
 *              degrees, 0 .. 360
 * Lines of any length: each half great circle on the auxiliary sphere
 * carries the line on to the antipode of where it was, so a line along a
 * meridian crosses the pole and runs down the opposite meridian (its
 * reverse azimuth then 0, the start lying due north).
 * A start at a pole lies on the meridian of its longitude, as fnDMPU takes
 * it (see there): the line leaves the north pole with azimuth A down the
 * meridian 180 - A degrees east of the start's, the south pole down the
 * meridian A degrees east of it, and its reverse azimuth points back at
 * the pole (360 from the north pole, 180 from the south).
 * Accuracy: the end point lies within 13 mm of the exact geodesic's for
 * lines up to 20 000 km (the series' residual, about 11 mm even for the
 * shortest lines, which never land beyond that distance from the start);
 * the reverse azimuth within 0.006 arcseconds up to 10 000 km. Beyond,
 * the residual grows by about 8 cm per million km: 17 mm at 200 000 km
 * (five turns), 79 m at 999 999 999 km.
 */
MERIDOX_API void fnLatLon(double lat_arcsec, double lon_arcsec, double azi_deg, double s_m, double a_m, double b_m,
                          double* lat2_arcsec, double* lon2_arcsec, double* azi2_deg);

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
 * Poles: a point at a pole (latitude +-324000; the rounded radians per
 * arcsecond put latitudes within 3e-7 arcseconds of it there too) lies on
 * the meridian of its longitude, as the limit of points approaching the
 * pole along it (GeographicLib's convention): its north is the way on over
 * the pole. Every line to or from a pole runs along a meridian; leaving or
 * reaching a pole point of longitude L along the meridian M, its azimuth
 * there is 180 - (M - L) at the north pole and M - L at the south pole. A
 * line between the two poles runs along the meridian of point 2; two
 * points of one pole are 0 m apart.
 * Accuracy: distance within 1.7 mm of the exact geodesic's for any two
 * points, antipodes included (1.70 mm the largest on 2 000 000 random pairs
 * per ellipsoid, 1.694 mm on 100 000; 1.59 mm on the tests' 6 000 pairs per
 * ellipsoid within 2 degrees of each other's antipode, a tenth of them
 * exact antipodes, and 1.60 mm on 1 000 000 such pairs); azimuths within 0.002
 * arcseconds for lines up to 10 000 km. The azimuths are those of a
 * shortest line: lines drawn with the forward azimuth from point 1 reach
 * point 2 within 12 mm, and so do lines drawn with the reverse azimuth from
 * point 2 near the antipode (11.3 mm the largest on the pairs above).
 * Elsewhere the reverse azimuth, that of the direct problem's line, is good
 * to about 0.001 arcseconds: over long lines the line drawn back with it
 * misses point 1 by up to 27 mm, and by more when point 2 lies within a few
 * hundred metres of a pole, where an azimuth turns with every centimetre.
 * Of equally short lines: between exact antipodes the half meridian over
 * the pole on point 1's side (over the north pole from the equator);
 * between two points of the equator, the line leaving point 1 northwards.
 * How: the longitude iteration settles in 3 to 5 passes on ordinary lines
 * (after the first two, each pass takes the secant step towards the fixed
 * point of the plain passes), in about ten a degree or two from the
 * antipode. Within the zone round the antipode where the flattening decides
 * which line is the shortest (3 f pi cos^2 b radians of arc from it, b the
 * reduced latitude farther from the equator: 1.8 degrees at the equator)
 * the line is found by its forward azimuth instead, from the published
 * starting azimuth for nearly antipodal geodesics (the astroid of C. F. F.
 * Karney, Algorithms for geodesics, 2013) by secant steps on the longitude
 * its line gains, with the same series: mostly four trial lines, at most
 * 64 (a step that would leave the interval of azimuths known to hold the
 * answer halves it instead). The same search replaces a line that the
 * iteration settled on but that does not reach point 2 within 5 cm.
 * Time per call: about 0.5 microseconds on ordinary lines, 0.8 on average
 * within 0.3 degrees of the antipode, about 1.1 for the slowest pairs there
 * (GeographicLib's Geodesic::Inverse: 1.2 to 1.5 on the same pairs).
 */
MERIDOX_API void fnDMPU(double lat1_arcsec, double lon1_arcsec, double lat2_arcsec, double lon2_arcsec, double a_m,
                        double b_m, double* azi1_deg, double* azi2_deg, double* s12_m);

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
MERIDOX_API void fnMV(double lat_arcsec, double lon_arcsec, double a_m, double b_m, double* dip_deg, double* decl_deg,
                      double* h_nT);

/* Epoch year of the built-in geomagnetic coefficients (2005). */
MERIDOX_API int fnGetYear(void);

#ifdef __cplusplus
}
#endif
