// The navlog table: the heads a paper navlog has, a row per leg with the
// plan's values as the table prints them, totals, the blank columns of the
// crew, and the text for a terminal with its columns lined up by characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "routes/navlog.h"
#include "values/fixed_text.h"
#include "values/text_utf8.h"

namespace orvanta::routes {
namespace {

TWaypoint Point(const char* name, double lat, double lon) {
    return TWaypoint{name, lat * 3600.0, lon * 3600.0, {}, {}};
}

const TRoute kRoute{"Учебный",
                    {Point("Внуково", 55.59, 37.26), Point("", 56.0, 38.5), Point("Ярославль", 57.56, 40.16)}};

std::size_t Column(const TNavlog& navlog, const std::string& head) {
    for (std::size_t c = 0; c < navlog.columns.size(); ++c)
        if (navlog.columns[c].head == head) return c;
    ADD_FAILURE() << "no column " << head;
    return 0;
}

std::vector<std::string> Heads(const TNavlog& navlog) {
    std::vector<std::string> heads;
    for (const TNavlogColumn& c : navlog.columns) heads.push_back(c.head);
    return heads;
}

TEST(NavlogTest, WithoutFlightDataTheCoursesAndDistances) {
    TPlanSettings settings;
    const TRoutePlan plan = PlanRoute(kRoute, settings).Value();
    const TNavlog navlog = MakeNavlog(kRoute, plan, settings, TNavlogOptions{});
    EXPECT_EQ(Heads(navlog), (std::vector<std::string>{"№", "Участок", "Линия", "ЗИПУ нач.", "ЗИПУ кон.", "ΔМ", "ЗМПУ",
                                                       "S, км", "Sсум, км", "T факт.", "Q факт."}));
    ASSERT_EQ(navlog.rows.size(), 2u);
    for (const auto& row : navlog.rows) ASSERT_EQ(row.size(), navlog.columns.size());
    ASSERT_EQ(navlog.totals.size(), navlog.columns.size());
    // An unnamed waypoint is called by its number.
    EXPECT_EQ(navlog.rows[0][1], "Внуково – т.2");
    EXPECT_EQ(navlog.rows[1][1], "т.2 – Ярославль");
    EXPECT_EQ(navlog.rows[0][2], "ОРТ");
    const TLegPlan& leg = plan.legs[0];
    EXPECT_EQ(navlog.rows[0][Column(navlog, "ЗМПУ")], FixedText(*leg.courseMagDeg, 1));
    EXPECT_EQ(navlog.rows[0][Column(navlog, "ΔМ")], "+" + FixedText(*leg.declination.deg, 1));
    EXPECT_EQ(navlog.rows[0][Column(navlog, "S, км")], FixedText(leg.geometry.length_m / 1000.0, 1));
    EXPECT_EQ(navlog.totals[Column(navlog, "S, км")], FixedText(plan.totalDistance_m / 1000.0, 1));
    EXPECT_EQ(navlog.totals[1], "Итого");
    // The crew's columns stay empty.
    for (const auto& row : navlog.rows) {
        EXPECT_TRUE(row[Column(navlog, "T факт.")].empty());
        EXPECT_TRUE(row[Column(navlog, "Q факт.")].empty());
    }
    EXPECT_TRUE(navlog.columns[Column(navlog, "T факт.")].actual);
    EXPECT_NE(std::find(navlog.notes.begin(), navlog.notes.end(),
                        "Магнитное склонение ΔМ: встроенная модель 2005 г., в начале участка"),
              navlog.notes.end());
}

TEST(NavlogTest, WithAWindAndFuelInNauticalMilesAndKnots) {
    TPlanSettings settings;
    settings.declinationAt = TDeclinationAt::Middle;
    settings.legCourse = TLegCourse::Rhumb;
    settings.flight = TFlightData{120.0, navigation::TSpeedUnit::Knots, TWind{310.0, 25.0}, 40.0};
    const TRoutePlan plan = PlanRoute(kRoute, settings).Value();
    TNavlogOptions options;
    options.distanceUnit = navigation::TLengthUnit::NauticalMiles;
    options.fuelUnit = "л";
    options.ellipsoidText = "WGS 84";
    const TNavlog navlog = MakeNavlog(kRoute, plan, settings, options);
    EXPECT_EQ(Heads(navlog), (std::vector<std::string>{"№", "Участок", "Линия", "ЗИПУ нач.", "ЗИПУ кон.", "ΔМ", "ЗМПУ",
                                                       "S, нм", "Sсум, нм", "Ветер", "УС", "МК", "W, уз", "t", "tсум",
                                                       "Q, л", "Qсум, л", "T факт.", "Q факт."}));
    ASSERT_EQ(navlog.totals.size(), navlog.columns.size());
    const TLegFlight& f = *plan.legs[1].flight;
    const std::vector<std::string>& row = navlog.rows[1];
    EXPECT_EQ(row[2], "ЛОКС");
    EXPECT_EQ(row[Column(navlog, "Ветер")], "310/25");
    EXPECT_EQ(row[Column(navlog, "МК")], FixedText(*f.headingMagDeg, 1));
    EXPECT_EQ(row[Column(navlog, "W, уз")], FixedText(f.groundSpeed, 0));
    EXPECT_EQ(row[Column(navlog, "S, нм")], FixedText(plan.legs[1].geometry.length_m / 1852.0, 1));
    EXPECT_EQ(row[Column(navlog, "Q, л")], FixedText(*f.fuel, 1));
    // Hours and minutes, rounded to the minute.
    const long long minutes = std::llround(*plan.totalTime_min);
    EXPECT_EQ(navlog.totals[Column(navlog, "t")],
              std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60));
    EXPECT_EQ(navlog.totals[Column(navlog, "Q, л")], FixedText(*plan.totalFuel, 1));
    EXPECT_NE(std::find(navlog.notes.begin(), navlog.notes.end(), "Эллипсоид: WGS 84"), navlog.notes.end());
    EXPECT_NE(std::find(navlog.notes.begin(), navlog.notes.end(),
                        "Магнитное склонение ΔМ: встроенная модель 2005 г., в середине участка"),
              navlog.notes.end());
    EXPECT_TRUE(navlog.remarks.empty());
}

TEST(NavlogTest, ALegWithoutATriangleShowsDashesAndSaysWhy) {
    TRoute route = kRoute;
    route.points[2].legWind = TWind{90.0, 400.0};
    TPlanSettings settings;
    settings.flight = TFlightData{200.0, navigation::TSpeedUnit::KilometresPerHour, std::nullopt, 100.0};
    const TRoutePlan plan = PlanRoute(route, settings).Value();
    const TNavlog navlog = MakeNavlog(route, plan, settings, TNavlogOptions{});
    EXPECT_EQ(navlog.rows[1][Column(navlog, "МК")], "—");
    EXPECT_EQ(navlog.rows[1][Column(navlog, "tсум")], "—");
    EXPECT_EQ(navlog.totals[Column(navlog, "t")], "—");
    ASSERT_EQ(navlog.remarks.size(), 1u);
    EXPECT_EQ(navlog.remarks[0].rfind("Участок 2: ", 0), 0u) << navlog.remarks[0];
}

TEST(NavlogTest, TheTextLinesUpItsColumnsByCharacters) {
    TPlanSettings settings;
    settings.flight = TFlightData{180.0, navigation::TSpeedUnit::KilometresPerHour, TWind{45.0, 30.0}, 60.0};
    const TRoutePlan plan = PlanRoute(kRoute, settings).Value();
    const std::string text = NavlogText(MakeNavlog(kRoute, plan, settings, TNavlogOptions{}));
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "Навигационный расчёт полёта");
    std::vector<std::string> table;
    while (std::getline(lines, line))
        if (line.rfind("№", 0) == 0) break;
    table.push_back(line);
    while (std::getline(lines, line)) table.push_back(line);
    ASSERT_GE(table.size(), 5u);
    // Heads, rule, two legs, rule, totals: the rules as wide as the heads'
    // line, every leg ending where the heads end or before.
    EXPECT_EQ(CharCount(table[1]), CharCount(table[4]));
    EXPECT_EQ(table[1].find_first_not_of('-'), std::string::npos);
    const std::size_t qStart = CharCount(table[0]) - CharCount("Q факт.");
    for (const std::size_t k : {2u, 3u, 5u}) EXPECT_LE(CharCount(table[k]), qStart) << table[k];
    // Right-aligned numbers: the column "S, км" ends at the same character in every line.
    const auto endOf = [](const std::string& row, const std::string& cell) {
        return CharCount(row.substr(0, row.find(cell) + cell.size()));
    };
    EXPECT_EQ(endOf(table[0], "S, км"), endOf(table[5], FixedText(plan.totalDistance_m / 1000.0, 1)));
}

}  // namespace
}  // namespace orvanta::routes
