// The isogons and zones of a chart against the model: every vertex on its
// isogon, no line where the declination has no meaning or along the jump
// of the declination from +180° to -180° near a magnetic pole, lines and
// zones cut on the 180th meridian and continued across it, the blackout
// zone round the magnetic pole, labels with the yearly change at their
// point.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "chart_cases.h"
#include "charts/isogon_texts.h"
#include "charts/isogon_tracing.h"

namespace orvanta::charts::test {
namespace {

struct TChartCase {
    const char* name;
    std::function<TChartField()> field;
    TChartRequest request;
};

void PrintTo(const TChartCase& c, std::ostream* out) { *out << c.name; }

const std::vector<TChartCase>& ChartCases() {
    static const std::vector<TChartCase> cases = {
        {"Russia, IGRF-14", Igrf14Wgs84, {kRussia, 0.5, 2.0}},
        {"Bering Sea across 180, WMM2025 on Krasovsky", Wmm2025Krasovsky, {kBeringSea, 0.25, 1.0}},
        {"north magnetic pole", Igrf14Wgs84, {kNorthCap, 0.5, 5.0}},
        {"south magnetic pole", Igrf14Wgs84, {{-75.0, 100.0, -50.0, 170.0}, 0.5, 5.0}},
        {"whole globe, the 2005 model", Builtin2005Krasovsky, {{-90.0, -180.0, 90.0, 180.0}, 2.0, 10.0}},
    };
    return cases;
}

class ChartIsogons : public testing::TestWithParam<TChartCase> {};

TEST_P(ChartIsogons, EveryVertexLiesOnItsIsogonWhereTheDeclinationHasAMeaning) {
    const TChartCase& c = GetParam();
    const TChartField field = c.field();
    const TDeclinationChart chart = BuiltChart(c.request, field);
    ASSERT_FALSE(chart.isogons.empty());
    double worst = 0.0;
    std::size_t vertices = 0;
    for (const TIsogonPiece& piece : chart.isogons) {
        ASSERT_GE(piece.points.size(), 2u);
        for (const TLatLonDeg& p : piece.points) {
            worst = std::max(worst, LevelMiss(ModelDeclination(field, p.lat, p.lon), piece.level_deg));
            EXPECT_GE(field.At(p.lat, p.lon).horizontal_nT, fieldmodels::kMeaninglessBelow_nT);
            EXPECT_GE(p.lat, chart.area.south_deg);
            EXPECT_LE(p.lat, chart.area.north_deg);
            EXPECT_GE(p.lon, chart.area.west_deg);
            EXPECT_LE(p.lon, chart.area.east_deg);
        }
        vertices += piece.points.size();
    }
    // The vertices are moved onto the model's isogons; 0.05° is what a chart needs.
    EXPECT_LT(worst, 1e-6);
    std::cout << c.name << ": " << chart.isogons.size() << " pieces, " << vertices << " vertices, worst " << worst
              << "°\n";
}

TEST_P(ChartIsogons, EveryLevelThatCrossesTheAreaIsDrawn) {
    const TChartCase& c = GetParam();
    const TChartField field = c.field();
    const TDeclinationChart chart = BuiltChart(c.request, field);
    // The levels the declination passes along the area's middle parallel,
    // sampled finely, away from the magnetic poles.
    std::set<double> crossed;
    const double lat = (chart.area.south_deg + chart.area.north_deg) / 2.0;
    double previous = field.At(lat, chart.area.west_deg).decl_deg;
    for (double lon = chart.area.west_deg + 0.01; lon <= chart.area.east_deg; lon += 0.01) {
        const TFieldSample s = field.At(lat, lon);
        if (s.horizontal_nT >= fieldmodels::kCautionBelow_nT && std::abs(s.decl_deg - previous) < 90.0)
            for (const double level : IsogonLevels(c.request.interval_deg))
                if ((previous - level) * (s.decl_deg - level) < 0.0) crossed.insert(level);
        previous = s.decl_deg;
    }
    std::set<double> drawn;
    for (const TIsogonPiece& piece : chart.isogons) drawn.insert(piece.level_deg);
    for (const double level : crossed) EXPECT_TRUE(drawn.count(level)) << level;
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartIsogons, testing::ValuesIn(ChartCases()),
                         [](const testing::TestParamInfo<TChartCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

// Whether a point lies inside a polygon (outer ring and holes), even-odd.
bool Inside(const std::vector<std::vector<TLatLonDeg>>& rings, const TLatLonDeg& p) {
    bool inside = false;
    for (const auto& ring : rings)
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            const TLatLonDeg& a = ring[k];
            const TLatLonDeg& b = ring[k + 1];
            if ((a.lat > p.lat) != (b.lat > p.lat) &&
                p.lon < a.lon + (p.lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat))
                inside = !inside;
        }
    return inside;
}

// The point of least horizontal intensity of the area, searched on a fine
// grid: the magnetic pole.
TLatLonDeg WeakestField(const TChartField& field, const TChartArea& area) {
    TLatLonDeg weakest{};
    double least = HUGE_VAL;
    for (double lat = area.south_deg; lat <= area.north_deg; lat += 0.05)
        for (double lon = area.west_deg; lon <= area.east_deg; lon += 0.1)
            if (const double h = field.At(lat, lon).horizontal_nT; h < least) {
                least = h;
                weakest = {lat, lon};
            }
    return weakest;
}

TEST(ChartZones, TheBlackoutZoneRingsTheNorthMagneticPoleInsideTheCautionZone) {
    const TChartField field = Igrf14Wgs84();
    const TDeclinationChart chart = BuiltChart({kNorthCap, 0.5, 5.0}, field);
    const TLatLonDeg pole = WeakestField(field, {80.0, 100.0, 90.0, 180.0});
    EXPECT_NEAR(pole.lat, 86.0, 1.5);
    EXPECT_NEAR(pole.lon, 139.0, 15.0);
    std::vector<const TZonePolygon*> blackout, caution;
    for (const TZonePolygon& zone : chart.zones)
        (zone.kind == TZoneKind::Blackout ? blackout : caution).push_back(&zone);
    ASSERT_EQ(blackout.size(), 1u);
    EXPECT_TRUE(Inside(blackout[0]->rings, pole));
    EXPECT_FALSE(std::any_of(caution.begin(), caution.end(), [&](const TZonePolygon* z) {
        return Inside(z->rings, pole);
    })) << "the caution zone has the blackout zone as a hole";
    // Its boundary is where the horizontal field is 2000 nT, to the grid's accuracy.
    for (const TLatLonDeg& p : blackout[0]->rings[0]) {
        if (p.lat == chart.area.north_deg || std::abs(p.lon) == 180.0) continue;
        EXPECT_NEAR(field.At(p.lat, p.lon).horizontal_nT, fieldmodels::kMeaninglessBelow_nT, 40.0)
            << p.lat << " " << p.lon;
    }
    // The caution zone's boundaries are where the field is 2000 nT (where
    // the blackout zone reaches the area's edge it is no hole) or 6000 nT.
    ASSERT_FALSE(caution.empty());
    for (const TZonePolygon* zone : caution)
        for (const auto& ring : zone->rings)
            for (const TLatLonDeg& p : ring) {
                if (p.lat == chart.area.south_deg || p.lat == chart.area.north_deg || std::abs(p.lon) == 180.0)
                    continue;
                const double h = field.At(p.lat, p.lon).horizontal_nT;
                EXPECT_LT(std::min(std::abs(h - fieldmodels::kMeaninglessBelow_nT),
                                   std::abs(h - fieldmodels::kCautionBelow_nT)),
                          40.0)
                    << p.lat << " " << p.lon;
            }
}

TEST(ChartZones, RingsRunCounterClockwiseRoundTheirHoles) {
    const TDeclinationChart chart = BuiltChart({{-80.0, 90.0, -50.0, 180.0}, 0.5, 5.0}, Igrf14Wgs84());
    bool sawHole = false;
    for (const TZonePolygon& zone : chart.zones) {
        ASSERT_FALSE(zone.rings.empty());
        for (std::size_t r = 0; r < zone.rings.size(); ++r) {
            const auto& ring = zone.rings[r];
            ASSERT_GE(ring.size(), 4u);
            EXPECT_EQ(ring.front().lat, ring.back().lat);
            EXPECT_EQ(ring.front().lon, ring.back().lon);
            double area = 0.0;
            for (std::size_t k = 0; k + 1 < ring.size(); ++k)
                area += ring[k].lon * ring[k + 1].lat - ring[k + 1].lon * ring[k].lat;
            EXPECT_EQ(area > 0.0, r == 0) << ZoneName(zone.kind) << " ring " << r;
            sawHole = sawHole || r > 0;
        }
    }
    EXPECT_TRUE(sawHole) << "round the south magnetic pole the caution zone has the blackout zone as a hole";
}

TEST(ChartIsogons, NoBundleAlongTheJumpOfTheDeclinationNearAPole) {
    // Between the south magnetic pole and the south pole the declination
    // runs through every value, and its numbers jump from +180 to -180 along
    // one line, far from the blackout zone (the field at the south pole is
    // 16800 nT). Contoured as they stand, every level would be drawn along
    // that line. (In the north both poles lie in one blackout zone today.)
    const TChartField field = Igrf14Wgs84();
    const TDeclinationChart chart = BuiltChart({{-90.0, -180.0, -55.0, 180.0}, 0.5, 5.0}, field);
    std::map<double, std::size_t> piecesPerLevel;
    for (const TIsogonPiece& piece : chart.isogons) {
        ++piecesPerLevel[piece.level_deg];
        for (const TLatLonDeg& p : piece.points)
            ASSERT_LT(LevelMiss(ModelDeclination(field, p.lat, p.lon), piece.level_deg), 1e-6)
                << piece.level_deg << " at " << p.lat << " " << p.lon;
    }
    // Every level runs from the magnetic pole's blackout zone to the south
    // pole, so every one is drawn, 180° too.
    EXPECT_EQ(piecesPerLevel.size(), 72u);
    EXPECT_TRUE(piecesPerLevel.count(180.0)) << "the isogon of 180° itself is a line of the chart";
    std::size_t atThePole = 0;
    for (const TIsogonPiece& piece : chart.isogons)
        atThePole += piece.points.front().lat == -90.0 || piece.points.back().lat == -90.0;
    EXPECT_GE(atThePole, 72u) << "each level reaches the south pole";
}

TEST(ChartIsogons, LinesAndZonesAreCutOnThe180thMeridianAndGoOnAcrossIt) {
    const TDeclinationChart chart = BuiltChart({kBeringSea, 0.25, 1.0}, Wmm2025Krasovsky());
    std::map<std::pair<double, double>, int> endsAt180;  // (level, latitude) → west ends − east ends
    for (const TIsogonPiece& piece : chart.isogons) {
        const bool west =
            std::all_of(piece.points.begin(), piece.points.end(), [](const TLatLonDeg& p) { return p.lon <= 180.0; });
        const bool east =
            std::all_of(piece.points.begin(), piece.points.end(), [](const TLatLonDeg& p) { return p.lon >= 180.0; });
        ASSERT_TRUE(west || east) << "a piece lies on one side of the meridian";
        for (const TLatLonDeg* end : {&piece.points.front(), &piece.points.back()})
            if (end->lon == 180.0 && !(west && east)) endsAt180[{piece.level_deg, end->lat}] += west ? 1 : -1;
    }
    ASSERT_FALSE(endsAt180.empty());
    for (const auto& [where, balance] : endsAt180)
        EXPECT_EQ(balance, 0) << "level " << where.first << " at " << where.second
                              << "°: a line ends at 180° on one side only";
    for (const TZonePolygon& zone : chart.zones)
        for (const auto& ring : zone.rings) {
            const auto [lowest, highest] = std::minmax_element(
                ring.begin(), ring.end(), [](const TLatLonDeg& p, const TLatLonDeg& q) { return p.lon < q.lon; });
            EXPECT_TRUE(highest->lon <= 180.0 || lowest->lon >= 180.0);
        }
}

TEST(ChartIsogons, LabelsGiveTheYearlyChangeAtTheirPoint) {
    const TChartField field = Igrf14Wgs84();
    const TDeclinationChart chart = BuiltChart({kRussia, 0.5, 2.0, 1000.0}, field);
    for (const TIsogonPiece& piece : chart.isogons) {
        ASSERT_TRUE(piece.change_minPerYear);
        EXPECT_NEAR(*piece.change_minPerYear, field.At(piece.labelAt.lat, piece.labelAt.lon).change_degPerYear * 60.0,
                    1e-9);
        EXPECT_EQ(piece.label, IsogonLabel(piece.level_deg, 0, piece.change_minPerYear));
        EXPECT_TRUE(std::find_if(piece.points.begin(), piece.points.end(), [&](const TLatLonDeg& p) {
                        return p.lat == piece.labelAt.lat && p.lon == piece.labelAt.lon;
                    }) != piece.points.end());
        EXPECT_LE(piece.length_km, 1000.0 * 1.2);
    }
    const TDeclinationChart old = BuiltChart({kRussia, 1.0, 5.0}, Builtin2005Krasovsky());
    ASSERT_FALSE(old.isogons.empty());
    for (const TIsogonPiece& piece : old.isogons) {
        EXPECT_FALSE(piece.change_minPerYear);
        EXPECT_EQ(piece.label.find("год"), std::string::npos);
    }
    EXPECT_EQ(old.title, "Склонение: коэффициенты 2005 года, изогоны через 5°");
    EXPECT_EQ(chart.title, "Склонение: IGRF-14 на 15.12.2026, изогоны через 2°");
}

TEST(ChartIsogons, TheSameChartOnOneThreadOrMany) {
    const TChartField field = Igrf14Wgs84();
    TChartRequest request{kRussia, 1.0, 2.0};
    request.threads = 1;
    const TDeclinationChart one = BuiltChart(request, field);
    request.threads = 3;
    const TDeclinationChart three = BuiltChart(request, field);
    ASSERT_EQ(one.isogons.size(), three.isogons.size());
    for (std::size_t k = 0; k < one.isogons.size(); ++k) {
        ASSERT_EQ(one.isogons[k].label, three.isogons[k].label);
        ASSERT_EQ(one.isogons[k].points.size(), three.isogons[k].points.size());
        for (std::size_t v = 0; v < one.isogons[k].points.size(); ++v) {
            ASSERT_EQ(one.isogons[k].points[v].lat, three.isogons[k].points[v].lat);
            ASSERT_EQ(one.isogons[k].points[v].lon, three.isogons[k].points[v].lon);
        }
    }
}

TEST(ChartIsogons, RefusesIntervalsAndPiecesOutOfRange) {
    struct TBad {
        TChartRequest request;
        const char* russianStart;
    };
    const std::vector<TBad> cases = {
        {{kRussia, 0.5, 0.05}, "Интервал между изогонами должен быть от 0.1 до 90 градусов"},
        {{kRussia, 0.5, 100.0}, "Интервал между изогонами должен быть от 0.1 до 90 градусов"},
        {{kRussia, 0.5, std::nan("")}, "Интервал между изогонами должен быть от 0.1 до 90 градусов"},
        {{kRussia, 0.5, 2.0, 50.0}, "Длина подписанного куска изогоны должна быть от 100 до 20000 км"},
        {{kRussia, 20.0, 2.0}, "Шаг сетки карты должен быть от 0.01 до 10 градусов"},
        {{{80.0, 20.0, 40.0, 30.0}, 0.5, 2.0}, "Южная граница области карты должна лежать южнее северной"},
    };
    for (const TBad& c : cases) {
        TDeclinationChart chart;
        chart.title = "прежняя карта";
        TChartError error;
        EXPECT_FALSE(BuildDeclinationChart(c.request, Igrf14Wgs84(), chart, error));
        EXPECT_TRUE(error.russian.starts_with(c.russianStart)) << error.russian;
        EXPECT_EQ(chart.title, "прежняя карта") << "a refused chart changes nothing";
    }
}

TEST(ChartLevels, MultiplesOfTheIntervalRoundTheCircle) {
    const std::vector<double> five = IsogonLevels(5.0);
    ASSERT_EQ(five.size(), 72u);
    EXPECT_EQ(five.front(), -175.0);
    EXPECT_EQ(five.back(), 180.0);
    const std::vector<double> tenth = IsogonLevels(0.1);
    ASSERT_EQ(tenth.size(), 3600u);
    EXPECT_EQ(tenth[1802], 0.3);
    const std::vector<double> seven = IsogonLevels(7.0);
    EXPECT_EQ(seven.front(), -175.0);
    EXPECT_EQ(seven.back(), 175.0);
}

}  // namespace
}  // namespace orvanta::charts::test
