// Decimal constants of the Meridox computations. They are deliberately
// shorter than full precision: the library's results are defined with these
// digits, and they show in the last digits of every output.
#pragma once

namespace meridox {

// radians per arcsecond, for every input latitude and longitude
inline constexpr double kRadPerArcsec = 4.8481368111e-6;
// radians per degree, for the input azimuth of the direct problem
inline constexpr double kRadPerDeg = 0.01745329251994;
// degrees per radian, for every output angle of the geodesic problems
inline constexpr double kDegPerRad = 57.29577951308;
// arcseconds per radian, for the convergence test of the inverse problem
inline constexpr double kArcsecPerRad = 206264.806247;
// degrees per radian of the field model: the reciprocal of 0.01745329,
// taken in extended precision
inline constexpr long double kDegPerRadMagnetic = 1.0L / 0.01745329L;

inline constexpr double kPi = 3.14159265359;
inline constexpr double kTwoPi = 6.28318530718;
inline constexpr double kHalfPi = 1.570796326795;

}  // namespace meridox
