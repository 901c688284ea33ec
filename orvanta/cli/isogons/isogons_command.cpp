#include "cli/isogons/isogons_command.h"

#include <iostream>
#include <optional>

#include "charts/chart_field.h"
#include "charts/chart_geojson.h"
#include "charts/chart_kml.h"
#include "charts/chart_picture.h"
#include "charts/chart_svg.h"
#include "charts/declination_chart.h"
#include "cli/isogons/chart_png.h"
#include "cli/isogons/isogons_request.h"
#include "fieldmodels/dated_model.h"
#include "files/durable_write.h"
#include "tasks/calc_run.h"

namespace orvanta::cli::isogons {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitStopped = 1;
constexpr int kExitUsage = 2;

void PrintBoth(const std::string& russian, const std::string& english) {
    std::cerr << "orvanta-calc isogons: " << russian << "\n"
              << "orvanta-calc isogons: " << english << "\n";
}

// The bytes of the chart in the export format; none for a PNG the build cannot draw.
std::optional<std::string> ChartFile(const charts::TDeclinationChart& chart, const TIsogonsRequest& request) {
    switch (*request.exportFormat) {
        case TChartFileFormat::GeoJson: return charts::WriteChartGeoJson(chart);
        case TChartFileFormat::Kml: return charts::WriteChartKml(chart);
        case TChartFileFormat::Svg: return charts::WriteChartSvg(charts::DescribeChart(chart), request.width_px);
        case TChartFileFormat::Png: return ChartPng(chart, request.width_px);
    }
    return std::nullopt;
}

}  // namespace

int RunIsogonsCommand(const std::vector<std::string>& args) {
    TIsogonsRequest request;
    TUsageError usage;
    if (!ReadIsogonsRequest(args, request, usage)) {
        PrintBoth(usage.russian, usage.english);
        std::cerr << "Справка / help: orvanta-calc isogons --help\n";
        return kExitUsage;
    }
    if (request.help) {
        std::cout << IsogonsHelpText();
        return kExitDone;
    }
    if (request.exportFormat == TChartFileFormat::Png && !ChartPngAvailable()) {
        PrintBoth("эта сборка без окна не рисует PNG: используйте --export svg",
                  "this build has no window and draws no PNG: use --export svg");
        return kExitUsage;
    }

    const TEllipsoid ellipsoid = EllipsoidFor(request.ellipsoid);
    std::optional<charts::TChartField> field;
    if (request.model.IsDated()) {
        fieldmodels::TDatedModelPreparation prepared =
            fieldmodels::PrepareDatedModel(request.model, fieldmodels::Today());
        if (!prepared.dated) {
            std::cerr << "orvanta-calc isogons: " << prepared.error << "\n";
            return kExitStopped;
        }
        field.emplace(std::move(*prepared.dated), ellipsoid);
    } else {
        field.emplace(ellipsoid);
    }

    charts::TChartRequest chartRequest;
    chartRequest.area = request.area;
    chartRequest.step_deg = request.step_deg;
    chartRequest.interval_deg = request.interval_deg;
    charts::TDeclinationChart chart;
    charts::TChartError failure;
    if (!charts::BuildDeclinationChart(chartRequest, *field, chart, failure)) {
        PrintBoth(failure.russian, failure.english);
        return kExitStopped;
    }
    const std::optional<std::string> bytes = ChartFile(chart, request);
    if (!bytes) {
        PrintBoth("не удаётся нарисовать картинку PNG", "cannot draw the PNG picture");
        return kExitStopped;
    }
    // A failed write keeps the old file, and leaves no new one.
    const files::TFileStatus written = files::WriteFileDurably(*request.outFile, *bytes);
    if (!written.Ok()) {
        PrintBoth(
            "не удаётся записать файл «" + *request.outFile +
                "»: " + std::string(files::RussianReason(written.problem)),
            "cannot write the file '" + *request.outFile + "': " + std::string(files::EnglishReason(written.problem)));
        return kExitStopped;
    }
    std::size_t blackout = 0;
    for (const charts::TZonePolygon& zone : chart.zones) blackout += zone.kind == charts::TZoneKind::Blackout ? 1 : 0;
    std::cout << chart.title << "\n"
              << "Кусков изогон: " << chart.isogons.size() << "; зон у магнитных полюсов: " << blackout
              << " без склонения (H < 2000 нТл), " << chart.zones.size() - blackout
              << " ненадёжного компаса (H < 6000 нТл)\n"
              << "Записано в «" << *request.outFile << "»\n";
    return kExitDone;
}

}  // namespace orvanta::cli::isogons
