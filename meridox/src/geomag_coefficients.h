// The built-in main-field coefficient table: Schmidt quasi-normalised Gauss
// coefficients g(n, m) and h(n, m) of degree and order 1 .. 13 for one epoch.
#pragma once

#include <array>

namespace meridox {

// Highest degree and order of the model.
inline constexpr int kGeomagDegree = 13;
// Entries in the table: (n, m) for n = 1 .. 13, m = 0 .. n.
inline constexpr int kGeomagEntries = 104;
// Slots of each column; slot 0 is empty and slots after the last entry are 0.
inline constexpr int kGeomagSlots = 200;

struct GeomagCoefficients {
    int year;                               // epoch of the coefficients
    std::array<int, kGeomagSlots> n;        // degree of each entry
    std::array<int, kGeomagSlots> m;        // order of each entry
    std::array<double, kGeomagSlots> g_nT;  // g(n, m), nanotesla
    std::array<double, kGeomagSlots> h_nT;  // h(n, m), nanotesla (0 for m = 0)
};

extern const GeomagCoefficients kGeomag2005;

}  // namespace meridox
