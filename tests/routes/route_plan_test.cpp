// The plan of a route: four-leg routes across the 180th meridian and across
// the equator against GeographicLib, running totals that are the sums of
// the legs, the declination at the leg's start or middle equal to what
// task 1 prints there (same model, ellipsoid and date), the magnetic course
// it gives, and the velocity triangle of every leg with its time and fuel.
#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <GeographicLib/Rhumb.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "fake_window.h"
#include "fieldmodels/dated_model.h"
#include "meridox/meridox.h"
#include "navigation/nav_angles.h"
#include "routes/route_plan.h"
#include "tasks/calc_run.h"
#include "values/fixed_text.h"
#include "values/geo_point.h"

namespace orvanta::routes {
namespace {

constexpr double kWgsA = 6378137.0;
constexpr double kWgsB = 6356752.314245;
constexpr double kKrasA = 6378245.0;
constexpr double kKrasB = 6356863.0;

TWaypoint Point(const char* name, double lat, double lon) {
    return TWaypoint{name, lat * 3600.0, lon * 3600.0, {}, {}};
}

// Anadyr to Nome over the 180th meridian.
TRoute AcrossTheDateLine() {
    return {"Чукотка",
            {Point("Анадырь", 64.73, 177.5), Point("ППМ1", 65.5, 179.9), Point("ППМ2", 66.0, -179.5),
             Point("Провидения", 64.42, -173.23), Point("Ном", 64.51, -165.4)}};
}

// Bali to Kota Kinabalu over the equator.
TRoute AcrossTheEquator() {
    return {"Экватор",
            {Point("Денпасар", -8.75, 115.17), Point("ППМ1", -2.0, 117.0), Point("ППМ2", 1.5, 118.5),
             Point("ППМ3", 4.9, 114.9), Point("Кота-Кинабалу", 5.94, 116.05)}};
}

double CourseApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TRoutePlan Planned(const TRoute& route, const TPlanSettings& settings) {
    const auto plan = PlanRoute(route, settings);
    EXPECT_TRUE(plan.Ok()) << (plan.Ok() ? "" : plan.Failure().english);
    return plan.Ok() ? plan.Value() : TRoutePlan{};
}

TEST(RoutePlanTest, FourLegRoutesAgreeWithGeographicLibAndTotalTheirLegs) {
    const GeographicLib::Geodesic geod(kWgsA, (kWgsA - kWgsB) / kWgsA);
    const GeographicLib::Rhumb rhumb(kWgsA, (kWgsA - kWgsB) / kWgsA, true);
    for (const TRoute& route : {AcrossTheDateLine(), AcrossTheEquator()}) {
        for (const TLegCourse kind : {TLegCourse::GreatCircle, TLegCourse::Rhumb}) {
            SCOPED_TRACE(route.name + (kind == TLegCourse::Rhumb ? ", rhumb" : ", great circle"));
            TPlanSettings settings;
            settings.legCourse = kind;
            const TRoutePlan plan = Planned(route, settings);
            ASSERT_EQ(plan.legs.size(), 4u);
            double sum_m = 0.0;
            for (const TLegPlan& leg : plan.legs) {
                const TWaypoint& p = route.points[leg.from];
                const TWaypoint& q = route.points[leg.to];
                double s12 = 0.0, azi1 = 0.0, azi2 = 0.0;
                if (kind == TLegCourse::GreatCircle) {
                    geod.Inverse(p.latArcsec / 3600, p.lonArcsec / 3600, q.latArcsec / 3600, q.lonArcsec / 3600, s12,
                                 azi1, azi2);
                    EXPECT_NEAR(leg.geometry.length_m, s12, 0.002);
                    EXPECT_LE(CourseApart(leg.geometry.courseFinalDeg, azi2), 1e-5);
                } else {
                    rhumb.Inverse(p.latArcsec / 3600, p.lonArcsec / 3600, q.latArcsec / 3600, q.lonArcsec / 3600, s12,
                                  azi1);
                    EXPECT_NEAR(leg.geometry.length_m, s12, 1e-6);
                }
                EXPECT_LE(CourseApart(leg.geometry.courseInitialDeg, azi1), 1e-5);
                EXPECT_EQ(leg.course, kind);
                // The running total is the sum of the legs so far, to the last bit.
                sum_m += leg.geometry.length_m;
                EXPECT_EQ(leg.totalDistance_m, sum_m);
            }
            EXPECT_EQ(plan.totalDistance_m, sum_m);
            EXPECT_FALSE(plan.totalTime_min);
            EXPECT_FALSE(plan.legs[0].flight);
        }
    }
}

TEST(RoutePlanTest, ALegMayChooseItsOwnLine) {
    TRoute route = AcrossTheDateLine();
    route.points[2].legCourse = TLegCourse::Rhumb;
    const TRoutePlan plan = Planned(route, TPlanSettings{});
    EXPECT_EQ(plan.legs[0].course, TLegCourse::GreatCircle);
    EXPECT_EQ(plan.legs[1].course, TLegCourse::Rhumb);
    EXPECT_EQ(plan.legs[1].geometry.courseInitialDeg, plan.legs[1].geometry.courseFinalDeg);
    EXPECT_EQ(plan.legs[2].course, TLegCourse::GreatCircle);
}

// The declination task 1 prints for a point, as the text after "скл ".
std::string Task1Declination(double latArcsec, double lonArcsec, const fieldmodels::TModelChoice& choice,
                             int wgsEllipsoid) {
    test::TFakeWindow window;
    window.task = 1;
    window.wgsEllipsoid = wgsEllipsoid;
    window.modelChoice = choice;
    TCoordFormat format;
    format.Format = 2;
    format.Decimals = 2;
    window.SetPoint1(CPntLat(latArcsec).FormatText(format, false), CPntLon(lonArcsec).FormatText(format, false));
    window.choices[TChoiceId::NSLst] = latArcsec < 0.0 ? 1 : 0;
    window.choices[TChoiceId::WELst] = lonArcsec < 0.0 ? 0 : 1;
    if (CalcButClick(window) != TRunOutcome::Completed) return "stopped";
    const std::string log = window.LogText();
    const std::size_t at = log.find("скл ");
    if (at == std::string::npos) return "no declination";
    const std::size_t start = at + std::string("скл ").size();
    return log.substr(start, log.find_first_of(" \r", start) - start);
}

TEST(RoutePlanTest, TheDeclinationIsTask1sAtTheLegsStartOrMiddle) {
    const fieldmodels::TCalendarDate date{2026, 7, 2};
    const fieldmodels::TModelChoice igrf{fieldmodels::TModelKind::Igrf14, {}, date};
    const auto prepared = fieldmodels::PrepareDatedModel(igrf, date);
    ASSERT_TRUE(prepared.dated) << prepared.error;
    struct TCase {
        fieldmodels::TModelChoice choice;
        const fieldmodels::TDatedModel* dated;
        int wgs;
        TDeclinationAt at;
    };
    const TCase cases[] = {
        {fieldmodels::TModelChoice{}, nullptr, 1, TDeclinationAt::Start},
        {fieldmodels::TModelChoice{}, nullptr, 0, TDeclinationAt::Middle},
        {igrf, &*prepared.dated, 1, TDeclinationAt::Middle},
        {igrf, &*prepared.dated, 0, TDeclinationAt::Start},
    };
    for (const TCase& c : cases) {
        for (const TRoute& route : {AcrossTheDateLine(), AcrossTheEquator()}) {
            TPlanSettings settings;
            settings.a_m = c.wgs ? kWgsA : kKrasA;
            settings.b_m = c.wgs ? kWgsB : kKrasB;
            settings.declinationAt = c.at;
            settings.dated = c.dated;
            const TRoutePlan plan = Planned(route, settings);
            for (const TLegPlan& leg : plan.legs) {
                SCOPED_TRACE(route.name + " leg " + std::to_string(leg.to));
                const TWaypoint& from = route.points[leg.from];
                if (c.at == TDeclinationAt::Start) {
                    EXPECT_EQ(leg.declination.latArcsec, from.latArcsec);
                    EXPECT_EQ(leg.declination.lonArcsec, from.lonArcsec);
                } else {
                    EXPECT_EQ(leg.declination.latArcsec, leg.geometry.midLatArcsec);
                    EXPECT_EQ(leg.declination.lonArcsec, leg.geometry.midLonArcsec);
                }
                ASSERT_TRUE(leg.declination.deg);
                EXPECT_EQ(FixedText(*leg.declination.deg, 1),
                          Task1Declination(leg.declination.latArcsec, leg.declination.lonArcsec, c.choice, c.wgs));
                EXPECT_NEAR(*leg.courseMagDeg,
                            navigation::Direction360(leg.geometry.courseInitialDeg - *leg.declination.deg), 1e-12);
                EXPECT_GE(*leg.courseMagDeg, 0.0);
                EXPECT_LT(*leg.courseMagDeg, 360.0);
            }
        }
    }
}

TEST(RoutePlanTest, TheMiddleOfAGreatCircleLegIsOnTheGeodesic) {
    // Halfway along GeographicLib's geodesic, the built-in model gives the
    // same declination as at the plan's middle.
    const GeographicLib::Geodesic geod(kWgsA, (kWgsA - kWgsB) / kWgsA);
    TPlanSettings settings;
    settings.declinationAt = TDeclinationAt::Middle;
    const TRoute route = AcrossTheDateLine();
    const TRoutePlan plan = Planned(route, settings);
    for (const TLegPlan& leg : plan.legs) {
        const TWaypoint& p = route.points[leg.from];
        const TWaypoint& q = route.points[leg.to];
        const GeographicLib::GeodesicLine line =
            geod.InverseLine(p.latArcsec / 3600, p.lonArcsec / 3600, q.latArcsec / 3600, q.lonArcsec / 3600);
        double lat = 0.0, lon = 0.0;
        line.Position(line.Distance() / 2.0, lat, lon);
        double decl = 0.0;
        fnMV(lat * 3600.0, lon * 3600.0, kWgsA, kWgsB, nullptr, &decl, nullptr);
        EXPECT_NEAR(*leg.declination.deg, decl, 1e-6);
    }
}

// The ground vector is the air vector plus the wind vector.
void ExpectTriangleCloses(const TLegPlan& leg, double tas) {
    const double k = navigation::kNavRadPerDeg;
    const TLegFlight& f = *leg.flight;
    const double to = (f.wind.fromDeg + 180.0) * k;
    const double track = leg.geometry.courseInitialDeg * k;
    EXPECT_NEAR(f.groundSpeed * std::sin(track), tas * std::sin(f.headingTrueDeg * k) + f.wind.speed * std::sin(to),
                1e-9);
    EXPECT_NEAR(f.groundSpeed * std::cos(track), tas * std::cos(f.headingTrueDeg * k) + f.wind.speed * std::cos(to),
                1e-9);
    EXPECT_NEAR(navigation::Signed180(leg.geometry.courseInitialDeg - f.headingTrueDeg), f.driftDeg, 1e-9);
    EXPECT_NEAR(*f.headingMagDeg, navigation::Direction360(f.headingTrueDeg - *leg.declination.deg), 1e-9);
}

TEST(RoutePlanTest, WithAWindEveryLegGetsItsTriangleTimeAndFuel) {
    TRoute route = AcrossTheEquator();
    route.points[3].legWind = TWind{90.0, 80.0};  // the third leg has a wind of its own
    TPlanSettings settings;
    settings.flight = TFlightData{400.0, navigation::TSpeedUnit::KilometresPerHour, TWind{310.0, 42.0}, 900.0};
    const TRoutePlan plan = Planned(route, settings);
    double time_min = 0.0, fuel = 0.0;
    for (const TLegPlan& leg : plan.legs) {
        SCOPED_TRACE("leg " + std::to_string(leg.to));
        ASSERT_TRUE(leg.flight);
        const TWind expected = leg.to == 3 ? TWind{90.0, 80.0} : TWind{310.0, 42.0};
        EXPECT_EQ(leg.flight->wind, expected);
        ExpectTriangleCloses(leg, 400.0);
        EXPECT_NEAR(leg.flight->time_min, leg.geometry.length_m / 1000.0 / leg.flight->groundSpeed * 60.0, 1e-9);
        EXPECT_NEAR(*leg.flight->fuel, 900.0 * leg.flight->time_min / 60.0, 1e-9);
        time_min += leg.flight->time_min;
        fuel += *leg.flight->fuel;
        EXPECT_EQ(*leg.totalTime_min, time_min);
        EXPECT_EQ(*leg.totalFuel, fuel);
    }
    EXPECT_EQ(*plan.totalTime_min, time_min);
    EXPECT_EQ(*plan.totalFuel, fuel);
}

TEST(RoutePlanTest, KnotsAndNoFuelFlow) {
    TPlanSettings settings;
    settings.flight = TFlightData{220.0, navigation::TSpeedUnit::Knots, TWind{270.0, 30.0}, std::nullopt};
    const TRoutePlan plan = Planned(AcrossTheDateLine(), settings);
    for (const TLegPlan& leg : plan.legs) {
        ASSERT_TRUE(leg.flight);
        ExpectTriangleCloses(leg, 220.0);
        EXPECT_NEAR(leg.flight->time_min, leg.geometry.length_m / 1852.0 / leg.flight->groundSpeed * 60.0, 1e-9);
        EXPECT_FALSE(leg.flight->fuel);
    }
    EXPECT_TRUE(plan.totalTime_min);
    EXPECT_FALSE(plan.totalFuel);
}

TEST(RoutePlanTest, ALegWithoutASolutionSaysSoAndLeavesNoTotals) {
    TRoute route = AcrossTheEquator();
    route.points[2].legWind = TWind{0.0, 500.0};  // a gale across a northbound leg, stronger than the airspeed
    TPlanSettings settings;
    settings.flight = TFlightData{300.0, navigation::TSpeedUnit::KilometresPerHour, std::nullopt, 800.0};
    const TRoutePlan plan = Planned(route, settings);
    ASSERT_EQ(plan.legs.size(), 4u);
    EXPECT_TRUE(plan.legs[0].flight);
    EXPECT_EQ(plan.legs[0].flight->wind, TWind{});
    EXPECT_FALSE(plan.legs[1].flight);
    ASSERT_TRUE(plan.legs[1].flightFailure);
    EXPECT_NE(plan.legs[1].flightFailure->russian.find("треугольник скоростей не решается"), std::string::npos);
    EXPECT_TRUE(plan.legs[0].totalTime_min);
    EXPECT_FALSE(plan.legs[1].totalTime_min);
    EXPECT_FALSE(plan.legs[3].totalTime_min);
    EXPECT_TRUE(plan.legs[3].flight);
    EXPECT_FALSE(plan.totalTime_min);
    EXPECT_FALSE(plan.totalFuel);
}

TEST(RoutePlanTest, ALegOfNoLengthTakesNoTimeAndHasNoCourse) {
    TRoute route{"", {Point("А", 55.0, 37.0), Point("А", 55.0, 37.0), Point("Б", 56.0, 38.0)}};
    TPlanSettings settings;
    settings.flight = TFlightData{200.0, navigation::TSpeedUnit::KilometresPerHour, TWind{45.0, 20.0}, 100.0};
    const TRoutePlan plan = Planned(route, settings);
    ASSERT_EQ(plan.legs.size(), 2u);
    EXPECT_TRUE(plan.legs[0].geometry.zeroLength);
    EXPECT_FALSE(plan.legs[0].courseMagDeg);
    EXPECT_FALSE(plan.legs[0].flight);
    EXPECT_FALSE(plan.legs[0].flightFailure);
    EXPECT_EQ(*plan.legs[0].totalTime_min, 0.0);
    EXPECT_EQ(*plan.totalTime_min, plan.legs[1].flight->time_min);
}

TEST(RoutePlanTest, InputsOutOfRangeAreRefusedWithTheProgramsWords) {
    struct TCase {
        TRoute route;
        TPlanSettings settings;
        const char* russian;
    };
    TPlanSettings slow;
    slow.flight = TFlightData{0.0, navigation::TSpeedUnit::KilometresPerHour, std::nullopt, std::nullopt};
    TPlanSettings badAxes;
    badAxes.b_m = badAxes.a_m + 1.0;
    const TCase cases[] = {
        {TRoute{"", {Point("А", 55.0, 37.0), Point("Б", 91.0, 37.0)}}, TPlanSettings{},
         "Широта точки маршрута 2 вне пределов -90..90° !"},
        {TRoute{"", {Point("А", 55.0, 181.0)}}, TPlanSettings{}, "Долгота точки маршрута 1 вне пределов -180..180° !"},
        {AcrossTheEquator(), slow, "Недопустимое значение воздушной скорости"},
        {AcrossTheEquator(), badAxes, "Недопустимые полуоси эллипсоида !"},
    };
    for (const TCase& c : cases) {
        const auto plan = PlanRoute(c.route, c.settings);
        ASSERT_FALSE(plan.Ok());
        EXPECT_NE(plan.Failure().russian.find(c.russian), std::string::npos) << plan.Failure().russian;
        EXPECT_FALSE(plan.Failure().english.empty());
    }
    // NaN coordinates are out of range too, and one waypoint makes no leg.
    EXPECT_FALSE(PlanRoute(TRoute{"", {TWaypoint{"", std::nan(""), 0.0, {}, {}}}}, TPlanSettings{}).Ok());
    EXPECT_TRUE(Planned(TRoute{"", {Point("А", 55.0, 37.0)}}, TPlanSettings{}).legs.empty());
}

}  // namespace
}  // namespace orvanta::routes
