#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cli/option_table/option_table.h"
#include "fieldmodels/model_choice.h"
#include "navigation/exact_units.h"
#include "routes/route.h"
#include "routes/route_files.h"
#include "routes/route_plan.h"
#include "values/ellipsoid.h"

// `orvanta-calc route FILE [options]`: what was asked for, read from the
// arguments after the word "route".
namespace orvanta::cli::route {

// How the plan is written to standard output (--output).
enum class TRouteOutput {
    Log,   // the navlog text
    Csv,   // a header line, then a line a leg
    Json,  // one object: the legs and the totals
};

struct TRouteRequest {
    std::string file;  // the route file; "-" for CSV on standard input
    routes::TLegCourse legCourse = routes::TLegCourse::GreatCircle;
    routes::TDeclinationAt declinationAt = routes::TDeclinationAt::Start;
    // The route files are WGS 84, and so is the plan unless told otherwise.
    TEllipsoidChoice ellipsoid = TEllipsoidChoice::Wgs84;
    fieldmodels::TModelChoice model;
    std::optional<double> trueAirspeed;  // --tas, in speedUnit
    std::optional<double> windFromDeg;   // --wind-from, true, where it blows from
    std::optional<double> windSpeed;     // --wind-speed, in speedUnit
    std::optional<double> fuelFlowPerHour;
    navigation::TSpeedUnit speedUnit = navigation::TSpeedUnit::KilometresPerHour;
    navigation::TLengthUnit distanceUnit = navigation::TLengthUnit::Kilometres;  // of the navlog
    TRouteOutput output = TRouteOutput::Log;
    std::optional<routes::TRouteFormat> exportFormat;
    std::optional<std::string> outFile;
    bool help = false;
    std::set<std::string> given;  // the options that appeared
};

using TRouteOption = optiontable::TOption<TRouteRequest>;

// The options of "route", in the order its --help lists them.
std::span<const TRouteOption> RouteOptionTable();

// Reads and checks the arguments after "route": a file, options that fit
// together (the wind and the fuel flow need --tas, the wind both its
// direction and speed, --export and --out each other). False with `error`.
bool ReadRouteRequest(const std::vector<std::string>& args, TRouteRequest& request, TUsageError& error);

// `orvanta-calc route --help`.
std::string RouteHelpText();

}  // namespace orvanta::cli::route
