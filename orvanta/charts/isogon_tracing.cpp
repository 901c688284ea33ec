#include "charts/isogon_tracing.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "charts/chart_threads.h"
#include "charts/gdal_contours.h"
#include "charts/isogon_texts.h"

namespace orvanta::charts {

namespace {

constexpr double kHalfTurnDeg = 180.0;
constexpr double kTurnDeg = 360.0;
constexpr double kQuarterTurnDeg = 90.0;
// Node coordinates this close to a whole number lie on that row or column
// (GDAL nudges a contour off a node whose value equals the level).
constexpr double kOnNodeLine = 1e-6;
// A refined vertex is on its isogon when the model's declination there is
// this close to the level, degrees.
constexpr double kSettled_deg = 1e-9;
// A vertex the refinement cannot bring this close is no isogon's (its edge
// runs across the declination's jump near a pole), degrees.
constexpr double kOnIsogon_deg = 1e-6;
constexpr int kMaxRefinementSteps = 60;

// `deg` within -180 .. 180.
double Wrapped(double deg) {
    const double turns = std::floor((deg + kHalfTurnDeg) / kTurnDeg);
    return deg - turns * kTurnDeg;
}

// The two ways the declinations are written for the contour generator.
enum class TNumbers {
    AsGiven,   // -180 .. 180: jumps on the 180° isogon
    FromZero,  // 0 .. 360: jumps on the 0° isogon
};

double InNumbers(double decl_deg, TNumbers numbers) {
    return numbers == TNumbers::FromZero && decl_deg < 0.0 ? decl_deg + kTurnDeg : decl_deg;
}

// Whether a level is traced on these numbers: those within 90° of 0 on the
// numbers as given, the rest on the numbers from 0, so that a level is
// always at least 90° from the jump of the numbers it is traced on.
bool TracedOn(double level_deg, TNumbers numbers) {
    return (std::abs(level_deg) <= kQuarterTurnDeg) == (numbers == TNumbers::AsGiven);
}

// A vertex of a traced line on the edge between two neighbouring nodes
// (row0, col0) and (row1, col1) of the whole grid, at the fraction t from the
// first; f0 and f1 are the declinations there less the level.
struct TEdgeVertex {
    int row0, col0, row1, col1;
    double t;
    double f0, f1;
};

struct TTracedRun {
    double level_deg;
    std::vector<TEdgeVertex> vertices;
};

// The edge a traced vertex lies on, or nothing for a vertex GDAL carried
// beyond the outer nodes or one on an edge across the jump of the numbers.
std::optional<TEdgeVertex> OnEdge(const TNodePoint& p, const TGridView& view, double tracedLevel) {
    if (p.u < -kOnNodeLine || p.v < -kOnNodeLine || p.u > view.cols - 1 + kOnNodeLine ||
        p.v > view.rows - 1 + kOnNodeLine)
        return std::nullopt;
    TEdgeVertex e{};
    if (std::abs(p.v - std::round(p.v)) < kOnNodeLine) {
        e.row0 = e.row1 = static_cast<int>(std::round(p.v));
        e.col0 = std::clamp(static_cast<int>(std::floor(p.u)), 0, view.cols - 2);
        e.col1 = e.col0 + 1;
        e.t = std::clamp(p.u - e.col0, 0.0, 1.0);
    } else if (std::abs(p.u - std::round(p.u)) < kOnNodeLine) {
        e.col0 = e.col1 = static_cast<int>(std::round(p.u));
        e.row0 = std::clamp(static_cast<int>(std::floor(p.v)), 0, view.rows - 2);
        e.row1 = e.row0 + 1;
        e.t = std::clamp(p.v - e.row0, 0.0, 1.0);
    } else {
        return std::nullopt;
    }
    e.col0 += view.firstCol;
    e.col1 += view.firstCol;
    const double a = view.values[static_cast<std::size_t>(e.row0) * view.stride + e.col0];
    const double b = view.values[static_cast<std::size_t>(e.row1) * view.stride + e.col1];
    if (std::abs(a - b) > kHalfTurnDeg) return std::nullopt;
    e.f0 = Wrapped(a - tracedLevel);
    e.f1 = Wrapped(b - tracedLevel);
    return e;
}

// The traced line as runs of vertices on proper edges.
void AppendRuns(const TTracedLine& line, const TGridView& view, double level_deg, std::vector<TTracedRun>& runs) {
    TTracedRun run{level_deg, {}};
    const auto close = [&] {
        if (run.vertices.size() >= 2) runs.push_back(run);
        run.vertices.clear();
    };
    for (const TNodePoint& p : line.points) {
        const std::optional<TEdgeVertex> e = OnEdge(p, view, line.level);
        if (!e) {
            close();
            continue;
        }
        run.vertices.push_back(*e);
    }
    close();
}

// The vertex moved along its edge to where the model's declination is the
// level; nothing when it cannot be.
std::optional<TIsogonVertex> Refined(const TEdgeVertex& e, double level_deg, const TChartGrid& grid,
                                     const TChartField& field) {
    const double lat0 = grid.Lats()[e.row0];
    const double lat1 = grid.Lats()[e.row1];
    const double lon0 = grid.Lons()[e.col0];
    const double lon1 = grid.Lons()[e.col1];
    const auto pointAt = [&](double t) -> TLatLonDeg {
        if (t <= 0.0) return {lat0, lon0};
        if (t >= 1.0) return {lat1, lon1};
        return {e.row0 == e.row1 ? lat0 : lat0 + t * (lat1 - lat0), e.col0 == e.col1 ? lon0 : lon0 + t * (lon1 - lon0)};
    };
    TIsogonVertex best;
    double bestMiss = HUGE_VAL;
    const auto miss = [&](double t) {
        const TLatLonDeg at = pointAt(t);
        const TFieldSample sample = field.At(at.lat, at.lon);
        const double f = Wrapped(sample.decl_deg - level_deg);
        if (std::abs(f) < bestMiss) {
            bestMiss = std::abs(f);
            best = {at, sample};
        }
        return f;
    };
    if (e.f0 == 0.0 || e.f1 == 0.0 || (e.f0 < 0.0) == (e.f1 < 0.0)) {
        // A node on the level, or nudged off one: the nearer node.
        miss(std::abs(e.f0) <= std::abs(e.f1) ? 0.0 : 1.0);
    } else {
        // Secant steps from GDAL's linear estimate, kept inside the bracket
        // [a, b] of the level (a step that would leave it is a step of
        // regula falsi on the bracket instead).
        double a = 0.0, fa = e.f0, b = 1.0, fb = e.f1;
        double t = e.t;
        double ft = miss(t);
        double slope = e.f1 - e.f0;
        for (int step = 0; step < kMaxRefinementSteps && std::abs(ft) > kSettled_deg && b - a > 1e-15; ++step) {
            if ((ft < 0.0) == (fa < 0.0)) {
                a = t;
                fa = ft;
            } else {
                b = t;
                fb = ft;
            }
            double next = t - ft / slope;
            if (!(next > a && next < b)) next = (a * fb - b * fa) / (fb - fa);
            const double fNext = miss(next);
            if (next != t) slope = (fNext - ft) / (next - t);
            t = next;
            ft = fNext;
            if (!std::isfinite(slope) || slope == 0.0) slope = fb - fa;
        }
    }
    if (bestMiss > kOnIsogon_deg) return std::nullopt;
    return best;
}

// The run's vertices refined, as lines broken where a vertex is no
// isogon's or lies where the declination has no meaning.
std::vector<TIsogonLine> RefinedLines(const TTracedRun& run, const TChartGrid& grid, const TChartField& field) {
    std::vector<TIsogonLine> lines;
    TIsogonLine line{run.level_deg, {}};
    const auto close = [&] {
        if (line.vertices.size() >= 2) lines.push_back(line);
        line.vertices.clear();
    };
    for (const TEdgeVertex& e : run.vertices) {
        const std::optional<TIsogonVertex> v = Refined(e, run.level_deg, grid, field);
        if (!v || v->field.horizontal_nT < fieldmodels::kMeaninglessBelow_nT) {
            close();
            continue;
        }
        if (!line.vertices.empty() && line.vertices.back().at.lat == v->at.lat &&
            line.vertices.back().at.lon == v->at.lon)
            continue;
        line.vertices.push_back(*v);
    }
    close();
    return lines;
}

}  // namespace

std::vector<double> IsogonLevels(double interval_deg) {
    std::vector<double> levels;
    // Levels written with the decimals of their labels, so that 0.3 is the
    // double nearest 0.3 rather than 3 × 0.1.
    const double scale = std::pow(10.0, LevelDecimals(interval_deg));
    const long long first = static_cast<long long>(std::floor(-kHalfTurnDeg / interval_deg)) + 1;
    for (long long k = first;; ++k) {
        const double level = std::round(static_cast<double>(k) * interval_deg * scale) / scale;
        if (level > kHalfTurnDeg + 1e-9 * interval_deg) break;
        if (level > -kHalfTurnDeg + 1e-9 * interval_deg) levels.push_back(level);
    }
    return levels;
}

bool TraceIsogons(const TChartGrid& grid, std::vector<double> decl_deg, const std::vector<double>& levels,
                  const TChartField& field, int threads, std::vector<TIsogonLine>& lines, TChartError& error) {
    std::vector<TTracedRun> runs;
    for (const TNumbers numbers : {TNumbers::AsGiven, TNumbers::FromZero}) {
        // The levels as these numbers write them, ascending as GDAL wants
        // fixed levels, each with the level it stands for.
        std::vector<std::pair<double, double>> tracedAndOriginal;
        for (const double level : levels)
            if (TracedOn(level, numbers)) tracedAndOriginal.emplace_back(InNumbers(level, numbers), level);
        if (tracedAndOriginal.empty()) continue;
        std::sort(tracedAndOriginal.begin(), tracedAndOriginal.end());
        std::vector<double> traced;
        std::vector<double> originals;
        for (const auto& [inNumbers, level] : tracedAndOriginal) {
            traced.push_back(inNumbers);
            originals.push_back(level);
        }
        if (numbers == TNumbers::FromZero)
            for (double& decl : decl_deg) decl = InNumbers(decl, numbers);
        for (const TChartGrid::TPart& part : grid.Parts()) {
            const TGridView view{decl_deg.data(), grid.Rows(), grid.Cols(), part.firstCol,
                                 part.lastCol - part.firstCol + 1};
            std::vector<TTracedLine> tracedLines;
            std::string gdalError;
            if (!TraceContourLines(view, traced, tracedLines, gdalError)) {
                error = {"Не удалось построить изогоны: " + gdalError, "could not trace the isogons: " + gdalError};
                return false;
            }
            for (const TTracedLine& line : tracedLines) {
                const auto found = std::min_element(traced.begin(), traced.end(), [&](double x, double y) {
                    return std::abs(x - line.level) < std::abs(y - line.level);
                });
                AppendRuns(line, view, originals[static_cast<std::size_t>(found - traced.begin())], runs);
            }
        }
    }

    std::vector<std::vector<TIsogonLine>> refined(runs.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k = next++; k < runs.size(); k = next++) refined[k] = RefinedLines(runs[k], grid, field);
    };
    RunOnThreads(std::min<int>(ChartThreads(threads), std::max<int>(1, static_cast<int>(runs.size()))), work);

    lines.clear();
    for (std::vector<TIsogonLine>& some : refined)
        for (TIsogonLine& line : some) lines.push_back(std::move(line));
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TIsogonLine& x, const TIsogonLine& y) { return x.level_deg < y.level_deg; });
    return true;
}

}  // namespace orvanta::charts
