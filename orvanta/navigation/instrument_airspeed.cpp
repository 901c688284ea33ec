#include "navigation/instrument_airspeed.h"

#include <cmath>

#include "navigation/input_range.h"
#include "navigation/standard_atmosphere.h"

namespace orvanta::navigation {
namespace {

const TNavFailure kNegativeReading{"Исправленная приборная скорость меньше нуля !",
                                   "the corrected airspeed reading is below 0"};

std::optional<TNavFailure> CheckCorrections(const TIndicatorCorrections& c) {
    if (auto failure = CheckInput(c.instrument_kmh, inputs::kSpeedCorrection)) return failure;
    return CheckInput(c.aerodynamic_kmh, inputs::kSpeedCorrection);
}

// √(ρ0/ρ) of the air: true over equivalent airspeed.
double DensityFactor(const TAirData& air) {
    const double p = isa::Pressure_Pa(air.pressureAltitude_m);
    const double rho = isa::Density_kgPerM3(p, air.outsideAirTemperature_C + kZeroCelsius_K);
    return std::sqrt(kIsaSeaLevelDensity_kgPerM3 / rho);
}

}  // namespace

TNavResult<TInstrumentAirspeed> TrueFromInstrument(double instrument_kmh, const TIndicatorCorrections& corrections,
                                                   const TAirData& air) {
    if (auto failure = CheckInput(instrument_kmh, inputs::kCalibratedAirspeed)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    TInstrumentAirspeed s{};
    s.instrument_kmh = instrument_kmh;
    s.corrected_kmh = instrument_kmh + corrections.instrument_kmh + corrections.aerodynamic_kmh;
    if (s.corrected_kmh < 0.0) return kNegativeReading;
    const auto speeds = AirspeedsFromCalibrated(s.corrected_kmh, TSpeedUnit::KilometresPerHour, air);
    if (!speeds.Ok()) return speeds.Failure();
    const double equivalent_kmh = corrections.compressibility ? speeds.Value().equivalent : s.corrected_kmh;
    s.compressibility_kmh = equivalent_kmh - s.corrected_kmh;
    s.true_kmh = equivalent_kmh * DensityFactor(air);
    s.density_kmh = s.true_kmh - equivalent_kmh;
    s.mach = corrections.compressibility ? speeds.Value().mach
                                         : ToMetresPerSecond(s.true_kmh, TSpeedUnit::KilometresPerHour) /
                                               isa::SpeedOfSound_mps(air.outsideAirTemperature_C + kZeroCelsius_K);
    if (!(s.mach < 1.0))
        return TNavFailure{"Скорость не ниже скорости звука - расчёт только для дозвуковых скоростей !",
                           "the speed is not below the speed of sound: subsonic speeds only"};
    return s;
}

TNavResult<TInstrumentAirspeed> InstrumentFromTrue(double true_kmh, const TIndicatorCorrections& corrections,
                                                   const TAirData& air) {
    if (auto failure = CheckInput(true_kmh, inputs::kAirspeed)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    const auto speeds = AirspeedsFromTrue(true_kmh, TSpeedUnit::KilometresPerHour, air);
    if (!speeds.Ok()) return speeds.Failure();
    TInstrumentAirspeed s{};
    s.true_kmh = true_kmh;
    s.mach = speeds.Value().mach;
    const double equivalent_kmh = true_kmh / DensityFactor(air);
    s.density_kmh = true_kmh - equivalent_kmh;
    s.corrected_kmh = corrections.compressibility ? speeds.Value().calibrated : equivalent_kmh;
    s.compressibility_kmh = equivalent_kmh - s.corrected_kmh;
    s.instrument_kmh = s.corrected_kmh - corrections.instrument_kmh - corrections.aerodynamic_kmh;
    if (s.instrument_kmh < 0.0)
        return TNavFailure{"Приборная скорость получается меньше нуля !", "the airspeed reading comes out below 0"};
    return s;
}

}  // namespace orvanta::navigation
