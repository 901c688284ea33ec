#include "cli/route/route_request.h"

#include "cli/option_table/common_rows.h"

namespace orvanta::cli::route {
namespace {

using optiontable::BadValue;
using optiontable::ReadNumber;
using optiontable::TValues;

// Largest speed and fuel flow taken; the navigator's own checks follow.
constexpr double kLargestSpeed = 1.0e5;
constexpr double kLargestFuelFlow = 1.0e6;

// The options the checks of what goes together ask about.
constexpr std::string_view kWindFromOption = "--wind-from";
constexpr std::string_view kWindSpeedOption = "--wind-speed";
constexpr std::string_view kSpeedUnitOption = "--speed-unit";
constexpr std::string_view kFuelFlowOption = "--fuel-flow";
constexpr std::string_view kUnitOption = "--unit";

// A number 0 .. High into `request.*Field`.
template <std::optional<double> TRouteRequest::*Field, double High>
bool ReadBounded(std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
    double value = 0.0;
    if (!ReadNumber(v[0], 0.0, High, value)) {
        e = BadValue(name, v[0]);
        return false;
    }
    r.*Field = value;
    return true;
}

constexpr TRouteOption kOptions[] = {
    {.name = "--leg-course",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             if (v[0] == "great-circle") {
                 r.legCourse = routes::TLegCourse::GreatCircle;
             } else if (v[0] == "rhumb") {
                 r.legCourse = routes::TLegCourse::Rhumb;
             } else {
                 e = BadValue(name, v[0]);
                 return false;
             }
             return true;
         },
     .words = {"great-circle|rhumb"},
     .help = "      линия участков: ортодромия (по умолчанию) или локсодромия\n"
             "      the legs' line: great circle (the default) or rhumb line\n"},
    {.name = "--declination-at",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             if (v[0] == "start") {
                 r.declinationAt = routes::TDeclinationAt::Start;
             } else if (v[0] == "middle") {
                 r.declinationAt = routes::TDeclinationAt::Middle;
             } else {
                 e = BadValue(name, v[0]);
                 return false;
             }
             return true;
         },
     .words = {"start|middle"},
     .help = "      склонение в начале участка (по умолчанию) или в его середине\n"
             "      the declination at the leg's start (the default) or its middle\n"},
    optiontable::EllipsoidOption<TRouteRequest, &TRouteRequest::ellipsoid>(
        "      эллипсоид расчёта (по умолчанию WGS 84, как в файлах маршрутов);\n"
        "      с sk42 координаты пересчитываются в СК-42 через PROJ\n"
        "      the ellipsoid of the plan (default WGS 84, as the route files are);\n"
        "      with sk42 the coordinates are moved to SK-42 with PROJ\n"),
    optiontable::ModelOption<TRouteRequest>(),
    optiontable::ModelFileOption<TRouteRequest>(),
    optiontable::DateOption<TRouteRequest>(),
    {.name = "--tas",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             double speed = 0.0;
             if (!ReadNumber(v[0], 0.0, kLargestSpeed, speed) || speed <= 0.0) {
                 e = BadValue(name, v[0]);
                 return false;
             }
             r.trueAirspeed = speed;
             return true;
         },
     .words = {"СКОРОСТЬ", "SPEED"},
     .help = "      истинная воздушная скорость: с ней — УС, МК, W, время участков\n"
             "      true airspeed: with it the drift, magnetic heading, ground speed, times\n"},
    {.name = kWindFromOption,
     .valueCount = 1,
     .read = ReadBounded<&TRouteRequest::windFromDeg, 360.0>,
     .words = {"ГРАДУСЫ", "DEGREES"},
     .help = "      откуда дует ветер, истинный, 0..360 (только с --tas и --wind-speed)\n"
             "      where the wind blows from, true, 0..360 (with --tas and --wind-speed only)\n"},
    {.name = kWindSpeedOption,
     .valueCount = 1,
     .read = ReadBounded<&TRouteRequest::windSpeed, kLargestSpeed>,
     .words = {"СКОРОСТЬ", "SPEED"},
     .help = "      скорость ветра (только с --tas и --wind-from)\n"
             "      the wind's speed (with --tas and --wind-from only)\n"},
    {.name = kSpeedUnitOption,
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<navigation::TSpeedUnit> unit = navigation::SpeedUnitNamed(v[0]);
             if (!unit) {
                 e = BadValue(name, v[0]);
                 return false;
             }
             r.speedUnit = *unit;
             return true;
         },
     .words = {"kmh|kt|ms|mph"},
     .help = "      единица скоростей (по умолчанию км/ч) / unit of the speeds (default km/h)\n"},
    {.name = kFuelFlowOption,
     .valueCount = 1,
     .read = ReadBounded<&TRouteRequest::fuelFlowPerHour, kLargestFuelFlow>,
     .words = {"РАСХОД", "FLOW"},
     .help = "      расход топлива в час: топливо участков и всего полёта (только с --tas)\n"
             "      fuel burnt per hour: the fuel of each leg and of the flight (with --tas only)\n"},
    {.name = kUnitOption,
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<navigation::TLengthUnit> unit = navigation::LengthUnitNamed(v[0]);
             if (!unit) {
                 e = BadValue(name, v[0]);
                 return false;
             }
             r.distanceUnit = *unit;
             return true;
         },
     .words = {"m|km|ft|nm|mi"},
     .help = "      единица дальностей журнала (по умолчанию км) / the log's distance unit (default km)\n"},
    optiontable::OutputOption<TRouteRequest>(
        "      вывод: навигационный расчёт (по умолчанию), CSV или JSON (legs, total_distance_m)\n"
        "      output: the navlog (default), CSV or JSON (legs, total_distance_m)\n"),
    {.name = optiontable::kExportOption,
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<routes::TRouteFormat> format = routes::RouteFormatNamed(v[0]);
             if (!format || !routes::RouteFormatWritable(*format)) {
                 e = BadValue(name, v[0]);
                 return false;
             }
             r.exportFormat = *format;
             return true;
         },
     .words = {"gpx|fpl|fms|csv"},
     .help = "      записать маршрут в другом формате, в WGS 84 (с --out)\n"
             "      write the route in another format, in WGS 84 (with --out)\n",
     .needs = optiontable::kOutOption},
    optiontable::OutFileOption<TRouteRequest>("      файл для --export / the file of --export\n"),
    optiontable::HelpOption<TRouteRequest>(),
};

bool ReadFileName(const std::string& word, TRouteRequest& request, TUsageError& error) {
    if (!request.file.empty()) {
        error = optiontable::ExtraArgument(word);
        return false;
    }
    request.file = word;
    return true;
}

// The options that only mean something together.
bool CheckTogether(const TRouteRequest& request, TUsageError& error) {
    const auto given = [&](std::string_view option) { return request.given.contains(std::string(option)); };
    if (given(kWindFromOption) != given(kWindSpeedOption)) {
        error = {"ветер задаётся двумя параметрами: --wind-from и --wind-speed",
                 "a wind takes both --wind-from and --wind-speed"};
        return false;
    }
    if (!request.trueAirspeed && (given(kWindFromOption) || given(kFuelFlowOption) || given(kSpeedUnitOption))) {
        error = {"ветер, расход топлива и --speed-unit нужны только вместе с --tas",
                 "the wind, the fuel flow and --speed-unit go with --tas only"};
        return false;
    }
    const std::span<const TRouteOption> table = RouteOptionTable();
    if (!optiontable::CheckOnlyWith(table, request.given, error) ||
        !optiontable::CheckNeeds(table, request.given, error)) {
        return false;
    }
    if (given(kUnitOption) && request.output != TRouteOutput::Log) {
        error = {"--unit — единица журнала; в CSV и JSON дальности в метрах",
                 "--unit is the log's unit; CSV and JSON give distances in metres"};
        return false;
    }
    return optiontable::CheckExcludes(table, request.given, error) &&
           optiontable::CheckModelDate(request.given, request.model, error);
}

}  // namespace

std::span<const TRouteOption> RouteOptionTable() { return kOptions; }

bool ReadRouteRequest(const std::vector<std::string>& args, TRouteRequest& request, TUsageError& error) {
    if (!optiontable::ReadOptions(args, RouteOptionTable(), request, request.given, ReadFileName, error)) {
        return false;
    }
    if (request.help) return true;
    if (request.file.empty()) {
        error = {"не указан файл маршрута («-» — CSV со стандартного ввода)",
                 "no route file given ('-' for CSV on standard input)"};
        return false;
    }
    return CheckTogether(request, error);
}

}  // namespace orvanta::cli::route
