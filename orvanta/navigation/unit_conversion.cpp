#include "navigation/unit_conversion.h"

#include <string>

#include "navigation/input_range.h"

namespace orvanta::navigation {
namespace {

template <typename Unit>
std::optional<TNavFailure> CheckIn(double value, const TNavInput& input, Unit unit) {
    const TUnitNames names = NamesOf(unit);
    return CheckInput(value, input, 1.0, " " + std::string(names.russian), " " + std::string(names.english));
}

}  // namespace

TNavResult<double> ConvertSpeed(double value, TSpeedUnit from, TSpeedUnit to) {
    if (auto failure = CheckIn(value, inputs::kAnySpeed, from)) return *failure;
    return FromMetresPerSecond(ToMetresPerSecond(value, from), to);
}

TNavResult<double> ConvertLength(double value, TLengthUnit from, TLengthUnit to) {
    if (auto failure = CheckIn(value, inputs::kAnyLength, from)) return *failure;
    return FromMetres(ToMetres(value, from), to);
}

TNavResult<double> ConvertVolume(double value, TVolumeUnit from, TVolumeUnit to) {
    if (auto failure = CheckIn(value, inputs::kAnyVolume, from)) return *failure;
    return FromLitres(ToLitres(value, from), to);
}

TNavResult<double> ConvertPressure(double value, TPressureUnit from, TPressureUnit to) {
    if (auto failure = CheckIn(value, inputs::kAnyPressure, from)) return *failure;
    return FromPascals(ToPascals(value, from), to);
}

TNavResult<double> ConvertTemperature(double value, TTemperatureUnit from, TTemperatureUnit to) {
    // The range is in kelvins; the message says it in the unit converted from.
    const TNavInput& k = inputs::kAnyTemperature;
    const TNavInput range{
        k.russian, k.english, FromKelvin(k.low, from), FromKelvin(k.high, from), k.lowOpen, k.highOpen, "", ""};
    if (auto failure = CheckIn(value, range, from)) return *failure;
    return FromKelvin(ToKelvin(value, from), to);
}

TNavResult<double> FuelMass_kg(double volume, TVolumeUnit unit, double density_kgPerL) {
    if (auto failure = CheckIn(volume, inputs::kAnyVolume, unit)) return *failure;
    if (auto failure = CheckInput(density_kgPerL, inputs::kFuelDensity)) return *failure;
    return ToLitres(volume, unit) * density_kgPerL;
}

TNavResult<double> FuelVolume(double mass_kg, TVolumeUnit unit, double density_kgPerL) {
    if (auto failure = CheckInput(mass_kg, inputs::kFuelMass)) return *failure;
    if (auto failure = CheckInput(density_kgPerL, inputs::kFuelDensity)) return *failure;
    return FromLitres(mass_kg / density_kgPerL, unit);
}

}  // namespace orvanta::navigation
