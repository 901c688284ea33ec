#include "navigation/altimetry.h"

#include <cmath>

#include "navigation/exact_units.h"
#include "navigation/input_range.h"
#include "navigation/standard_atmosphere.h"

namespace orvanta::navigation {
namespace {

constexpr double kPascalsPerHectopascal = 100.0;
// The textbooks' zero of the Celsius scale and their standard temperature
// at the aerodrome, °C (the ruler's scales are cut to them).
constexpr double kTextbookZeroCelsius_K = 273.0;
constexpr double kStandardAerodromeTemperature_C = 15.0;
// Half the standard lapse: the standard mean temperature of a column falls
// by this much per metre of its height, °C.
constexpr double kStandardMeanLapse_CPerM = 0.00325;
// Degrees of deviation that make 1 % of the height in the regulations' rule.
constexpr double kRuleDegreesPerHeight = 300.0;

const TNavFailure kAboveTropopause{"Поправка за температуру считается только до тропопаузы (11000 м) !",
                                   "the temperature correction holds below the tropopause (11000 m) only"};

// The standard altitude of a setting, metres.
double AltitudeOfSetting_m(double setting_hPa) {
    return isa::AltitudeOfPressure_m(setting_hPa * kPascalsPerHectopascal);
}

// The column above an altimeter setting source: its standard temperature
// at the source and the deviation of the real one, K.
struct TColumn {
    double standard_K;
    double deviation_K;
    // The true height of a height flown by the altimeter: the standard
    // column's height times the ratio of the temperatures, integrated.
    double TrueHeight(double altimeterHeight_m) const {
        const double top_K = standard_K - kIsaTroposphereLapse_KPerM * altimeterHeight_m;
        return altimeterHeight_m + deviation_K / kIsaTroposphereLapse_KPerM * std::log(standard_K / top_K);
    }
    // How fast the true height grows with the altimeter's.
    double Slope(double altimeterHeight_m) const {
        const double top_K = standard_K - kIsaTroposphereLapse_KPerM * altimeterHeight_m;
        return (top_K + deviation_K) / top_K;
    }
};

TNavResult<TColumn> ColumnOf(double elevation_m, double sourceTemperature_C) {
    if (auto failure = CheckInput(elevation_m, inputs::kElevation)) return *failure;
    if (auto failure = CheckInput(sourceTemperature_C, inputs::kAerodromeTemperature)) return *failure;
    const double standard_K = isa::Temperature_K(elevation_m);
    return TColumn{standard_K, sourceTemperature_C + kZeroCelsius_K - standard_K};
}

std::optional<TNavFailure> CheckCorrections(const TAltimeterCorrections& c) {
    if (auto failure = CheckInput(c.instrument_m, inputs::kAltimeterCorrection)) return failure;
    return CheckInput(c.aerodynamic_m, inputs::kAltimeterCorrection);
}

// The НЛ-10М's factor of the true height over the corrected reading.
double MeanTemperatureFactor(double corrected_m, double t0_C, double tH_C) {
    const double mean_C = (t0_C + tH_C) / 2.0;
    const double standardMean_C = kStandardAerodromeTemperature_C - kStandardMeanLapse_CPerM * corrected_m;
    return (kTextbookZeroCelsius_K + mean_C) / (kTextbookZeroCelsius_K + standardMean_C);
}

// The heights of one case. The corrected height is passed as the caller
// found it rather than summed again from the reading and the corrections:
// summed again it can come out a rounding below what was checked (−2e-16
// for a true height of 0).
TAltimeterHeight HeightFrom(double reading_m, double corrected_m, double true_m) {
    return {reading_m, corrected_m, true_m - corrected_m, true_m};
}

const TNavFailure kNegativeHeight{"Исправленная высота по высотомеру меньше нуля !",
                                  "the corrected altimeter reading is below 0"};
const TNavFailure kNegativeReading{"Высота по высотомеру получается меньше нуля !",
                                   "the altimeter reading comes out below 0"};

}  // namespace

TNavResult<double> PressureAltitudeFromReading(double reading_m, double setting_hPa) {
    if (auto failure = CheckInput(reading_m, inputs::kIndicatedAltitude)) return *failure;
    if (auto failure = CheckInput(setting_hPa, inputs::kPressureSetting)) return *failure;
    return reading_m + AltitudeOfSetting_m(setting_hPa);
}

TNavResult<double> ReadingAtPressureAltitude(double pressureAltitude_m, double setting_hPa) {
    if (auto failure = CheckInput(pressureAltitude_m, inputs::kPressureAltitude)) return *failure;
    if (auto failure = CheckInput(setting_hPa, inputs::kPressureSetting)) return *failure;
    return pressureAltitude_m - AltitudeOfSetting_m(setting_hPa);
}

TNavResult<double> QnhFromQfe(double qfe_hPa, double elevation_m) {
    if (auto failure = CheckInput(qfe_hPa, inputs::kPressureSetting)) return *failure;
    if (auto failure = CheckInput(elevation_m, inputs::kElevation)) return *failure;
    return isa::Pressure_Pa(AltitudeOfSetting_m(qfe_hPa) - elevation_m) / kPascalsPerHectopascal;
}

TNavResult<double> QfeFromQnh(double qnh_hPa, double elevation_m) {
    if (auto failure = CheckInput(qnh_hPa, inputs::kPressureSetting)) return *failure;
    if (auto failure = CheckInput(elevation_m, inputs::kElevation)) return *failure;
    return isa::Pressure_Pa(AltitudeOfSetting_m(qnh_hPa) + elevation_m) / kPascalsPerHectopascal;
}

TNavResult<double> DensityAltitude(double pressureAltitude_m, double outsideAirTemperature_C) {
    if (auto failure = CheckInput(pressureAltitude_m, inputs::kPressureAltitude)) return *failure;
    if (auto failure = CheckInput(outsideAirTemperature_C, inputs::kOutsideAirTemperature)) return *failure;
    const double density =
        isa::Density_kgPerM3(isa::Pressure_Pa(pressureAltitude_m), outsideAirTemperature_C + kZeroCelsius_K);
    return isa::AltitudeOfDensity_m(density);
}

TNavResult<TTemperatureCorrection> TemperatureCorrectionForTrueHeight(double trueHeight_m, double elevation_m,
                                                                      double sourceTemperature_C) {
    if (auto failure = CheckInput(trueHeight_m, inputs::kHeightAboveAerodrome)) return *failure;
    const auto column = ColumnOf(elevation_m, sourceTemperature_C);
    if (!column.Ok()) return column.Failure();
    const TColumn& c = column.Value();
    if (elevation_m + trueHeight_m > kIsaTropopause_m) return kAboveTropopause;
    // Newton's method from the ratio of the temperatures at the source; the
    // true height grows with the altimeter's, so it settles in a few steps.
    double h = trueHeight_m * c.standard_K / (c.standard_K + c.deviation_K);
    for (int step = 0; step < 50; ++step) {
        if (elevation_m + h > kIsaTropopause_m) return kAboveTropopause;
        const double change = (c.TrueHeight(h) - trueHeight_m) / c.Slope(h);
        h -= change;
        if (std::fabs(change) < 1e-9) break;
    }
    if (elevation_m + h > kIsaTropopause_m) return kAboveTropopause;
    return TTemperatureCorrection{h - trueHeight_m, h, trueHeight_m};
}

TNavResult<TTemperatureCorrection> TemperatureCorrectionForAltimeterHeight(double altimeterHeight_m, double elevation_m,
                                                                           double sourceTemperature_C) {
    if (auto failure = CheckInput(altimeterHeight_m, inputs::kHeightAboveAerodrome)) return *failure;
    const auto column = ColumnOf(elevation_m, sourceTemperature_C);
    if (!column.Ok()) return column.Failure();
    if (elevation_m + altimeterHeight_m > kIsaTropopause_m) return kAboveTropopause;
    const double true_m = column.Value().TrueHeight(altimeterHeight_m);
    return TTemperatureCorrection{altimeterHeight_m - true_m, altimeterHeight_m, true_m};
}

TNavResult<TAltimeterHeight> TrueHeightByMeanTemperature(double reading_m, const TAltimeterCorrections& corrections,
                                                         double aerodromeTemperature_C,
                                                         double flightLevelTemperature_C) {
    if (auto failure = CheckInput(reading_m, inputs::kHeightAboveAerodrome)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    if (auto failure = CheckInput(aerodromeTemperature_C, inputs::kAerodromeTemperature)) return *failure;
    if (auto failure = CheckInput(flightLevelTemperature_C, inputs::kOutsideAirTemperature)) return *failure;
    const double corrected_m = reading_m + corrections.instrument_m + corrections.aerodynamic_m;
    if (corrected_m < 0.0) return kNegativeHeight;
    const double factor = MeanTemperatureFactor(corrected_m, aerodromeTemperature_C, flightLevelTemperature_C);
    return HeightFrom(reading_m, corrected_m, corrected_m * factor);
}

TNavResult<TAltimeterHeight> ReadingForTrueHeightByMeanTemperature(double true_m,
                                                                   const TAltimeterCorrections& corrections,
                                                                   double aerodromeTemperature_C,
                                                                   double flightLevelTemperature_C) {
    if (auto failure = CheckInput(true_m, inputs::kHeightAboveAerodrome)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    if (auto failure = CheckInput(aerodromeTemperature_C, inputs::kAerodromeTemperature)) return *failure;
    if (auto failure = CheckInput(flightLevelTemperature_C, inputs::kOutsideAirTemperature)) return *failure;
    // Ни·(288 − 0.00325·Нисп) = Нисп·(273 + tср), solved for Нисп.
    const double mean_C = (aerodromeTemperature_C + flightLevelTemperature_C) / 2.0;
    const double corrected_m = (kTextbookZeroCelsius_K + kStandardAerodromeTemperature_C) * true_m /
                               (kTextbookZeroCelsius_K + mean_C + kStandardMeanLapse_CPerM * true_m);
    const double reading_m = corrected_m - corrections.instrument_m - corrections.aerodynamic_m;
    if (reading_m < 0.0) return kNegativeReading;
    return HeightFrom(reading_m, corrected_m, true_m);
}

TNavResult<TAltimeterHeight> TrueHeightByRule(double reading_m, const TAltimeterCorrections& corrections,
                                              double aerodromeTemperature_C) {
    if (auto failure = CheckInput(reading_m, inputs::kHeightAboveAerodrome)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    if (auto failure = CheckInput(aerodromeTemperature_C, inputs::kAerodromeTemperature)) return *failure;
    const double corrected_m = reading_m + corrections.instrument_m + corrections.aerodynamic_m;
    if (corrected_m < 0.0) return kNegativeHeight;
    // Нисп = Ни − ΔНt = Ни·(1 − (t0 − 15)/300).
    const double share = (aerodromeTemperature_C - kStandardAerodromeTemperature_C) / kRuleDegreesPerHeight;
    return HeightFrom(reading_m, corrected_m, corrected_m / (1.0 - share));
}

TNavResult<TAltimeterHeight> ReadingForTrueHeightByRule(double true_m, const TAltimeterCorrections& corrections,
                                                        double aerodromeTemperature_C) {
    if (auto failure = CheckInput(true_m, inputs::kHeightAboveAerodrome)) return *failure;
    if (auto failure = CheckCorrections(corrections)) return *failure;
    if (auto failure = CheckInput(aerodromeTemperature_C, inputs::kAerodromeTemperature)) return *failure;
    const double share = (aerodromeTemperature_C - kStandardAerodromeTemperature_C) / kRuleDegreesPerHeight;
    const double corrected_m = true_m * (1.0 - share);
    const double reading_m = corrected_m - corrections.instrument_m - corrections.aerodynamic_m;
    if (reading_m < 0.0) return kNegativeReading;
    return HeightFrom(reading_m, corrected_m, true_m);
}

}  // namespace orvanta::navigation
