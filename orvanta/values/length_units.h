#pragma once

// The program's lengths: the international nautical mile and foot, and
// beside them the short factors the task logs are pinned to. Each of those
// keeps its own digits where it is used, since results depend on them in the
// last printed digits; new code takes the exact factors.
namespace orvanta {

// Metres per international nautical mile (1929).
inline constexpr double kMetresPerNauticalMile = 1852.0;
// Metres per international foot (1959).
inline constexpr double kMetresPerFoot = 0.3048;

// Metres per foot: the distance reader's unit "фт " (the entered distances).
inline constexpr double kDistanceReaderMetresPerFoot = 0.304859;
// Feet per metre: the distance lines printed after a computed distance.
inline constexpr double kDistanceEchoFeetPerMetre = 3.280839895;
// Nautical miles per metre: the distance lines printed after a computed distance.
inline constexpr double kDistanceEchoNauticalMilesPerMetre = 0.0005399568;
// Feet per metre: the heights of the glide-path tasks 6 and 7.
inline constexpr double kGlideHeightFeetPerMetre = 3.2808;

}  // namespace orvanta
