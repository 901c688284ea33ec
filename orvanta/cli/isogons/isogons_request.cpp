#include "cli/isogons/isogons_request.h"

#include "charts/chart_grid.h"
#include "cli/subcommand/option_table.h"

namespace orvanta::cli::isogons {
namespace {

using subcommand::BadValue;
using subcommand::ReadNumber;
using TIsogonsOption = subcommand::TOption<TIsogonsRequest>;
using TValues = std::vector<std::string>;

// The interval between isogons the chart library draws, degrees.
constexpr double kMinIntervalDeg = 0.1;
constexpr double kMaxIntervalDeg = 90.0;
// Widths of a picture, pixels.
constexpr double kMinWidth_px = 200.0;
constexpr double kMaxWidth_px = 8000.0;

const std::vector<TIsogonsOption>& Options() {
    static const std::vector<TIsogonsOption> kOptions{
        {"--area", 4,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             double* const edges[] = {&r.area.south_deg, &r.area.west_deg, &r.area.north_deg, &r.area.east_deg};
             for (std::size_t i = 0; i < v.size(); ++i) {
                 if (!ReadNumber(v[i], -1.0e9, 1.0e9, *edges[i])) {
                     e = {"--area: «" + v[i] + "» — не число градусов; порядок: ЮГ ЗАПАД СЕВЕР ВОСТОК",
                          "--area: '" + v[i] + "' is not a number of degrees; the order: SOUTH WEST NORTH EAST"};
                     return false;
                 }
             }
             return true;
         }},
        {"--interval", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], kMinIntervalDeg, kMaxIntervalDeg, r.interval_deg)) {
                 e = {"--interval: «" + v[0] + "» — интервал между изогонами должен быть от 0.1 до 90 градусов",
                      "--interval: '" + v[0] + "' — the interval between isogons must lie between 0.1 and 90 degrees"};
                 return false;
             }
             return true;
         }},
        {"--step", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], -1.0e9, 1.0e9, r.step_deg)) {
                 e = BadValue("--step", v[0]);
                 return false;
             }
             return true;
         }},
        {"--ellipsoid", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             return subcommand::ReadEllipsoid(v[0], r.ellipsoid, e);
         }},
        {"--model", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             return subcommand::ReadModelKind(v[0], r.model, e);
         }},
        {"--model-file", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             return subcommand::ReadModelFile(v[0], r.model, e);
         }},
        {"--date", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             return subcommand::ReadModelDate(v[0], r.model, e);
         }},
        {"--width", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], kMinWidth_px, kMaxWidth_px, r.width_px)) {
                 e = {"--width: ширина картинки — от 200 до 8000 точек, а не «" + v[0] + "»",
                      "--width: the picture's width is 200 to 8000 pixels, not '" + v[0] + "'"};
                 return false;
             }
             return true;
         }},
        {"--export", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (v[0] == "geojson") {
                 r.exportFormat = TChartFileFormat::GeoJson;
             } else if (v[0] == "kml") {
                 r.exportFormat = TChartFileFormat::Kml;
             } else if (v[0] == "svg") {
                 r.exportFormat = TChartFileFormat::Svg;
             } else if (v[0] == "png") {
                 r.exportFormat = TChartFileFormat::Png;
             } else {
                 e = BadValue("--export", v[0]);
                 return false;
             }
             return true;
         }},
        {"--out", 1,
         [](const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (v[0].empty()) {
                 e = BadValue("--out", v[0]);
                 return false;
             }
             r.outFile = v[0];
             return true;
         }},
    };
    return kOptions;
}

bool NoPositional(const std::string& word, TIsogonsRequest&, TUsageError& error) {
    error = {"лишний аргумент «" + word + "»", "unexpected argument '" + word + "'"};
    return false;
}

}  // namespace

bool ReadIsogonsRequest(const std::vector<std::string>& args, TIsogonsRequest& request, TUsageError& error) {
    if (!subcommand::ReadOptions(args, Options(), request, request.given, request.help, NoPositional, error)) {
        return false;
    }
    if (request.help) return true;
    const auto given = [&](const char* option) { return request.given.count(option) != 0; };
    for (const char* needed : {"--area", "--interval", "--export", "--out"}) {
        if (!given(needed)) {
            error = {"не указан параметр " + std::string(needed), std::string(needed) + " is not given"};
            return false;
        }
    }
    if (given("--width") && request.exportFormat != TChartFileFormat::Svg &&
        request.exportFormat != TChartFileFormat::Png) {
        error = {"--width — только для картинок (--export svg или png)",
                 "--width goes with a picture only (--export svg or png)"};
        return false;
    }
    // The area and the step as the chart library takes them: its own words.
    charts::TChartError refused;
    if (!charts::MakeChartGrid(request.area, request.step_deg, refused)) {
        error = {"--area/--step: " + refused.russian, "--area/--step: " + refused.english};
        return false;
    }
    return subcommand::CheckModelOptions(request.given, request.model, error);
}

}  // namespace orvanta::cli::isogons
