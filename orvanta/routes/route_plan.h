#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "fieldmodels/dated_model.h"
#include "navigation/exact_units.h"
#include "navigation/nav_result.h"
#include "routes/leg_geometry.h"
#include "routes/route.h"
#include "values/ellipsoid.h"

// The plan of a route, leg by leg: length and running total, true courses,
// the magnetic declination at the leg's start or middle and the magnetic
// course it gives, and with an airspeed the velocity triangle, the time and
// the fuel of each leg and of the whole flight.
namespace orvanta::routes {

// Where on a leg the declination that turns its true course magnetic is taken.
enum class TDeclinationAt { Start, Middle };

// The aircraft's side of the plan.
struct TFlightData {
    double trueAirspeed = 0.0;  // Vи, in `speedUnit`, above 0
    navigation::TSpeedUnit speedUnit = navigation::TSpeedUnit::KilometresPerHour;
    std::optional<TWind> wind;  // the route's wind (speed in `speedUnit`); a leg's own wind comes first; calm without
    std::optional<double> fuelFlowPerHour;  // fuel burnt per hour, in the caller's fuel unit, >= 0
};

struct TPlanSettings {
    double a_m = kWgs84Ellipsoid.a_m;                // semi-major axis of the ellipsoid, metres
    double b_m = kWgs84Ellipsoid.b_m;                // semi-minor axis, metres, 0 < b_m <= a_m
    TLegCourse legCourse = TLegCourse::GreatCircle;  // for the legs that choose none of their own
    TDeclinationAt declinationAt = TDeclinationAt::Start;
    // The chosen dated main-field model (the caller keeps it alive while
    // planning); nullptr for Meridox's built-in 2005 model.
    const fieldmodels::TDatedModel* dated = nullptr;
    std::optional<TFlightData> flight;
};

// The declination a leg's magnetic course is turned with.
struct TLegDeclination {
    double latArcsec = 0.0;                          // where it was taken: the leg's start or middle
    double lonArcsec = 0.0;                          // -648000 .. 648000
    std::optional<double> deg;                       // east positive; none where a dated model finds no meaningful one
    bool unreliable = false;                         // a dated model finds the field weak there: a sluggish compass
    std::optional<navigation::TNavFailure> failure;  // why there is none
};

// The velocity triangle of a leg and what follows from it.
struct TLegFlight {
    TWind wind;                           // the wind used
    double driftDeg = 0.0;                // УС, + to the right
    double headingTrueDeg = 0.0;          // ИК, [0, 360)
    std::optional<double> headingMagDeg;  // МК, [0, 360), where the declination is known
    double groundSpeed = 0.0;             // W, in the flight's speed unit
    double time_min = 0.0;                // over the leg
    std::optional<double> fuel;           // burnt on the leg, with a fuel flow
};

struct TLegPlan {
    std::size_t from = 0;  // waypoint indices of the leg's ends
    std::size_t to = 0;
    TLegCourse course = TLegCourse::GreatCircle;
    TLegGeometry geometry;
    double totalDistance_m = 0.0;  // from the first waypoint to this leg's end: the sum of the legs so far
    TLegDeclination declination;
    std::optional<double> courseMagDeg;  // ЗМПУ = ЗИПУ at the start - declination, [0, 360)
    // With flight data: the triangle, or why it has no solution. A leg of
    // no length has neither; it takes no time.
    std::optional<TLegFlight> flight;
    std::optional<navigation::TNavFailure> flightFailure;
    std::optional<double> totalTime_min;  // running, while every leg so far has its time
    std::optional<double> totalFuel;      // running, likewise
};

struct TRoutePlan {
    std::vector<TLegPlan> legs;  // one per pair of consecutive waypoints
    double totalDistance_m = 0.0;
    std::optional<double> totalTime_min;  // when every leg has its time
    std::optional<double> totalFuel;      // when every leg has its fuel
};

// Plans every leg of the route. Refused, with the program's message: a
// waypoint outside the coordinate ranges, semi-axes out of range, flight
// data out of the navigator's ranges. A route of fewer than two waypoints
// has no legs.
navigation::TNavResult<TRoutePlan> PlanRoute(const TRoute& route, const TPlanSettings& settings);

}  // namespace orvanta::routes
