#pragma once

#include "navigation/nav_result.h"

// The ICAO Standard Atmosphere (Doc 7488/3; the same as ISO 2533 and the
// U.S. Standard Atmosphere 1976 below 32 km; ГОСТ 4401-81 agrees with it)
// from −2000 m to 32 000 m of geopotential altitude: the troposphere, the
// isothermal layer from 11 km and the layer warming from 20 km. Pressure
// altitude is the geopotential altitude of the standard atmosphere's
// pressure.
namespace orvanta::navigation {

inline constexpr double kIsaSeaLevelTemperature_K = 288.15;
inline constexpr double kIsaSeaLevelPressure_Pa = 101325.0;
inline constexpr double kIsaGravity_mPerS2 = 9.80665;
// Specific gas constant of dry air, J/(kg·K).
inline constexpr double kIsaGasConstant_JPerKgK = 287.05287;
// The sea-level density of the constants above: 1.225 kg/m³ to the
// published digits, and exactly the density every other level is computed
// with, so that equivalent and calibrated airspeeds agree at sea level.
inline constexpr double kIsaSeaLevelDensity_kgPerM3 =
    kIsaSeaLevelPressure_Pa / (kIsaGasConstant_JPerKgK * kIsaSeaLevelTemperature_K);
// Ratio of the specific heats of air.
inline constexpr double kIsaHeatRatio = 1.4;
// Lapse rate of the troposphere, K per metre (the temperature falls).
inline constexpr double kIsaTroposphereLapse_KPerM = 0.0065;
inline constexpr double kIsaTropopause_m = 11000.0;
// Geopotential altitudes the computations accept, metres.
inline constexpr double kIsaLowest_m = -2000.0;
inline constexpr double kIsaHighest_m = 32000.0;

struct TAirState {
    double temperature_K;
    double pressure_Pa;
    double density_kgPerM3;
    double speedOfSound_mps;
};

// The standard atmosphere at a geopotential altitude, −2000 .. 32 000 m.
TNavResult<TAirState> StandardAtmosphereAt(double altitude_m);

// The unchecked layer formulas the computations share. Altitudes beyond the
// accepted ones continue the lowest or the highest layer; pressures,
// densities and temperatures must be above 0.
namespace isa {
double Temperature_K(double altitude_m);
double Pressure_Pa(double altitude_m);
// The geopotential altitude of a standard pressure: the pressure altitude.
double AltitudeOfPressure_m(double pressure_Pa);
// The geopotential altitude of a standard density: the density altitude.
double AltitudeOfDensity_m(double density_kgPerM3);
// Air of a pressure and temperature.
double Density_kgPerM3(double pressure_Pa, double temperature_K);
double SpeedOfSound_mps(double temperature_K);
}  // namespace isa

}  // namespace orvanta::navigation
