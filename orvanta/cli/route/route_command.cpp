#include "cli/route/route_command.h"

#include <iostream>
#include <iterator>
#include <optional>

#include "cli/route/route_output.h"
#include "cli/route/route_request.h"
#include "fieldmodels/dated_model.h"
#include "files/durable_write.h"
#include "routes/navlog.h"
#include "tasks/calc_run.h"

namespace orvanta::cli::route {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitStopped = 1;
constexpr int kExitUsage = 2;

void PrintBoth(const std::string& russian, const std::string& english) {
    std::cerr << "orvanta-calc route: " << russian << "\n"
              << "orvanta-calc route: " << english << "\n";
}

routes::TRouteFrame FrameOf(const TRouteRequest& request) {
    return request.ellipsoid == TEllipsoidChoice::Wgs84 ? routes::TRouteFrame::Wgs84 : routes::TRouteFrame::Sk42;
}

// The route of the file, or of CSV on standard input for "-".
routes::TRouteReading ReadRoute(const TRouteRequest& request) {
    if (request.file != "-") return routes::ReadRouteFile(request.file, std::nullopt, FrameOf(request));
    std::string bytes;
    char buffer[65536];
    while (std::cin.read(buffer, sizeof buffer) || std::cin.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(std::cin.gcount()));
        if (bytes.size() > routes::kLargestRouteFile) break;
    }
    return routes::ReadRouteText(bytes, routes::TRouteFormat::Csv, "-", FrameOf(request));
}

std::optional<routes::TFlightData> FlightOf(const TRouteRequest& request) {
    if (!request.trueAirspeed) return std::nullopt;
    routes::TFlightData flight;
    flight.trueAirspeed = *request.trueAirspeed;
    flight.speedUnit = request.speedUnit;
    if (request.windFromDeg && request.windSpeed) flight.wind = routes::TWind{*request.windFromDeg, *request.windSpeed};
    flight.fuelFlowPerHour = request.fuelFlowPerHour;
    return flight;
}

// Writes the route in the export format to --out, as read (in WGS 84).
int ExportRoute(const TRouteRequest& request, const routes::TRoute& route) {
    const routes::TRouteWriting writing =
        routes::WriteRouteText(route, *request.exportFormat, FrameOf(request), {}, *request.outFile);
    if (!writing.text) {
        PrintBoth(writing.error.russian, writing.error.english);
        return kExitStopped;
    }
    // A failed write keeps the old file, and leaves no new one.
    const files::TFileStatus written = files::WriteFileDurably(*request.outFile, *writing.text);
    if (!written.Ok()) {
        PrintBoth(
            "не удаётся записать файл «" + *request.outFile +
                "»: " + std::string(files::RussianReason(written.problem)),
            "cannot write the file '" + *request.outFile + "': " + std::string(files::EnglishReason(written.problem)));
        return kExitStopped;
    }
    return kExitDone;
}

}  // namespace

int RunRouteCommand(const std::vector<std::string>& args) {
    TRouteRequest request;
    TUsageError usage;
    if (!ReadRouteRequest(args, request, usage)) {
        PrintBoth(usage.russian, usage.english);
        std::cerr << "Справка / help: orvanta-calc route --help\n";
        return kExitUsage;
    }
    if (request.help) {
        std::cout << RouteHelpText();
        return kExitDone;
    }
    const routes::TRouteReading reading = ReadRoute(request);
    if (!reading.route) {
        PrintBoth(reading.error.russian, reading.error.english);
        return kExitUsage;
    }
    const routes::TRoute& route = *reading.route;

    std::optional<fieldmodels::TDatedModel> dated;
    if (request.model.IsDated()) {
        fieldmodels::TDatedModelPreparation prepared =
            fieldmodels::PrepareDatedModel(request.model, fieldmodels::Today());
        if (!prepared.dated) {
            std::cerr << "orvanta-calc route: " << prepared.error << "\n";
            return kExitStopped;
        }
        dated = std::move(prepared.dated);
    }
    const TEllipsoid ellipsoid = EllipsoidFor(request.ellipsoid);
    routes::TPlanSettings settings;
    settings.a_m = ellipsoid.a_m;
    settings.b_m = ellipsoid.b_m;
    settings.legCourse = request.legCourse;
    settings.declinationAt = request.declinationAt;
    settings.dated = dated ? &*dated : nullptr;
    settings.flight = FlightOf(request);

    const navigation::TNavResult<routes::TRoutePlan> planned = routes::PlanRoute(route, settings);
    if (!planned.Ok()) {
        PrintBoth(planned.Failure().russian, planned.Failure().english);
        return kExitStopped;
    }
    const routes::TRoutePlan& plan = planned.Value();
    switch (request.output) {
        case TRouteOutput::Log: {
            routes::TNavlogOptions options;
            options.distanceUnit = request.distanceUnit;
            options.ellipsoidText = ellipsoid.name;
            std::cout << routes::NavlogText(routes::MakeNavlog(route, plan, settings, options));
            break;
        }
        case TRouteOutput::Csv: std::cout << PlanCsv(route, plan, settings); break;
        case TRouteOutput::Json: std::cout << PlanJson(route, plan, settings); break;
    }
    std::cout.flush();
    return request.exportFormat ? ExportRoute(request, route) : kExitDone;
}

}  // namespace orvanta::cli::route
