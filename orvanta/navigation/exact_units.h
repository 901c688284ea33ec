#pragma once

#include <optional>
#include <string_view>

#include "values/length_units.h"

// The units of the navigator's computations and the ruler's conversions,
// with the exact factors of their international definitions (the
// international foot and mile of 1959, the international nautical mile of
// 1929, the US and imperial gallons, the conventional millimetre of mercury).
// The foot and the nautical mile are the program's own (values/length_units.h);
// the tasks keep their short factors named there, these are for the
// navigator's computations only.
namespace orvanta::navigation {

inline constexpr double kExactMetresPerFoot = kMetresPerFoot;
inline constexpr double kExactMetresPerNauticalMile = kMetresPerNauticalMile;
inline constexpr double kExactMetresPerStatuteMile = 1609.344;
inline constexpr double kExactLitresPerUsGallon = 3.785411784;
inline constexpr double kExactLitresPerImperialGallon = 4.54609;
inline constexpr double kExactPascalsPerMillimetreOfMercury = 133.322387415;
inline constexpr double kExactPascalsPerInchOfMercury = 25.4 * kExactPascalsPerMillimetreOfMercury;
inline constexpr double kZeroCelsius_K = 273.15;

enum class TSpeedUnit { KilometresPerHour, Knots, MetresPerSecond, MilesPerHour };
enum class TLengthUnit { Metres, Kilometres, Feet, NauticalMiles, StatuteMiles };
enum class TVolumeUnit { Litres, UsGallons, ImperialGallons };
enum class TTemperatureUnit { Celsius, Fahrenheit, Kelvin };
enum class TPressureUnit { Hectopascals, MillimetresOfMercury, InchesOfMercury };

// Metres per second in one unit of speed.
double MetresPerSecondIn(TSpeedUnit unit);
// Metres in one unit of length.
double MetresIn(TLengthUnit unit);
// Litres in one unit of volume.
double LitresIn(TVolumeUnit unit);
// Pascals in one unit of pressure.
double PascalsIn(TPressureUnit unit);

inline double ToMetresPerSecond(double speed, TSpeedUnit unit) { return speed * MetresPerSecondIn(unit); }
inline double FromMetresPerSecond(double speed_mps, TSpeedUnit unit) { return speed_mps / MetresPerSecondIn(unit); }
inline double ToMetres(double length, TLengthUnit unit) { return length * MetresIn(unit); }
inline double FromMetres(double length_m, TLengthUnit unit) { return length_m / MetresIn(unit); }
inline double ToLitres(double volume, TVolumeUnit unit) { return volume * LitresIn(unit); }
inline double FromLitres(double volume_l, TVolumeUnit unit) { return volume_l / LitresIn(unit); }
inline double ToPascals(double pressure, TPressureUnit unit) { return pressure * PascalsIn(unit); }
inline double FromPascals(double pressure_Pa, TPressureUnit unit) { return pressure_Pa / PascalsIn(unit); }
double ToKelvin(double temperature, TTemperatureUnit unit);
double FromKelvin(double temperature_K, TTemperatureUnit unit);

// How a unit is named: on the command line ("kmh"), in Russian texts
// ("км/ч") and in English texts ("km/h").
struct TUnitNames {
    std::string_view option;
    std::string_view russian;
    std::string_view english;
};

TUnitNames NamesOf(TSpeedUnit unit);
TUnitNames NamesOf(TLengthUnit unit);
TUnitNames NamesOf(TVolumeUnit unit);
TUnitNames NamesOf(TTemperatureUnit unit);
TUnitNames NamesOf(TPressureUnit unit);

// The unit a command-line name stands for: kmh kt ms mph; m km ft nm mi;
// l usgal impgal; c f k; hpa mmhg inhg. Nothing for another name.
std::optional<TSpeedUnit> SpeedUnitNamed(std::string_view option);
std::optional<TLengthUnit> LengthUnitNamed(std::string_view option);
std::optional<TVolumeUnit> VolumeUnitNamed(std::string_view option);
std::optional<TTemperatureUnit> TemperatureUnitNamed(std::string_view option);
std::optional<TPressureUnit> PressureUnitNamed(std::string_view option);

}  // namespace orvanta::navigation
