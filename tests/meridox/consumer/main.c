/* Calls each export of an installed Meridox from plain C. */
#include <meridox/meridox.h>
#include <stdio.h>

int main(void)
{
    const double a = 6378137.0;
    const double b = 6356752.314245;
    double lat2 = 0.0, lon2 = 0.0, back = 0.0;
    double azi1 = 0.0, azi2 = 0.0, s12 = 0.0;
    double decl = 0.0;

    fnLatLon(0.0, 0.0, 90.0, 111319.49, a, b, &lat2, &lon2, &back);
    fnDMPU(0.0, 0.0, lat2, lon2, a, b, &azi1, &azi2, &s12);
    fnMV(0.0, 0.0, a, b, NULL, &decl, NULL);
    printf("end %.3f %.3f, azimuth %.6f, distance %.3f m, declination %.3f, year %d\n",
           lat2, lon2, azi1, s12, decl, fnGetYear());
    return s12 > 111319.0 && s12 < 111320.0 ? 0 : 1;
}
