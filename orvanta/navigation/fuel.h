#pragma once

#include <optional>

#include "navigation/exact_units.h"
#include "navigation/nav_result.h"

// Fuel for a flight and the endurance of the fuel on board. Fuel in one
// unit the caller chooses (kg, litres, gallons), burns in that unit per
// hour or per kilometre.
namespace orvanta::navigation {

// What is carried beyond the trip, the three parts added.
struct TFuelReserve {
    double percentOfTrip = 0.0;   // 0 .. 100 % of the trip fuel
    double flightTime_min = 0.0;  // 0 .. 1440 min more at the hourly burn
    double fixed = 0.0;           // 0 .. 1 000 000 fuel units
};

struct TFuelPlan {
    double trip;     // fuel for the trip
    double reserve;  // the reserve's three parts
    double total;    // trip and reserve
    double tripTime_min;
};

// Fuel for a flight time (0 .. 6000 min) at a burn per hour (above 0 up to
// 100 000 fuel units).
TNavResult<TFuelPlan> FuelForTime(double time_min, double burnPerHour, const TFuelReserve& reserve);

// Fuel for a distance (0 .. 40 000 km) at a burn per kilometre (above 0 up
// to 1000 fuel units). The ground speed (in `unit`) gives the trip time and
// the hourly burn; a reserve of flight time needs it.
TNavResult<TFuelPlan> FuelForDistance(double distance_m, double burnPerKilometre, const TFuelReserve& reserve,
                                      std::optional<double> groundSpeed, TSpeedUnit unit);

struct TEndurance {
    double usable;                  // fuel on board less the fixed reserve
    double time_min;                // how long the usable fuel lasts
    std::optional<double> range_m;  // how far, with a ground speed
};

// How long and how far the fuel on board (0 .. 1 000 000 fuel units) lasts,
// keeping a fixed reserve, at a burn per hour.
TNavResult<TEndurance> Endurance(double fuelOnBoard, double burnPerHour, double fixedReserve,
                                 std::optional<double> groundSpeed, TSpeedUnit unit);

}  // namespace orvanta::navigation
