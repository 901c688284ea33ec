#include "navigation/airspeeds.h"

#include <cmath>

#include "navigation/input_range.h"
#include "navigation/standard_atmosphere.h"

namespace orvanta::navigation {
namespace {

// (γ − 1)/2 and γ/(γ − 1) for air.
constexpr double kHalfHeatExcess = (kIsaHeatRatio - 1.0) / 2.0;
constexpr double kHeatExponent = kIsaHeatRatio / (kIsaHeatRatio - 1.0);

const TNavFailure kSupersonic{"Скорость не ниже скорости звука - расчёт только для дозвуковых скоростей !",
                              "the speed is not below the speed of sound: subsonic speeds only"};

// Impact pressure of a subsonic flow of a Mach number at a static pressure.
// (1 + x)^k − 1 is taken as expm1(k·log1p(x)), which keeps its digits at
// the slowest speeds.
double ImpactPressure_Pa(double mach, double pressure_Pa) {
    return pressure_Pa * std::expm1(kHeatExponent * std::log1p(kHalfHeatExcess * mach * mach));
}

// The Mach number of a subsonic flow of an impact pressure at a static pressure.
double MachOfImpact(double impact_Pa, double pressure_Pa) {
    return std::sqrt(std::expm1(std::log1p(impact_Pa / pressure_Pa) / kHeatExponent) / kHalfHeatExcess);
}

struct TAir {
    double pressure_Pa;
    double temperature_K;
    double density_kgPerM3;
    double speedOfSound_mps;
};

TNavResult<TAir> AirOf(const TAirData& data) {
    if (auto failure = CheckInput(data.pressureAltitude_m, inputs::kPressureAltitude)) return *failure;
    if (auto failure = CheckInput(data.outsideAirTemperature_C, inputs::kOutsideAirTemperature)) return *failure;
    TAir air{};
    air.pressure_Pa = isa::Pressure_Pa(data.pressureAltitude_m);
    air.temperature_K = data.outsideAirTemperature_C + kZeroCelsius_K;
    air.density_kgPerM3 = isa::Density_kgPerM3(air.pressure_Pa, air.temperature_K);
    air.speedOfSound_mps = isa::SpeedOfSound_mps(air.temperature_K);
    return air;
}

// Every speed from the Mach number, in the given unit.
TNavResult<TAirspeeds> FromMach(double mach, TSpeedUnit unit, const TAir& air) {
    if (!(mach < 1.0)) return kSupersonic;
    const double a0 = isa::SpeedOfSound_mps(kIsaSeaLevelTemperature_K);
    const double impact_Pa = ImpactPressure_Pa(mach, air.pressure_Pa);
    const double casMach = MachOfImpact(impact_Pa, kIsaSeaLevelPressure_Pa);
    // Above the speed of sound at sea level the calibration formula itself
    // no longer holds (low altitudes below sea level only).
    if (!(casMach < 1.0)) return kSupersonic;
    const double tas_mps = mach * air.speedOfSound_mps;
    TAirspeeds s{};
    s.speedUnit = unit;
    s.mach = mach;
    s.impactPressure_Pa = impact_Pa;
    s.trueAirspeed = FromMetresPerSecond(tas_mps, unit);
    s.calibrated = FromMetresPerSecond(casMach * a0, unit);
    s.equivalent = FromMetresPerSecond(tas_mps * std::sqrt(air.density_kgPerM3 / kIsaSeaLevelDensity_kgPerM3), unit);
    s.densityAltitude_m = isa::AltitudeOfDensity_m(air.density_kgPerM3);
    return s;
}

}  // namespace

TNavResult<TAirspeeds> AirspeedsFromCalibrated(double cas, TSpeedUnit unit, const TAirData& data) {
    if (auto failure = CheckSpeedInput(cas, inputs::kCalibratedAirspeed, unit)) return *failure;
    const auto air = AirOf(data);
    if (!air.Ok()) return air.Failure();
    const double casMach = ToMetresPerSecond(cas, unit) / isa::SpeedOfSound_mps(kIsaSeaLevelTemperature_K);
    if (!(casMach < 1.0)) return kSupersonic;
    const double impact_Pa = ImpactPressure_Pa(casMach, kIsaSeaLevelPressure_Pa);
    return FromMach(MachOfImpact(impact_Pa, air.Value().pressure_Pa), unit, air.Value());
}

TNavResult<TAirspeeds> AirspeedsFromTrue(double tas, TSpeedUnit unit, const TAirData& data) {
    if (auto failure = CheckSpeedInput(tas, inputs::kAirspeed, unit)) return *failure;
    const auto air = AirOf(data);
    if (!air.Ok()) return air.Failure();
    return FromMach(ToMetresPerSecond(tas, unit) / air.Value().speedOfSound_mps, unit, air.Value());
}

TNavResult<TAirspeeds> AirspeedsFromMach(double mach, TSpeedUnit unit, const TAirData& data) {
    if (auto failure = CheckInput(mach, inputs::kMach)) return *failure;
    const auto air = AirOf(data);
    if (!air.Ok()) return air.Failure();
    return FromMach(mach, unit, air.Value());
}

}  // namespace orvanta::navigation
