#pragma once

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// The navigation ruler's unit conversions, with the exact factors of
// exact_units.h. Values 0 .. 1 000 000 (speeds), 0 .. 10⁹ (lengths,
// volumes), above 0 up to 10⁷ (pressures), from absolute zero up to
// 10 000 K (temperatures), in the unit converted from.
namespace orvanta::navigation {

TNavResult<double> ConvertSpeed(double value, TSpeedUnit from, TSpeedUnit to);
TNavResult<double> ConvertLength(double value, TLengthUnit from, TLengthUnit to);
TNavResult<double> ConvertVolume(double value, TVolumeUnit from, TVolumeUnit to);
TNavResult<double> ConvertPressure(double value, TPressureUnit from, TPressureUnit to);
TNavResult<double> ConvertTemperature(double value, TTemperatureUnit from, TTemperatureUnit to);

// Kilograms of fuel in a volume (0 .. 10⁹), and the volume of a mass
// (0 .. 1 000 000 kg), at a density of 0.5 .. 1.2 kg/l.
TNavResult<double> FuelMass_kg(double volume, TVolumeUnit unit, double density_kgPerL);
TNavResult<double> FuelVolume(double mass_kg, TVolumeUnit unit, double density_kgPerL);

}  // namespace orvanta::navigation
