/*
 * Calls the four Meridox functions as a C program on any platform does and
 * prints every result, so that two builds of the library are compared by
 * comparing this program's output. The decimals printed (8 for degrees, 6
 * for arcseconds, metres and nanotesla) lie a thousand times below the
 * library's accuracy and far above the last-bit differences that the
 * platforms' own sine and arctangent functions leave.
 * On Windows it also finds each function by name in the loaded Meridox.dll,
 * as programs in other languages bind them, and checks that the names lead
 * to the functions it was linked with.
 */
#include <meridox.h>

#include <stdio.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

struct ellipsoid {
    const char *name;
    double a_m;
    double b_m;
};

static const struct ellipsoid ellipsoids[] = {
    {"WGS 84", 6378137.0, 6356752.314245},
    {"Krasovsky", 6378245.0, 6356863.0},
};

/* Points in arcseconds: Moscow, Saint Petersburg, Novosibirsk, the south
 * of the Atlantic, and a point near the antipode of the first. */
static const double points[][2] = {
    {200730.0, 135420.0},
    {215700.0, 109140.0},
    {198120.0, 298800.0},
    {-144000.0, -36000.0},
    {-199800.0, -510000.0},
};
enum { point_count = sizeof points / sizeof points[0] };

static const double directs[][2] = {
    /* azimuth degrees, distance metres */
    {0.0, 1000.0},
    {45.5, 634512.25},
    {270.0, 5000000.0},
    {133.3, 19000000.0},
    {10.0, 0.0005},
};
enum { direct_count = sizeof directs / sizeof directs[0] };

#ifdef _WIN32
typedef void (*any_function)(void);

/* The export of this name in the loaded Meridox.dll, or NULL. (A pointer
 * to a function of no arguments stands for any function, as C allows.) */
static any_function export_named(const char *name) {
    HMODULE library = GetModuleHandleA("Meridox.dll");
    return library == NULL ? NULL : (any_function)GetProcAddress(library, name);
}

/* Each export found by its plain name leads to the linked function. */
static int exports_bound_by_name(void) {
    return export_named("fnLatLon") == (any_function)fnLatLon &&
           export_named("fnDMPU") == (any_function)fnDMPU &&
           export_named("fnMV") == (any_function)fnMV &&
           export_named("fnGetYear") == (any_function)fnGetYear;
}
#endif

int main(void) {
    size_t e;
    int i, j;
#ifdef _WIN32
    if (!exports_bound_by_name()) {
        fprintf(stderr, "Meridox.dll: the four functions are not found by their names\n");
        return 1;
    }
    /* "\n" written as it is, as on every other platform. */
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    printf("fnGetYear %d\n", fnGetYear());
    for (e = 0; e < sizeof ellipsoids / sizeof ellipsoids[0]; ++e) {
        const double a = ellipsoids[e].a_m, b = ellipsoids[e].b_m;
        printf("%s\n", ellipsoids[e].name);
        for (i = 0; i < point_count; ++i) {
            for (j = 0; j < point_count; ++j) {
                double azi1, azi2, s12;
                fnDMPU(points[i][0], points[i][1], points[j][0], points[j][1], a, b, &azi1, &azi2, &s12);
                printf("fnDMPU %d %d %.8f %.8f %.6f\n", i, j, azi1, azi2, s12);
            }
            for (j = 0; j < direct_count; ++j) {
                double lat2, lon2, azi2;
                fnLatLon(points[i][0], points[i][1], directs[j][0], directs[j][1], a, b, &lat2, &lon2, &azi2);
                printf("fnLatLon %d %d %.6f %.6f %.8f\n", i, j, lat2, lon2, azi2);
            }
            {
                double dip = 0.0, decl = 0.0, h = 0.0, declOnly = 0.0;
                fnMV(points[i][0], points[i][1], a, b, &dip, &decl, &h);
                fnMV(points[i][0], points[i][1], a, b, NULL, &declOnly, NULL);
                fnMV(points[i][0], points[i][1], a, b, NULL, NULL, NULL);
                printf("fnMV %d %.8f %.8f %.6f %.8f\n", i, dip, decl, h, declOnly);
            }
        }
    }
    return 0;
}
