#pragma once

#include <string>

#include "routes/route.h"
#include "routes/route_plan.h"

// The plan of a route as data for scripts: JSON and CSV with the same names.
// Distances in metres, angles in degrees (true courses, the declination
// east positive, magnetic courses and headings), the ground speed in the
// flight's speed unit, times in minutes. A value the plan does not have (a
// declination near a magnetic pole, a leg without a velocity triangle) is
// null in JSON and an empty field in CSV.
namespace orvanta::cli::route {

// One object: `legs` (a list, a leg an object: `from`, `to`,
// `distance_m`, `total_distance_m`, `course_true_initial_deg`,
// `course_true_final_deg`, `declination_deg`, `course_mag_deg`; with an
// airspeed also `heading_mag_deg`, `ground_speed`, `time_min` and the
// rest of the triangle), `total_distance_m` and, with an airspeed, the
// total time and fuel.
std::string PlanJson(const routes::TRoute& route, const routes::TRoutePlan& plan,
                     const routes::TPlanSettings& settings);

// A header line, then a line a leg with the fields of the JSON legs.
std::string PlanCsv(const routes::TRoute& route, const routes::TRoutePlan& plan, const routes::TPlanSettings& settings);

}  // namespace orvanta::cli::route
