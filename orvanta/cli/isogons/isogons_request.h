#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_area.h"
#include "cli/option_table/option_table.h"
#include "fieldmodels/model_choice.h"
#include "values/ellipsoid.h"

// `orvanta-calc isogons --area S W N E --interval DEG ...`: what was asked
// for, read from the arguments after the word "isogons".
namespace orvanta::cli::isogons {

// The file a chart is written as (--export).
enum class TChartFileFormat { GeoJson, Kml, Svg, Png };

struct TIsogonsRequest {
    charts::TChartArea area;  // --area SOUTH WEST NORTH EAST, degrees
    double interval_deg = 0.0;
    double step_deg = 0.5;  // grid step
    TEllipsoidChoice ellipsoid = TEllipsoidChoice::Wgs84;
    fieldmodels::TModelChoice model;
    double width_px = 1200.0;  // of an SVG or PNG picture
    std::optional<TChartFileFormat> exportFormat;
    std::optional<std::string> outFile;
    bool help = false;
    std::set<std::string> given;
};

using TIsogonsOption = optiontable::TOption<TIsogonsRequest>;

// The options of "isogons", in the order its --help lists them.
std::span<const TIsogonsOption> IsogonsOptionTable();

// Reads and checks the arguments after "isogons": the area (edges in
// range, south below north, a width above 0), the interval and the step
// within the chart's limits, an export format and a file. False with
// `error`, said as the chart library says it.
bool ReadIsogonsRequest(const std::vector<std::string>& args, TIsogonsRequest& request, TUsageError& error);

// `orvanta-calc isogons --help`.
std::string IsogonsHelpText();

}  // namespace orvanta::cli::isogons
