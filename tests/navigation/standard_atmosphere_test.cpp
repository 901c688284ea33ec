// The standard atmosphere against its published tables: the layer
// boundaries of the ICAO (= U.S. 1976) standard atmosphere, the pressure
// and density ratios of a flight-manual table by feet, and the heights of
// the meteorologists' standard pressure levels.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "navigation/altimetry.h"
#include "navigation/standard_atmosphere.h"

namespace orvanta::navigation {
namespace {

constexpr double kMetresPerFoot = 0.3048;

TEST(StandardAtmosphere, PublishedLayerBoundaries) {
    // Geopotential altitude, temperature (K), pressure (hPa), density (kg/m³).
    struct Row {
        double altitude_m, temperature_K, pressure_hPa, density_kgPerM3;
    };
    const Row table[] = {
        {0.0, 288.150, 1013.25, 1.2250},
        {11000.0, 216.650, 226.32, 0.36392},
        {20000.0, 216.650, 54.749, 0.088035},
        {32000.0, 228.650, 8.6801, 0.013225},
    };
    for (const Row& row : table) {
        const auto s = StandardAtmosphereAt(row.altitude_m);
        ASSERT_TRUE(s.Ok());
        EXPECT_NEAR(s.Value().temperature_K, row.temperature_K, 0.0005) << row.altitude_m;
        EXPECT_NEAR(s.Value().pressure_Pa / 100.0, row.pressure_hPa, row.pressure_hPa * 2e-5) << row.altitude_m;
        EXPECT_NEAR(s.Value().density_kgPerM3, row.density_kgPerM3, row.density_kgPerM3 * 2e-5) << row.altitude_m;
    }
    // Speed of sound at sea level and in the isothermal layer, m/s.
    EXPECT_NEAR(StandardAtmosphereAt(0.0).Value().speedOfSound_mps, 340.294, 0.0005);
    EXPECT_NEAR(StandardAtmosphereAt(15000.0).Value().speedOfSound_mps, 295.069, 0.0005);
}

TEST(StandardAtmosphere, FlightManualTableByFeet) {
    // Pressure altitude (ft), p/p0, ρ/ρ0, speed of sound (m/s), to the
    // table's four decimals and one.
    struct Row {
        double altitude_ft, pressureRatio, densityRatio, speedOfSound_mps;
    };
    const Row table[] = {
        {1000.0, 0.9644, 0.9711, 339.1}, {2000.0, 0.9298, 0.9428, 338.0},  {5000.0, 0.8320, 0.8617, 334.4},
        {7000.0, 0.7716, 0.8106, 332.0}, {10000.0, 0.6877, 0.7385, 328.4},
    };
    for (const Row& row : table) {
        const auto s = StandardAtmosphereAt(row.altitude_ft * kMetresPerFoot);
        ASSERT_TRUE(s.Ok());
        EXPECT_NEAR(s.Value().pressure_Pa / kIsaSeaLevelPressure_Pa, row.pressureRatio, 0.00005) << row.altitude_ft;
        EXPECT_NEAR(s.Value().density_kgPerM3 / kIsaSeaLevelDensity_kgPerM3, row.densityRatio, 0.00005)
            << row.altitude_ft;
    }
}

// The standard pressure levels of the upper-air charts lie at these
// standard-atmosphere heights (m): their pressure altitudes.
TEST(StandardAtmosphere, HeightsOfTheStandardPressureLevels) {
    const std::pair<double, double> levels[] = {{850.0, 1457.0}, {700.0, 3012.0},  {500.0, 5574.0},
                                                {300.0, 9164.0}, {250.0, 10363.0}, {200.0, 11784.0}};
    for (const auto& [pressure_hPa, height_m] : levels) {
        const double pa_m = isa::AltitudeOfPressure_m(pressure_hPa * 100.0);
        EXPECT_NEAR(pa_m, height_m, 1.0) << pressure_hPa;
        EXPECT_NEAR(isa::Pressure_Pa(pa_m), pressure_hPa * 100.0, 1e-8) << pressure_hPa;
    }
    // An altimeter set to 850 hPa reads 0 at that level.
    EXPECT_NEAR(PressureAltitudeFromReading(0.0, 850.0).Value(), isa::AltitudeOfPressure_m(85000.0), 1e-9);
}

TEST(StandardAtmosphere, AltitudesOutsideItAreRefused) {
    for (double altitude_m : {-2000.5, 32000.5, std::nan(""), HUGE_VAL}) {
        const auto s = StandardAtmosphereAt(altitude_m);
        ASSERT_FALSE(s.Ok());
        EXPECT_EQ(s.Failure().russian, "Недопустимое значение высоты (-2000..32000 м) !");
        EXPECT_EQ(s.Failure().english, "altitude out of range (-2000..32000 m)");
    }
    EXPECT_TRUE(StandardAtmosphereAt(-2000.0).Ok());
    EXPECT_TRUE(StandardAtmosphereAt(32000.0).Ok());
}

}  // namespace
}  // namespace orvanta::navigation
