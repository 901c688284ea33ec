#include "charts/declination_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/chart_grid.h"
#include "charts/field_grid.h"
#include "charts/isogon_texts.h"
#include "charts/isogon_tracing.h"
#include "exports/map_figure.h"
#include "values/fixed_text.h"

namespace orvanta::charts {

namespace {

constexpr double kMinIntervalDeg = 0.1;
constexpr double kMaxIntervalDeg = 90.0;
constexpr double kMinPieceKm = 100.0;
constexpr double kMaxPieceKm = 20000.0;
// The sphere the pieces are measured on, km.
constexpr double kEarthRadius_km = 6371.0;
constexpr double kMinutesPerDegree = 60.0;

bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

// Great-circle distance on the sphere of kEarthRadius_km, km.
double ArcKm(const TLatLonDeg& p, const TLatLonDeg& q) {
    constexpr double kRadPerDeg = std::numbers::pi / 180.0;
    const double dLat = (q.lat - p.lat) * kRadPerDeg;
    const double dLon = (q.lon - p.lon) * kRadPerDeg;
    const double h = std::pow(std::sin(dLat / 2.0), 2) +
                     std::cos(p.lat * kRadPerDeg) * std::cos(q.lat * kRadPerDeg) * std::pow(std::sin(dLon / 2.0), 2);
    return 2.0 * kEarthRadius_km * std::asin(std::min(1.0, std::sqrt(h)));
}

// The vertex among first .. last whose distance along the line is nearest `target`.
std::size_t NearestAlong(const std::vector<double>& along, std::size_t first, std::size_t last, double target) {
    std::size_t nearest = first;
    for (std::size_t k = first + 1; k <= last; ++k)
        if (std::abs(along[k] - target) < std::abs(along[nearest] - target)) nearest = k;
    return nearest;
}

// The line cut at vertices into pieces of about equal length, none longer
// than maxLength_km unless its vertices lie farther apart, each labelled
// at its vertex nearest the middle.
void AppendPieces(const TIsogonLine& line, double maxLength_km, int decimals, bool withChange,
                  std::vector<TIsogonPiece>& pieces) {
    const std::vector<TIsogonVertex>& v = line.vertices;
    std::vector<double> along(v.size(), 0.0);
    for (std::size_t k = 1; k < v.size(); ++k) along[k] = along[k - 1] + ArcKm(v[k - 1].at, v[k].at);
    const double total = along.back();
    const auto count = static_cast<std::size_t>(std::max(1.0, std::ceil(total / maxLength_km)));
    std::vector<std::size_t> cuts = {0};
    for (std::size_t j = 1; j < count && cuts.back() + 2 < v.size(); ++j)
        cuts.push_back(NearestAlong(along, cuts.back() + 1, v.size() - 2, total * j / count));
    cuts.push_back(v.size() - 1);
    for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
        const std::size_t first = cuts[j];
        const std::size_t last = cuts[j + 1];
        TIsogonPiece piece;
        piece.level_deg = line.level_deg;
        for (std::size_t k = first; k <= last; ++k) piece.points.push_back(v[k].at);
        const std::size_t middle = NearestAlong(along, first, last, (along[first] + along[last]) / 2.0);
        piece.labelAt = v[middle].at;
        piece.labelToward = v[middle < last ? middle + 1 : middle - 1].at;
        piece.length_km = along[last] - along[first];
        if (withChange) piece.change_minPerYear = v[middle].field.change_degPerYear * kMinutesPerDegree;
        piece.label = IsogonLabel(line.level_deg, decimals, piece.change_minPerYear);
        pieces.push_back(std::move(piece));
    }
}

std::string ChartTitle(const TChartField& field, double interval_deg, int decimals) {
    const std::string model = field.HasYearlyChange() ? field.ModelName() + " на " + field.DateText()
                                                      : "коэффициенты " + field.ModelName() + " года";
    return "Склонение: " + model + ", изогоны через " + FixedText(interval_deg, decimals) + "°";
}

}  // namespace

std::string MapEllipsoidName(const TDeclinationChart& chart) {
    return DatumOfEllipsoid(chart.a_m) == TDatum::Sk42 ? "Krasovsky 1940" : "WGS 84";
}

bool BuildDeclinationChart(const TChartRequest& request, const TChartField& field, TDeclinationChart& chart,
                           TChartError& error) {
    if (!Within(request.interval_deg, kMinIntervalDeg, kMaxIntervalDeg)) {
        error = {"Интервал между изогонами должен быть от 0.1 до 90 градусов !",
                 "the interval between isogons must lie between 0.1 and 90 degrees"};
        return false;
    }
    if (!Within(request.pieceLength_km, kMinPieceKm, kMaxPieceKm)) {
        error = {"Длина подписанного куска изогоны должна быть от 100 до 20000 км !",
                 "the length of a labelled piece of an isogon must lie between 100 and 20000 km"};
        return false;
    }
    const std::optional<TChartGrid> grid = MakeChartGrid(request.area, request.step_deg, error);
    if (!grid) return false;

    const auto nodes = static_cast<std::size_t>(grid->Nodes());
    const auto cols = static_cast<std::size_t>(grid->Cols());
    std::vector<double> decl_deg(nodes);
    std::vector<double> horizontal_nT(nodes);
    ComputeFieldGrid(*grid, field, request.threads, [&](int firstRow, int rowCount, const TFieldSample* samples) {
        const std::size_t first = static_cast<std::size_t>(firstRow) * cols;
        for (std::size_t k = 0; k < static_cast<std::size_t>(rowCount) * cols; ++k) {
            decl_deg[first + k] = samples[k].decl_deg;
            horizontal_nT[first + k] = samples[k].horizontal_nT;
        }
    });

    TDeclinationChart built;
    if (!TraceZones(*grid, horizontal_nT, built.zones, error)) return false;
    horizontal_nT = {};
    std::vector<TIsogonLine> lines;
    if (!TraceIsogons(*grid, std::move(decl_deg), IsogonLevels(request.interval_deg), field, request.threads, lines,
                      error))
        return false;

    built.area = grid->Area();
    built.step_deg = request.step_deg;
    built.interval_deg = request.interval_deg;
    built.levelDecimals = LevelDecimals(request.interval_deg);
    built.modelName = field.ModelName();
    built.dateText = field.DateText();
    built.isoDate = field.IsoDateText();
    built.ellipsoidName = field.Ellipsoid().name;
    built.a_m = field.Ellipsoid().a_m;
    built.b_m = field.Ellipsoid().b_m;
    built.hasYearlyChange = field.HasYearlyChange();
    built.title = ChartTitle(field, request.interval_deg, built.levelDecimals);
    for (const TIsogonLine& line : lines)
        AppendPieces(line, request.pieceLength_km, built.levelDecimals, built.hasYearlyChange, built.isogons);
    chart = std::move(built);
    return true;
}

}  // namespace orvanta::charts
