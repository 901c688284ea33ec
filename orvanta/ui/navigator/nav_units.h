#pragma once

#include <array>
#include <string>

#include "navigation/exact_units.h"

// The units of the navigator's lists, in the order of their items, and
// their names in the log.
namespace orvanta {

inline constexpr std::array kNavSpeedUnits{navigation::TSpeedUnit::KilometresPerHour, navigation::TSpeedUnit::Knots,
                                           navigation::TSpeedUnit::MetresPerSecond,
                                           navigation::TSpeedUnit::MilesPerHour};
inline constexpr std::array kNavDistanceUnits{navigation::TLengthUnit::Kilometres,
                                              navigation::TLengthUnit::NauticalMiles, navigation::TLengthUnit::Metres,
                                              navigation::TLengthUnit::Feet, navigation::TLengthUnit::StatuteMiles};
inline constexpr std::array kNavAltitudeUnits{navigation::TLengthUnit::Metres, navigation::TLengthUnit::Feet};
inline constexpr std::array kNavPressureUnits{navigation::TPressureUnit::Hectopascals,
                                              navigation::TPressureUnit::MillimetresOfMercury,
                                              navigation::TPressureUnit::InchesOfMercury};
inline constexpr std::array kNavVolumeUnits{navigation::TVolumeUnit::Litres, navigation::TVolumeUnit::UsGallons,
                                            navigation::TVolumeUnit::ImperialGallons};
inline constexpr std::array kNavTemperatureUnits{navigation::TTemperatureUnit::Celsius,
                                                 navigation::TTemperatureUnit::Fahrenheit,
                                                 navigation::TTemperatureUnit::Kelvin};

// The unit of a list item; the first one for an index out of the list.
template <typename Unit, std::size_t N>
Unit NavUnitAt(const std::array<Unit, N>& units, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? units[static_cast<std::size_t>(index)] : units[0];
}

// A unit's name in the log: "км/ч", "нм".
template <typename Unit>
std::string NavUnitName(Unit unit) {
    return std::string(navigation::NamesOf(unit).russian);
}

}  // namespace orvanta
