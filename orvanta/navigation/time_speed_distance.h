#pragma once

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// Time, ground speed and distance: any two give the third.
namespace orvanta::navigation {

struct TTimeSpeedDistance {
    double distance_m;
    double groundSpeed;  // in `speedUnit`
    TSpeedUnit speedUnit;
    double time_min;
};

// Distance 0 .. 40 000 km, ground speed above 0 up to 5000 km/h, time
// 0 .. 6000 min (100 h).
TNavResult<TTimeSpeedDistance> TimeFor(double distance_m, double groundSpeed, TSpeedUnit unit);
TNavResult<TTimeSpeedDistance> DistanceFor(double groundSpeed, TSpeedUnit unit, double time_min);
// A time above 0 is needed here.
TNavResult<TTimeSpeedDistance> GroundSpeedFor(double distance_m, double time_min, TSpeedUnit unit);

}  // namespace orvanta::navigation
