#pragma once

#include <string>
#include <vector>

// `orvanta-calc route FILE [options]`: the plan of a route file — its legs
// with true and magnetic courses, distances and, with an airspeed, the
// velocity triangle, time and fuel — as the navlog, CSV or JSON, and the
// route written in another planner's format.
namespace orvanta::cli::route {

// Runs the subcommand with the arguments after "route"; returns the exit
// code: 0 done, 1 the plan or the export failed, 2 a usage error or a
// route file that gives no route.
int RunRouteCommand(const std::vector<std::string>& args);

}  // namespace orvanta::cli::route
