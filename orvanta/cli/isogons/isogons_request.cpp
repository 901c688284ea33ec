#include "cli/isogons/isogons_request.h"

#include "charts/chart_grid.h"
#include "cli/option_table/common_rows.h"

namespace orvanta::cli::isogons {
namespace {

using optiontable::BadValue;
using optiontable::ReadNumber;
using optiontable::TValues;

// The interval between isogons the chart library draws, degrees.
constexpr double kMinIntervalDeg = 0.1;
constexpr double kMaxIntervalDeg = 90.0;
// Widths of a picture, pixels.
constexpr double kMinWidth_px = 200.0;
constexpr double kMaxWidth_px = 8000.0;

// The picture's width, an option the checks ask about.
constexpr std::string_view kWidthOption = "--width";

constexpr TIsogonsOption kOptions[] = {
    {.name = "--area",
     .valueCount = 4,
     .read =
         [](std::string_view name, const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             double* const edges[] = {&r.area.south_deg, &r.area.west_deg, &r.area.north_deg, &r.area.east_deg};
             for (std::size_t i = 0; i < v.size(); ++i) {
                 if (!ReadNumber(v[i], -1.0e9, 1.0e9, *edges[i])) {
                     const std::string option(name);
                     e = {option + ": «" + v[i] + "» — не число градусов; порядок: ЮГ ЗАПАД СЕВЕР ВОСТОК",
                          option + ": '" + v[i] + "' is not a number of degrees; the order: SOUTH WEST NORTH EAST"};
                     return false;
                 }
             }
             return true;
         },
     .words = {"ЮГ ЗАПАД СЕВЕР ВОСТОК", "SOUTH WEST NORTH EAST"},
     .help = "      границы области в градусах, север и восток положительны; восточная\n"
             "      граница западнее западной — область через 180-й меридиан\n"
             "      (40 20 80 -170 — от 20°в до 170°з); -180 180 — весь пояс широт\n"
             "      the area's edges in degrees, north and east positive; an east edge\n"
             "      west of the west one crosses the 180th meridian (40 20 80 -170 is\n"
             "      20°E to 170°W); -180 180 is the whole band of latitudes\n",
     .required = true},
    {.name = "--interval",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], kMinIntervalDeg, kMaxIntervalDeg, r.interval_deg)) {
                 const std::string option(name);
                 e = {option + ": «" + v[0] + "» — интервал между изогонами должен быть от 0.1 до 90 градусов",
                      option + ": '" + v[0] + "' — the interval between isogons must lie between 0.1 and 90 degrees"};
                 return false;
             }
             return true;
         },
     .words = {"ГРАДУСЫ", "DEGREES"},
     .help = "      шаг между изогонами, 0.1..90 / the interval between isogons, 0.1..90\n",
     .required = true},
    {.name = "--step",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], -1.0e9, 1.0e9, r.step_deg)) {
                 e = BadValue(name, v[0]);
                 return false;
             }
             return true;
         },
     .words = {"ГРАДУСЫ", "DEGREES"},
     .help = "      шаг сетки, 0.01..10 (по умолчанию 0.5) / the grid step, 0.01..10 (default 0.5)\n"},
    optiontable::EllipsoidOption<TIsogonsRequest, &TIsogonsRequest::ellipsoid>(
        "      эллипсоид (по умолчанию WGS 84) / the ellipsoid (default WGS 84)\n"),
    optiontable::ModelOption<TIsogonsRequest>(),
    optiontable::ModelFileOption<TIsogonsRequest>(),
    optiontable::DateOption<TIsogonsRequest>(),
    {.name = optiontable::kExportOption,
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (v[0] == "geojson") {
                 r.exportFormat = TChartFileFormat::GeoJson;
             } else if (v[0] == "kml") {
                 r.exportFormat = TChartFileFormat::Kml;
             } else if (v[0] == "svg") {
                 r.exportFormat = TChartFileFormat::Svg;
             } else if (v[0] == "png") {
                 r.exportFormat = TChartFileFormat::Png;
             } else {
                 e = BadValue(name, v[0]);
                 return false;
             }
             return true;
         },
     .words = {"geojson|kml|svg|png"},
     .help = "      слой карты GeoJSON или KML (линии со свойствами declination_deg и\n"
             "      yearly_change_min, зоны у полюсов — многоугольники со свойством zone:\n"
             "      blackout, caution) или картинка SVG или PNG\n"
             "      a GeoJSON or KML map layer (line strings with the properties\n"
             "      declination_deg and yearly_change_min, the zones near the poles as\n"
             "      polygons with the property zone: blackout, caution) or an SVG or PNG picture\n",
     .required = true},
    optiontable::Required(optiontable::OutFileOption<TIsogonsRequest>("      записываемый файл / the file written\n")),
    {.name = kWidthOption,
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TIsogonsRequest& r, TUsageError& e) {
             if (!ReadNumber(v[0], kMinWidth_px, kMaxWidth_px, r.width_px)) {
                 const std::string option(name);
                 e = {option + ": ширина картинки — от 200 до 8000 точек, а не «" + v[0] + "»",
                      option + ": the picture's width is 200 to 8000 pixels, not '" + v[0] + "'"};
                 return false;
             }
             return true;
         },
     .words = {"ТОЧКИ", "PIXELS"},
     .help = "      ширина картинки, 200..8000 (по умолчанию 1200) / the picture's width (default 1200)\n"},
    optiontable::HelpOption<TIsogonsRequest>(),
};

bool NoPositional(const std::string& word, TIsogonsRequest&, TUsageError& error) {
    error = optiontable::ExtraArgument(word);
    return false;
}

}  // namespace

std::span<const TIsogonsOption> IsogonsOptionTable() { return kOptions; }

bool ReadIsogonsRequest(const std::vector<std::string>& args, TIsogonsRequest& request, TUsageError& error) {
    const std::span<const TIsogonsOption> table = IsogonsOptionTable();
    if (!optiontable::ReadOptions(args, table, request, request.given, NoPositional, error)) return false;
    if (request.help) return true;
    if (!optiontable::CheckRequired(table, request.given, error)) return false;
    if (request.given.contains(std::string(kWidthOption)) && request.exportFormat != TChartFileFormat::Svg &&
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
    return optiontable::CheckExcludes(table, request.given, error) &&
           optiontable::CheckModelDate(request.given, request.model, error);
}

}  // namespace orvanta::cli::isogons
