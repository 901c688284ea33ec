#pragma once

// The program's short angle constants: three quantities (pi, radians per
// degree, radians per arcsecond) and their inverses, written as the short
// decimals each computation has always used. Results depend on them in the
// last digits and the logs are pinned to them, so where two computations
// wrote the same quantity with different digits each keeps its own value.
namespace orvanta {

// pi: the course intersection (one turn is 2 pi) and the plane mapping (sign
// rules, and the bound beyond which its iteration has run away).
inline constexpr double kPi = 3.14159265359;
// pi/2: the plane mapping's sign and range rules.
inline constexpr double kHalfPi = 1.570796326795;
// pi/4: IsometricFactor in the plane mapping.
inline constexpr double kQuarterPiPlane = 0.7853981633975;
// pi/4: IsometricFactor in the course intersection's Mercator frame.
inline constexpr double kQuarterPiMercator = 0.7853981633974;

// Radians per degree: the ellipse's rotation (RotatePoint) and the ahead test
// of the course intersection.
inline constexpr double kRadPerDeg = 0.01745329251994;
// Radians per degree: the slope of a course line in the course intersection.
inline constexpr double kCourseRadPerDeg = 0.017453292519944444;
// Radians per degree: CAngle::Radians and the slope print of an angle.
inline constexpr double kAngleRadPerDeg = 0.01745329252;
// Radians per degree: the glide-path tasks 6 and 7.
inline constexpr double kGlideRadPerDeg = 0.0174533;
// Degrees per radian: CAngle from radians (so the glide angle of task 8) and
// from slopes, and the crossing point of the course intersection.
inline constexpr double kDegPerRad = 57.29577951308;

// Radians per arcsecond: the plane mapping and the course intersection.
// Meridox converts its inputs with 4.8481368111e-6, which differs from this
// value in the 11th significant digit. That is intended: this is pi/648000
// to 13 digits as the constructions have always been computed, Meridox's is
// the shorter factor its own results are pinned to, and neither value
// crosses into the other's computations.
inline constexpr double kRadPerArcsec = 4.848136811095e-06;
// Arcseconds per radian: the plane mapping's results (the same value as
// Meridox's convergence test).
inline constexpr double kArcsecPerRad = 206264.806247;

}  // namespace orvanta
