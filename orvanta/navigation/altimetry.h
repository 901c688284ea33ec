#pragma once

#include "navigation/nav_result.h"

// The barometric altimeter: pressure altitude from a reading and its
// setting, density altitude, and the altimeter's error in air colder or
// warmer than the standard atmosphere, the ICAO way and the two ways of the
// Russian practice. Altitudes and heights in metres, pressures in hPa,
// temperatures in °C.
namespace orvanta::navigation {

// The pressure altitude of an altimeter reading (−2000 .. 32 000 m) with
// the setting on its scale (QNH or QFE, 500 .. 1100 hPa): the reading plus
// the standard atmosphere's altitude of the setting.
TNavResult<double> PressureAltitudeFromReading(double reading_m, double setting_hPa);
// The reading at a pressure altitude with a setting.
TNavResult<double> ReadingAtPressureAltitude(double pressureAltitude_m, double setting_hPa);

// The setting that makes the altimeter read the aerodrome's elevation
// (QNH) from the one that makes it read 0 there (QFE), and back; elevation
// −500 .. 5000 m.
TNavResult<double> QnhFromQfe(double qfe_hPa, double elevation_m);
TNavResult<double> QfeFromQnh(double qnh_hPa, double elevation_m);

// The altitude of the standard atmosphere with the density of the air at a
// pressure altitude and outside temperature.
TNavResult<double> DensityAltitude(double pressureAltitude_m, double outsideAirTemperature_C);

// The ICAO correction for temperature (PANS-OPS, Doc 8168): the air column
// above the altimeter setting source is the standard one shifted by the
// source's deviation from its standard temperature, so a height flown by
// the altimeter differs from the true one by the ratio of the two columns'
// temperatures: the accurate formula of PANS-OPS. The ICAO cold-temperature
// table (a source at sea level, rounded up to 10 ft) agrees with it to 0.3 %.
struct TTemperatureCorrection {
    // To add to a true height to get the height to fly by the altimeter
    // (positive in cold air, negative in warm).
    double correction_m;
    double altimeterHeight_m;  // the height the altimeter shows there
    double trueHeight_m;
};
// For a true height above the source (0 .. 20 000 m; a minimum height),
// the source's elevation (−500 .. 5000 m) and temperature (−80 .. +60 °C).
// The column must stay below the tropopause (11 000 m).
TNavResult<TTemperatureCorrection> TemperatureCorrectionForTrueHeight(double trueHeight_m, double elevation_m,
                                                                      double sourceTemperature_C);
// The same for a height the altimeter shows (its true height found).
TNavResult<TTemperatureCorrection> TemperatureCorrectionForAltimeterHeight(double altimeterHeight_m, double elevation_m,
                                                                           double sourceTemperature_C);

// The Russian practice, with the altimeter set to the aerodrome's pressure:
//   Ни = Нпр + ΔНи + ΔНа + ΔНt
// ΔНи instrument correction (from the altimeter's card), ΔНа aerodynamic
// correction, ΔНt the methodical temperature correction.
struct TAltimeterCorrections {
    double instrument_m = 0.0;   // ΔНи, −500 .. 500 m
    double aerodynamic_m = 0.0;  // ΔНа, −500 .. 500 m
};

struct TAltimeterHeight {
    double reading_m;                // Нпр
    double corrected_m;              // Нпр + ΔНи + ΔНа
    double temperatureCorrection_m;  // ΔНt, negative in cold air
    double true_m;                   // Ни, above the aerodrome
};

// ΔНt the way the НЛ-10М computes it, from the mean temperature of the
// column against the standard one:
//   Ни = Нисп · (273 + tср) / (273 + tсрN),  tср = (t0 + tН)/2,  tсрN = 15 − 0.00325·Нисп
// t0 at the aerodrome (−80 .. +60 °C), tН at the flight level (−100 .. +70 °C).
TNavResult<TAltimeterHeight> TrueHeightByMeanTemperature(double reading_m, const TAltimeterCorrections& corrections,
                                                         double aerodromeTemperature_C,
                                                         double flightLevelTemperature_C);
TNavResult<TAltimeterHeight> ReadingForTrueHeightByMeanTemperature(double true_m,
                                                                   const TAltimeterCorrections& corrections,
                                                                   double aerodromeTemperature_C,
                                                                   double flightLevelTemperature_C);

// ΔНt by the rule of the flight regulations for safe heights, from the
// aerodrome temperature alone: ΔНt = (t0 − 15)/300 · Ни (1 % of the height
// for each 3 °C from the standard 15 °C).
TNavResult<TAltimeterHeight> TrueHeightByRule(double reading_m, const TAltimeterCorrections& corrections,
                                              double aerodromeTemperature_C);
TNavResult<TAltimeterHeight> ReadingForTrueHeightByRule(double true_m, const TAltimeterCorrections& corrections,
                                                        double aerodromeTemperature_C);

}  // namespace orvanta::navigation
