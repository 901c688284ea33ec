#pragma once

// The two ellipsoids the calculator offers. The calculation run, the map
// exports (their datum), the charts, the routes and the navigator all take
// the choice and its axes from here.
namespace orvanta {

// The ellipsoid setting; the numbers are those the settings store.
enum class TEllipsoidChoice : int { Krasovsky = 0, Wgs84 = 1 };

// The choice of a stored setting: 0 Krasovsky, anything else WGS 84.
constexpr TEllipsoidChoice EllipsoidChoiceOf(int stored) {
    return stored == 0 ? TEllipsoidChoice::Krasovsky : TEllipsoidChoice::Wgs84;
}

// One of the two ellipsoids the calculator offers.
struct TEllipsoid {
    double a_m;        // semi-major axis, metres
    double b_m;        // semi-minor axis, metres
    const char* name;  // name in texts (UTF-8): "WGS 84", "Крассовского (СК 42)"
};

inline constexpr TEllipsoid kWgs84Ellipsoid{6378137.0, 6356752.314245, "WGS 84"};
inline constexpr TEllipsoid kKrasovskyEllipsoid{6378245.0, 6356863.0, "Крассовского (СК 42)"};

// The semi-axes and name of a chosen ellipsoid.
constexpr TEllipsoid EllipsoidFor(TEllipsoidChoice choice) {
    return choice == TEllipsoidChoice::Wgs84 ? kWgs84Ellipsoid : kKrasovskyEllipsoid;
}

}  // namespace orvanta
