#include "cli/route/route_request.h"

#include "cli/subcommand/option_table.h"

namespace orvanta::cli::route {
namespace {

using subcommand::BadValue;
using subcommand::ReadNumber;
using TRouteOption = subcommand::TOption<TRouteRequest>;
using TValues = std::vector<std::string>;

// Largest speed and fuel flow taken; the navigator's own checks follow.
constexpr double kLargestSpeed = 1.0e5;
constexpr double kLargestFuelFlow = 1.0e6;

bool ReadPositive(const std::string& option, const std::string& text, double high, std::optional<double>& value,
                  TUsageError& error) {
    double parsed = 0.0;
    if (!ReadNumber(text, 0.0, high, parsed) || parsed <= 0.0) {
        error = BadValue(option, text);
        return false;
    }
    value = parsed;
    return true;
}

const std::vector<TRouteOption>& Options() {
    static const std::vector<TRouteOption> kOptions{
        {"--leg-course", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             if (v[0] == "great-circle") {
                 r.legCourse = routes::TLegCourse::GreatCircle;
             } else if (v[0] == "rhumb") {
                 r.legCourse = routes::TLegCourse::Rhumb;
             } else {
                 e = BadValue("--leg-course", v[0]);
                 return false;
             }
             return true;
         }},
        {"--declination-at", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             if (v[0] == "start") {
                 r.declinationAt = routes::TDeclinationAt::Start;
             } else if (v[0] == "middle") {
                 r.declinationAt = routes::TDeclinationAt::Middle;
             } else {
                 e = BadValue("--declination-at", v[0]);
                 return false;
             }
             return true;
         }},
        {"--ellipsoid", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             return subcommand::ReadEllipsoid(v[0], r.ellipsoid, e);
         }},
        {"--model", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             return subcommand::ReadModelKind(v[0], r.model, e);
         }},
        {"--model-file", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             return subcommand::ReadModelFile(v[0], r.model, e);
         }},
        {"--date", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             return subcommand::ReadModelDate(v[0], r.model, e);
         }},
        {"--tas", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             return ReadPositive("--tas", v[0], kLargestSpeed, r.trueAirspeed, e);
         }},
        {"--wind-from", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             double deg = 0.0;
             if (!ReadNumber(v[0], 0.0, 360.0, deg)) {
                 e = BadValue("--wind-from", v[0]);
                 return false;
             }
             r.windFromDeg = deg;
             return true;
         }},
        {"--wind-speed", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             double speed = 0.0;
             if (!ReadNumber(v[0], 0.0, kLargestSpeed, speed)) {
                 e = BadValue("--wind-speed", v[0]);
                 return false;
             }
             r.windSpeed = speed;
             return true;
         }},
        {"--fuel-flow", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             double flow = 0.0;
             if (!ReadNumber(v[0], 0.0, kLargestFuelFlow, flow)) {
                 e = BadValue("--fuel-flow", v[0]);
                 return false;
             }
             r.fuelFlowPerHour = flow;
             return true;
         }},
        {"--speed-unit", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<navigation::TSpeedUnit> unit = navigation::SpeedUnitNamed(v[0]);
             if (!unit) {
                 e = BadValue("--speed-unit", v[0]);
                 return false;
             }
             r.speedUnit = *unit;
             return true;
         }},
        {"--unit", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<navigation::TLengthUnit> unit = navigation::LengthUnitNamed(v[0]);
             if (!unit) {
                 e = BadValue("--unit", v[0]);
                 return false;
             }
             r.distanceUnit = *unit;
             return true;
         }},
        {"--output", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             if (v[0] == "log") {
                 r.output = TRouteOutput::Log;
             } else if (v[0] == "csv") {
                 r.output = TRouteOutput::Csv;
             } else if (v[0] == "json") {
                 r.output = TRouteOutput::Json;
             } else {
                 e = BadValue("--output", v[0]);
                 return false;
             }
             return true;
         }},
        {"--export", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
             const std::optional<routes::TRouteFormat> format = routes::RouteFormatNamed(v[0]);
             if (!format || !routes::RouteFormatWritable(*format)) {
                 e = BadValue("--export", v[0]);
                 return false;
             }
             r.exportFormat = *format;
             return true;
         }},
        {"--out", 1,
         [](const TValues& v, TRouteRequest& r, TUsageError& e) {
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

bool ReadFileName(const std::string& word, TRouteRequest& request, TUsageError& error) {
    if (!request.file.empty()) {
        error = {"лишний аргумент «" + word + "»", "unexpected argument '" + word + "'"};
        return false;
    }
    request.file = word;
    return true;
}

// The options that only mean something together.
bool CheckTogether(const TRouteRequest& request, TUsageError& error) {
    const auto given = [&](const char* option) { return request.given.count(option) != 0; };
    if (given("--wind-from") != given("--wind-speed")) {
        error = {"ветер задаётся двумя параметрами: --wind-from и --wind-speed",
                 "a wind takes both --wind-from and --wind-speed"};
        return false;
    }
    if (!request.trueAirspeed && (given("--wind-from") || given("--fuel-flow") || given("--speed-unit"))) {
        error = {"ветер, расход топлива и --speed-unit нужны только вместе с --tas",
                 "the wind, the fuel flow and --speed-unit go with --tas only"};
        return false;
    }
    if (request.outFile && !request.exportFormat) {
        error = {"--out нужен только вместе с --export", "--out goes with --export only"};
        return false;
    }
    if (request.exportFormat && !request.outFile) {
        error = {"для --export нужен --out ФАЙЛ", "--export needs --out FILE"};
        return false;
    }
    if (given("--unit") && request.output != TRouteOutput::Log) {
        error = {"--unit — единица журнала; в CSV и JSON дальности в метрах",
                 "--unit is the log's unit; CSV and JSON give distances in metres"};
        return false;
    }
    return subcommand::CheckModelOptions(request.given, request.model, error);
}

}  // namespace

bool ReadRouteRequest(const std::vector<std::string>& args, TRouteRequest& request, TUsageError& error) {
    if (!subcommand::ReadOptions(args, Options(), request, request.given, request.help, ReadFileName, error)) {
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
