#pragma once

#include <array>
#include <string_view>

#include "values/hemisphere_letters.h"
#include "values/length_units.h"

// The fixed item lists of the input column's combos, shared by the window,
// orvanta-calc and the calculation run.
namespace orvanta {

// Unit combos UnitBox and UnitBox1: three characters each, trailing blanks included.
inline constexpr std::array<std::string_view, 4> kUnitItems{"м  ", "км ", "фт ", "нм "};
// Metres per unit of the items above (the foot is the distance reader's own, not 0.3048 m).
inline constexpr std::array<double, 4> kUnitFactorsToMetres{1.0, 1000.0, kDistanceReaderMetresPerFoot,
                                                            kMetresPerNauticalMile};
// Direction combos AzBox and AzBox1: index 0 magnetic, 1 true.
inline constexpr std::array<std::string_view, 2> kAzimuthRefItems{"маг", "ист"};
inline constexpr int kAzimuthMagnetic = 0;
// Hemisphere combos: NSLst/NS2Lst index 0 north, 1 south; WELst/WE2Lst index 0 west, 1 east.
inline constexpr std::array<THemisphere, 2> kNorthSouthHemispheres{THemisphere::North, THemisphere::South};
inline constexpr std::array<THemisphere, 2> kWestEastHemispheres{THemisphere::West, THemisphere::East};
// Their items: the hemispheres' Cyrillic capitals.
inline constexpr std::array<std::string_view, 2> kNorthSouthItems{LettersOf(kNorthSouthHemispheres[0]).cyrillicCapital,
                                                                  LettersOf(kNorthSouthHemispheres[1]).cyrillicCapital};
inline constexpr std::array<std::string_view, 2> kWestEastItems{LettersOf(kWestEastHemispheres[0]).cyrillicCapital,
                                                                LettersOf(kWestEastHemispheres[1]).cyrillicCapital};
// Radio group appGrp: index 0 landing, 1 take-off.
inline constexpr std::array<std::string_view, 2> kFlightItems{"Посадка", "Взлет"};
inline constexpr int kLanding = 0;

}  // namespace orvanta
