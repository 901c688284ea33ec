#include "routes/route_plan.h"

#include <cmath>
#include <string>

#include "navigation/input_range.h"
#include "navigation/magnetic_declination.h"
#include "navigation/nav_angles.h"
#include "navigation/wind_triangle.h"
#include "values/longitude_range.h"

namespace orvanta::routes {
namespace {

using navigation::TNavFailure;

constexpr double kPoleArcsec = 324000.0;
constexpr double kHalfTurnArcsec = 648000.0;

std::optional<TNavFailure> CheckWaypoint(const TWaypoint& point, std::size_t index) {
    const std::string number = std::to_string(index + 1);
    if (!(std::fabs(point.latArcsec) <= kPoleArcsec))
        return TNavFailure{"Широта точки маршрута " + number + " вне пределов -90..90° !",
                           "latitude of waypoint " + number + " out of range (-90..90 deg)"};
    if (!(std::fabs(point.lonArcsec) <= kHalfTurnArcsec))
        return TNavFailure{"Долгота точки маршрута " + number + " вне пределов -180..180° !",
                           "longitude of waypoint " + number + " out of range (-180..180 deg)"};
    return std::nullopt;
}

std::optional<TNavFailure> CheckSettings(const TPlanSettings& settings) {
    if (!(std::isfinite(settings.a_m) && std::isfinite(settings.b_m) && settings.b_m > 0.0 &&
          settings.b_m <= settings.a_m))
        return TNavFailure{"Недопустимые полуоси эллипсоида !", "the ellipsoid's semi-axes are out of range"};
    if (!settings.flight) return std::nullopt;
    const TFlightData& flight = *settings.flight;
    namespace in = navigation::inputs;
    if (auto failure = navigation::CheckSpeedInput(flight.trueAirspeed, in::kTrueAirspeed, flight.speedUnit))
        return failure;
    if (flight.wind) {
        if (auto failure = navigation::CheckInput(flight.wind->fromDeg, in::kWindDirection)) return failure;
        if (auto failure = navigation::CheckSpeedInput(flight.wind->speed, in::kWindSpeed, flight.speedUnit))
            return failure;
    }
    if (flight.fuelFlowPerHour) {
        if (auto failure = navigation::CheckInput(*flight.fuelFlowPerHour, in::kFuelBurnPerHour)) return failure;
    }
    return std::nullopt;
}

TLegDeclination DeclinationOf(const TLegPlan& leg, const TWaypoint& from, const TPlanSettings& settings) {
    TLegDeclination decl;
    const bool middle = settings.declinationAt == TDeclinationAt::Middle && !leg.geometry.zeroLength;
    decl.latArcsec = middle ? leg.geometry.midLatArcsec : from.latArcsec;
    decl.lonArcsec = middle ? leg.geometry.midLonArcsec : LongitudeInRange(from.lonArcsec);
    const auto found = navigation::FindDeclination(
        navigation::TDeclinationAtPoint{decl.latArcsec, decl.lonArcsec, settings.a_m, settings.b_m, settings.dated});
    if (found.Ok()) {
        decl.deg = found.Value().decl_deg;
        decl.unreliable = found.Value().unreliable;
    } else {
        decl.failure = found.Failure();
    }
    return decl;
}

// The velocity triangle of a leg with a length, on its true course at the start.
void FlyLeg(TLegPlan& leg, const TWaypoint& to, const TFlightData& flight) {
    const TWind wind = to.legWind.value_or(flight.wind.value_or(TWind{}));
    navigation::TWindTriangleInput input;
    input.track_deg = leg.geometry.courseInitialDeg;
    input.trackReference = navigation::TCourseReference::True;
    if (leg.declination.deg) input.declination = navigation::TGivenDeclination{*leg.declination.deg};
    input.windDirection_deg = wind.fromDeg;
    input.windSense = navigation::TWindSense::From;
    input.windSpeed = wind.speed;
    input.trueAirspeed = flight.trueAirspeed;
    input.speedUnit = flight.speedUnit;
    input.distance_m = leg.geometry.length_m;
    const auto solved = navigation::SolveWindTriangle(input);
    if (!solved.Ok()) {
        leg.flightFailure = solved.Failure();
        return;
    }
    const navigation::TWindTriangleSolution& s = solved.Value();
    TLegFlight result;
    result.wind = wind;
    result.driftDeg = s.drift_deg;
    result.headingTrueDeg = s.trueHeading_deg;
    result.headingMagDeg = s.magneticHeading_deg;
    result.groundSpeed = s.groundSpeed;
    result.time_min = s.time_min.value_or(0.0);
    if (flight.fuelFlowPerHour) result.fuel = *flight.fuelFlowPerHour * result.time_min / 60.0;
    leg.flight = result;
}

}  // namespace

navigation::TNavResult<TRoutePlan> PlanRoute(const TRoute& route, const TPlanSettings& settings) {
    if (auto failure = CheckSettings(settings)) return *failure;
    for (std::size_t k = 0; k < route.points.size(); ++k) {
        if (auto failure = CheckWaypoint(route.points[k], k)) return *failure;
    }
    TRoutePlan plan;
    std::optional<double> time_min = 0.0;
    std::optional<double> fuel = 0.0;
    if (!settings.flight) time_min.reset();
    if (!settings.flight || !settings.flight->fuelFlowPerHour) fuel.reset();
    for (std::size_t k = 0; k + 1 < route.points.size(); ++k) {
        const TWaypoint& from = route.points[k];
        const TWaypoint& to = route.points[k + 1];
        TLegPlan leg;
        leg.from = k;
        leg.to = k + 1;
        leg.course = to.legCourse.value_or(settings.legCourse);
        leg.geometry = LegGeometry(from, to, leg.course, settings.a_m, settings.b_m);
        plan.totalDistance_m += leg.geometry.length_m;
        leg.totalDistance_m = plan.totalDistance_m;
        leg.declination = DeclinationOf(leg, from, settings);
        if (!leg.geometry.zeroLength && leg.declination.deg)
            leg.courseMagDeg = navigation::Direction360(leg.geometry.courseInitialDeg - *leg.declination.deg);
        if (settings.flight && !leg.geometry.zeroLength) FlyLeg(leg, to, *settings.flight);
        // A leg of no length takes no time; one whose triangle fails ends the totals.
        if (time_min) {
            if (leg.flight) {
                *time_min += leg.flight->time_min;
            } else if (leg.flightFailure) {
                time_min.reset();
            }
        }
        if (fuel) {
            if (leg.flight && leg.flight->fuel) {
                *fuel += *leg.flight->fuel;
            } else if (leg.flightFailure) {
                fuel.reset();
            }
        }
        leg.totalTime_min = time_min;
        leg.totalFuel = fuel;
        plan.legs.push_back(std::move(leg));
    }
    plan.totalTime_min = time_min;
    plan.totalFuel = fuel;
    return plan;
}

}  // namespace orvanta::routes
