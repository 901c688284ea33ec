// The chart's grid: where its nodes lie, what areas and steps it refuses,
// and that the field at every node is the declination task 1 of the
// calculation run prints there (same model, ellipsoid and date), on any
// number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "chart_cases.h"
#include "charts/chart_grid.h"
#include "charts/field_grid.h"
#include "fake_window.h"
#include "tasks/calc_run.h"
#include "tasks/print_format.h"
#include "values/fixed_text.h"

namespace orvanta::charts::test {
namespace {

struct TGridCase {
    const char* name;
    TChartArea area;
    double step_deg;
    std::vector<double> lats;      // every row, south to north
    std::vector<double> someLons;  // the first columns, west to east
    double lastLon;                // the east column, continuous
    std::vector<TChartGrid::TPart> parts;
};

TEST(ChartGrid, NodesOnTheEdgesAndOnThe180thMeridian) {
    const std::vector<TGridCase> cases = {
        {"whole globe", {-90.0, -180.0, 90.0, 180.0}, 10.0, {}, {-180, -170}, 180.0, {{0, 36}}},
        {"step shortened to fill the box",
         {0.0, 0.0, 1.0, 1.0},
         0.3,
         {0, 0.25, 0.5, 0.75, 1},
         {0, 0.25},
         1.0,
         {{0, 4}}},
        {"across 180: a column on the meridian",
         {10.0, 179.7, 10.2, -179.9},
         0.25,
         {10, 10.2},
         {179.7, 179.85, 180.0},
         180.1,
         {{0, 2}, {2, 3}}},
        {"west edge 180 is -180", {0.0, 180.0, 1.0, -170.0}, 5.0, {0, 1}, {-180, -175}, -170.0, {{0, 2}}},
        {"Russia", kRussia, 0.5, {}, {20, 20.5}, 190.0, {{0, 320}, {320, 340}}},
    };
    for (const TGridCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChartError error;
        const std::optional<TChartGrid> grid = MakeChartGrid(c.area, c.step_deg, error);
        ASSERT_TRUE(grid) << error.english;
        if (!c.lats.empty()) {
            EXPECT_EQ(grid->Lats(), c.lats);
        }
        for (std::size_t k = 0; k < c.someLons.size(); ++k) EXPECT_DOUBLE_EQ(grid->Lons()[k], c.someLons[k]);
        EXPECT_DOUBLE_EQ(grid->Lons().back(), c.lastLon);
        ASSERT_EQ(grid->Parts().size(), c.parts.size());
        for (std::size_t k = 0; k < c.parts.size(); ++k) {
            EXPECT_EQ(grid->Parts()[k].firstCol, c.parts[k].firstCol);
            EXPECT_EQ(grid->Parts()[k].lastCol, c.parts[k].lastCol);
        }
        if (c.parts.size() == 2) {
            EXPECT_EQ(grid->Lons()[static_cast<std::size_t>(c.parts[1].firstCol)], 180.0);
        }
        for (std::size_t k = 1; k < grid->Lons().size(); ++k) {
            EXPECT_GT(grid->Lons()[k], grid->Lons()[k - 1]);
            EXPECT_LE(grid->Lons()[k] - grid->Lons()[k - 1], c.step_deg * (1 + 1e-12));
        }
    }
}

TEST(ChartGrid, RefusesAreasAndStepsOutOfRange) {
    struct TBad {
        TChartArea area;
        double step_deg;
        const char* russianStart;
    };
    const double nan = std::nan("");
    const std::vector<TBad> cases = {
        {{60.0, 20.0, 40.0, 30.0}, 0.5, "Южная граница области карты должна лежать южнее северной"},
        {{50.0, 20.0, 50.0, 30.0}, 0.5, "Южная граница области карты должна лежать южнее северной"},
        {{40.0, 20.0, 91.0, 30.0}, 0.5, "Широты границ области карты"},
        {{nan, 20.0, 60.0, 30.0}, 0.5, "Широты границ области карты"},
        {{40.0, 20.0, 60.0, 181.0}, 0.5, "Долготы границ области карты"},
        {{40.0, -INFINITY, 60.0, 30.0}, 0.5, "Долготы границ области карты"},
        {{40.0, 30.0, 60.0, 30.0}, 0.5, "Западная и восточная границы области карты совпадают"},
        {{40.0, 180.0, 60.0, -180.0}, 0.5, "Западная и восточная границы области карты совпадают"},
        {{40.0, 20.0, 60.0, 30.0}, 0.0, "Шаг сетки карты должен быть от 0.01 до 10 градусов"},
        {{40.0, 20.0, 60.0, 30.0}, 11.0, "Шаг сетки карты должен быть от 0.01 до 10 градусов"},
        {{40.0, 20.0, 60.0, 30.0}, nan, "Шаг сетки карты должен быть от 0.01 до 10 градусов"},
        {{-90.0, -180.0, 90.0, 180.0}, 0.05, "Слишком частая сетка для такой области карты"},
    };
    for (const TBad& c : cases) {
        TChartError error;
        EXPECT_FALSE(MakeChartGrid(c.area, c.step_deg, error));
        EXPECT_TRUE(error.russian.starts_with(c.russianStart)) << error.russian;
        EXPECT_TRUE(error.russian.ends_with(" !")) << error.russian;
        EXPECT_FALSE(error.english.empty());
    }
    TChartError error;
    EXPECT_TRUE(MakeChartGrid({-90.0, -180.0, 90.0, 180.0}, 0.1, error)) << "the whole globe at 0.1° is allowed";
}

// The field at every node, each band handed on once.
std::vector<TFieldSample> GridSamples(const TChartGrid& grid, const TChartField& field, int threads) {
    std::vector<TFieldSample> samples(static_cast<std::size_t>(grid.Nodes()));
    std::vector<int> handed(static_cast<std::size_t>(grid.Rows()), 0);
    std::mutex guard;
    ComputeFieldGrid(grid, field, threads, [&](int firstRow, int rowCount, const TFieldSample* band) {
        std::copy(band, band + static_cast<std::size_t>(rowCount) * grid.Cols(),
                  samples.begin() + static_cast<std::ptrdiff_t>(firstRow) * grid.Cols());
        const std::lock_guard<std::mutex> lock(guard);
        for (int row = firstRow; row < firstRow + rowCount; ++row) ++handed[static_cast<std::size_t>(row)];
    });
    EXPECT_EQ(handed, std::vector<int>(handed.size(), 1));
    return samples;
}

// "DD MM.MM" as the operator types a latitude or longitude of whole and
// half degrees and quarters.
std::string TypedDegrees(double magnitude_deg) {
    const double whole = std::floor(magnitude_deg);
    return FixedText(whole, 0) + " " + ZeroPadded(FixedText((magnitude_deg - whole) * 60.0, 2), 5);
}

struct TModelCase {
    const char* name;
    TChartField field;
    fieldmodels::TModelChoice choice;
    int wgsEllipsoid;
};

TEST(ChartGrid, EveryNodeHasTheDeclinationTask1PrintsThere) {
    const std::vector<TModelCase> cases = {
        {"IGRF-14 on WGS 84", Igrf14Wgs84(), {fieldmodels::TModelKind::Igrf14, {}, kChartDate}, 1},
        {"WMM2025 on Krasovsky", Wmm2025Krasovsky(), {fieldmodels::TModelKind::Wmm2025, {}, kChartDate}, 0},
        {"the 2005 model on Krasovsky", Builtin2005Krasovsky(), {}, 0},
    };
    // Across the 180th meridian, up to the pole.
    TChartError error;
    const std::optional<TChartGrid> grid = MakeChartGrid({50.0, 170.0, 90.0, -170.0}, 2.5, error);
    ASSERT_TRUE(grid) << error.english;
    for (const TModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TFieldSample> samples = GridSamples(*grid, c.field, 3);
        for (int row = 0; row < grid->Rows(); ++row) {
            for (int col = 0; col < grid->Cols(); ++col) {
                const double lat = grid->Lats()[static_cast<std::size_t>(row)];
                const double lon = grid->Lons()[static_cast<std::size_t>(col)];
                const double typedLon = lon > 180.0 ? lon - 360.0 : lon;
                orvanta::test::TFakeWindow window;
                window.task = 1;
                window.wgsEllipsoid = c.wgsEllipsoid;
                window.modelChoice = c.choice;
                window.SetPoint1(TypedDegrees(lat), TypedDegrees(std::abs(typedLon)));
                window.choices[TChoiceId::WELst] = typedLon < 0.0 ? 0 : 1;
                ASSERT_EQ(CalcButClick(window), TRunOutcome::Completed);
                const TFieldSample& node = samples[static_cast<std::size_t>(row * grid->Cols() + col)];
                const auto decl = std::find_if(window.results.begin(), window.results.end(),
                                               [](const TResultField& f) { return f.name == "decl1_deg"; });
                ASSERT_NE(decl, window.results.end());
                EXPECT_EQ(decl->number, node.decl_deg) << lat << " " << lon;
                const std::string log = window.LogText();
                if (c.field.HasYearlyChange() && node.horizontal_nT < fieldmodels::kMeaninglessBelow_nT) {
                    EXPECT_NE(log.find("скл не определено"), std::string::npos) << log;
                    continue;
                }
                std::string printed = "скл " + StrPrintf("%.1lf", node.decl_deg);
                if (c.field.HasYearlyChange()) printed += "  изм/год " + StrPrintf("%+.2lf", node.change_degPerYear);
                EXPECT_NE(log.find(printed), std::string::npos) << printed << "\n" << log;
            }
        }
    }
}

TEST(ChartGrid, TheSameOnAnyNumberOfThreads) {
    TChartError error;
    const std::optional<TChartGrid> grid = MakeChartGrid(kRussia, 2.0, error);
    ASSERT_TRUE(grid);
    const TChartField field = Igrf14Wgs84();
    const std::vector<TFieldSample> one = GridSamples(*grid, field, 1);
    for (const int threads : {2, 5, 0}) {
        const std::vector<TFieldSample> many = GridSamples(*grid, field, threads);
        for (std::size_t k = 0; k < one.size(); ++k) {
            ASSERT_EQ(many[k].decl_deg, one[k].decl_deg);
            ASSERT_EQ(many[k].change_degPerYear, one[k].change_degPerYear);
            ASSERT_EQ(many[k].horizontal_nT, one[k].horizontal_nT);
        }
    }
}

}  // namespace
}  // namespace orvanta::charts::test
