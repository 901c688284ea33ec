#pragma once

#include <optional>

#include "navigation/exact_units.h"
#include "navigation/magnetic_declination.h"
#include "navigation/nav_result.h"

// The velocity triangle: the air vector (heading and true airspeed), the
// wind vector and the ground vector (track and ground speed) close a
// triangle. Directions in degrees clockwise from north, speeds in one unit
// the caller chooses. The names of the navigator's practice:
//   ЗМПУ/ЗИПУ  the track angle, magnetic or true
//   УВ         wind angle, from the track clockwise to the direction the wind blows to
//   УС         drift angle, from the heading to the track, + to the right
//   МК/ИК      heading, magnetic or true: the track less the drift
//   W          ground speed; Vи true airspeed; U wind speed
namespace orvanta::navigation {

// Which north a track or heading is counted from.
enum class TCourseReference { True, Magnetic };

// How a wind direction is given: where it blows from (the weather reports'
// way) or where it blows to (the navigational direction).
enum class TWindSense { From, To };

struct TWindTriangleInput {
    double track_deg = 0.0;  // the track angle wanted, 0 .. 360, counted from `trackReference`
    TCourseReference trackReference = TCourseReference::True;
    // Needed with a magnetic track; with a true one it adds the magnetic heading.
    std::optional<TDeclinationSource> declination;
    double windDirection_deg = 0.0;  // true, 0 .. 360, in the sense `windSense`
    TWindSense windSense = TWindSense::From;
    double windSpeed = 0.0;     // in `speedUnit`, 0 .. 600 km/h
    double trueAirspeed = 0.0;  // in `speedUnit`, above 0 up to 4000 km/h
    TSpeedUnit speedUnit = TSpeedUnit::KilometresPerHour;
    std::optional<double> distance_m;  // the leg's length, 0 .. 40 000 km: the time is found too
};

struct TWindTriangleSolution {
    double windAngle_deg;                       // УВ, [0, 360)
    double drift_deg;                           // УС, (−90, 90), + to the right
    double heading_deg;                         // МК or ИК, counted from the track's reference, [0, 360)
    double trueHeading_deg;                     // ИК, [0, 360)
    std::optional<double> magneticHeading_deg;  // МК, [0, 360), when a declination is known
    double trueTrack_deg;                       // ЗИПУ, [0, 360)
    std::optional<double> declination_deg;      // the one used, east positive
    bool declinationUnreliable = false;         // a dated model finds the field weak there
    TWindSense windSense;                       // how the wind direction was given
    double windFromTrue_deg;                    // where the wind blows from, [0, 360)
    double windToTrue_deg;                      // where it blows to, [0, 360)
    double groundSpeed;                         // W, in the input's speed unit
    double headwind;                 // wind component against the track, in the speed unit (negative: tailwind)
    double crosswind;                // wind component across the track, in the speed unit, + from the left
    std::optional<double> time_min;  // over the distance, minutes
};

// The heading, drift, ground speed and time for a wanted track. No
// solution, said in words: a crosswind component not below the true
// airspeed, or a headwind that leaves no ground speed.
TNavResult<TWindTriangleSolution> SolveWindTriangle(const TWindTriangleInput& input);

struct TWindFindingInput {
    double track_deg = 0.0;    // the track made good, 0 .. 360
    double heading_deg = 0.0;  // the heading flown, 0 .. 360, same reference as the track
    TCourseReference reference = TCourseReference::True;
    // Needed with magnetic directions (the wind is given true).
    std::optional<TDeclinationSource> declination;
    double trueAirspeed = 0.0;  // in `speedUnit`, above 0 up to 4000 km/h
    double groundSpeed = 0.0;   // in `speedUnit`, above 0 up to 5000 km/h
    TSpeedUnit speedUnit = TSpeedUnit::KilometresPerHour;
};

struct TFoundWind {
    bool calm;                              // no wind: the directions below are 0
    double windFromTrue_deg;                // where the wind blows from, [0, 360)
    double windToTrue_deg;                  // where it blows to, [0, 360)
    double windSpeed;                       // in the input's speed unit
    double windAngle_deg;                   // УВ, [0, 360)
    double drift_deg;                       // УС, + to the right
    std::optional<double> declination_deg;  // the one used, east positive
    bool declinationUnreliable = false;     // a dated model finds the field weak there
};

// The wind from the track and ground speed measured in flight and the
// heading and true airspeed flown. The heading must lie within 90° of the
// track.
TNavResult<TFoundWind> FindWind(const TWindFindingInput& input);

}  // namespace orvanta::navigation
