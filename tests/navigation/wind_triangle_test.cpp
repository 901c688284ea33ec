// The velocity triangle against the worked examples of a flight-computer
// manual and of the navigation textbooks (НЛ-10М ruler), both ways, and the
// triangles that have no solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fieldmodels/builtin_models.h"
#include "fieldmodels/dated_model.h"
#include "meridox/meridox.h"
#include "navigation/nav_angles.h"
#include "navigation/wind_triangle.h"

namespace orvanta::navigation {
namespace {

constexpr double kWgs84A_m = 6378137.0;
constexpr double kWgs84B_m = 6356752.314245;

TWindTriangleInput KnotsLeg(double track_deg, double windFrom_deg, double wind_kt, double tas_kt) {
    TWindTriangleInput in;
    in.track_deg = track_deg;
    in.windDirection_deg = windFrom_deg;
    in.windSpeed = wind_kt;
    in.trueAirspeed = tas_kt;
    in.speedUnit = TSpeedUnit::Knots;
    return in;
}

// The textbook leg: ЗМПУ 90°, ΔМ +10°, wind 310° 42 km/h (from, true),
// Vи 200 km/h, S 87 km.
TWindTriangleInput TextbookLeg() {
    TWindTriangleInput in;
    in.track_deg = 90.0;
    in.trackReference = TCourseReference::Magnetic;
    in.declination = TGivenDeclination{10.0};
    in.windDirection_deg = 310.0;
    in.windSpeed = 42.0;
    in.trueAirspeed = 200.0;
    in.distance_m = 87000.0;
    return in;
}

TEST(WindTriangle, FlightComputerManualExamples) {
    // TC 090°, wind 230° at 18 kt, TAS 125 kt: GS 138 kt, TH 095°.
    auto r = SolveWindTriangle(KnotsLeg(90.0, 230.0, 18.0, 125.0));
    ASSERT_TRUE(r.Ok()) << r.Failure().english;
    EXPECT_NEAR(r.Value().groundSpeed, 138.0, 0.5);
    EXPECT_NEAR(r.Value().heading_deg, 95.0, 0.5);
    EXPECT_LT(r.Value().drift_deg, 0.0);  // the wind from the right drifts the aircraft left
    EXPECT_FALSE(r.Value().magneticHeading_deg);

    // Course 000°, wind 270° at 10 kt, TAS 90 kt: GS 89.4 kt, heading 354°.
    r = SolveWindTriangle(KnotsLeg(0.0, 270.0, 10.0, 90.0));
    ASSERT_TRUE(r.Ok()) << r.Failure().english;
    EXPECT_NEAR(r.Value().groundSpeed, 89.4, 0.05);
    EXPECT_NEAR(r.Value().heading_deg, 354.0, 0.5);
    EXPECT_NEAR(r.Value().crosswind, 10.0, 1e-9);
    EXPECT_NEAR(r.Value().headwind, 0.0, 1e-9);
}

TEST(WindTriangle, TextbookLegOnTheRuler) {
    const auto r = SolveWindTriangle(TextbookLeg());
    ASSERT_TRUE(r.Ok()) << r.Failure().english;
    const TWindTriangleSolution& s = r.Value();
    EXPECT_NEAR(s.windAngle_deg, 30.0, 1e-9);  // УВ 30°
    EXPECT_NEAR(s.drift_deg, 6.0, 0.5);        // УС +6°
    EXPECT_NEAR(s.heading_deg, 84.0, 0.5);     // МК 84°
    ASSERT_TRUE(s.magneticHeading_deg);
    EXPECT_NEAR(*s.magneticHeading_deg, s.heading_deg, 1e-9);
    EXPECT_NEAR(s.trueHeading_deg, 94.0, 0.5);
    EXPECT_NEAR(s.trueTrack_deg, 100.0, 1e-9);
    // W 232..235 km/h on the ruler, 235.3 km/h by the exact triangle.
    EXPECT_NEAR(s.groundSpeed, 235.3, 0.05);
    ASSERT_TRUE(s.time_min);
    EXPECT_NEAR(*s.time_min, 22.0, 0.5);
    EXPECT_EQ(s.windSense, TWindSense::From);
    EXPECT_NEAR(s.windFromTrue_deg, 310.0, 1e-9);
    EXPECT_NEAR(s.windToTrue_deg, 130.0, 1e-9);
}

TEST(WindTriangle, NavigationalWindDirectionGivesTheSameTriangle) {
    TWindTriangleInput to = TextbookLeg();
    to.windDirection_deg = 130.0;
    to.windSense = TWindSense::To;
    const auto a = SolveWindTriangle(TextbookLeg());
    const auto b = SolveWindTriangle(to);
    ASSERT_TRUE(a.Ok() && b.Ok());
    EXPECT_EQ(b.Value().windSense, TWindSense::To);
    EXPECT_NEAR(b.Value().windFromTrue_deg, 310.0, 1e-9);
    EXPECT_NEAR(b.Value().heading_deg, a.Value().heading_deg, 1e-9);
    EXPECT_NEAR(b.Value().groundSpeed, a.Value().groundSpeed, 1e-9);
}

TEST(WindTriangle, SpeedUnitsGiveTheSameTriangle) {
    TWindTriangleInput kmh = KnotsLeg(90.0, 230.0, 18.0 * 1.852, 125.0 * 1.852);
    kmh.speedUnit = TSpeedUnit::KilometresPerHour;
    const auto kt = SolveWindTriangle(KnotsLeg(90.0, 230.0, 18.0, 125.0));
    const auto km = SolveWindTriangle(kmh);
    ASSERT_TRUE(kt.Ok() && km.Ok());
    EXPECT_NEAR(km.Value().groundSpeed, kt.Value().groundSpeed * 1.852, 1e-9);
    EXPECT_NEAR(km.Value().heading_deg, kt.Value().heading_deg, 1e-9);
}

// The declination of the built-in 2005 model and of a dated model at a
// point turn the magnetic track as a typed-in declination would.
TEST(WindTriangle, DeclinationFromTheFieldModelAtAPoint) {
    const double lat = 55.75 * 3600, lon = 37.62 * 3600;
    double decl2005 = 0.0;
    fnMV(lat, lon, kWgs84A_m, kWgs84B_m, nullptr, &decl2005, nullptr);

    TWindTriangleInput in = TextbookLeg();
    in.declination = TDeclinationAtPoint{lat, lon, kWgs84A_m, kWgs84B_m, nullptr};
    const auto fromModel = SolveWindTriangle(in);
    in.declination = TGivenDeclination{decl2005};
    const auto typed = SolveWindTriangle(in);
    ASSERT_TRUE(fromModel.Ok() && typed.Ok());
    EXPECT_EQ(*fromModel.Value().declination_deg, decl2005);
    EXPECT_NEAR(fromModel.Value().trueTrack_deg, 90.0 + decl2005, 1e-9);
    EXPECT_EQ(fromModel.Value().trueHeading_deg, typed.Value().trueHeading_deg);

    const fieldmodels::TDatedModel igrf(fieldmodels::Igrf14(), {2026, 3, 1});
    in.declination = TDeclinationAtPoint{lat, lon, kWgs84A_m, kWgs84B_m, &igrf};
    const auto dated = SolveWindTriangle(in);
    ASSERT_TRUE(dated.Ok());
    EXPECT_EQ(*dated.Value().declination_deg, igrf.ElementsAt(lat, lon, kWgs84A_m, kWgs84B_m).decl_deg);
    EXPECT_FALSE(dated.Value().declinationUnreliable);
}

TEST(WindTriangle, NoDeclinationAtTheMagneticPole) {
    // WMM2025's north dip pole lies near 85.8° N 139.3° E in 2025.
    const fieldmodels::TDatedModel wmm(fieldmodels::Wmm2025(), {2025, 1, 1});
    TWindTriangleInput in = TextbookLeg();
    in.declination = TDeclinationAtPoint{85.8 * 3600, 139.3 * 3600, kWgs84A_m, kWgs84B_m, &wmm};
    const auto r = SolveWindTriangle(in);
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.Failure().russian.rfind("Склонение у магнитного полюса не определено", 0), 0u) << r.Failure().russian;
}

// The textbook's wind found in flight: V 680, W 590 km/h, МК 312°, УС +8°,
// ΔМ −4°: U 130 km/h, δн 93° magnetic, δ 269° (from, true), read on the ruler.
TEST(FindWind, TextbookWindFoundInFlight) {
    TWindFindingInput in;
    in.heading_deg = 312.0;
    in.track_deg = 320.0;
    in.reference = TCourseReference::Magnetic;
    in.declination = TGivenDeclination{-4.0};
    in.trueAirspeed = 680.0;
    in.groundSpeed = 590.0;
    const auto w = FindWind(in);
    ASSERT_TRUE(w.Ok()) << w.Failure().english;
    EXPECT_FALSE(w.Value().calm);
    EXPECT_NEAR(w.Value().windSpeed, 130.0, 5.0);
    EXPECT_NEAR(w.Value().windFromTrue_deg, 269.0, 2.5);
    EXPECT_NEAR(w.Value().windToTrue_deg + 4.0, 93.0, 2.5);
    EXPECT_NEAR(w.Value().drift_deg, 8.0, 1e-9);
}

// Both published examples read backwards: the heading and ground speed
// found give back the wind, and so do triangles all round the compass.
TEST(FindWind, RoundTripsOfTheDirectTriangle) {
    struct Case {
        TWindTriangleInput in;
        const char* name;
    };
    std::vector<Case> cases{{KnotsLeg(90.0, 230.0, 18.0, 125.0), "manual 1"},
                            {KnotsLeg(0.0, 270.0, 10.0, 90.0), "manual 2"},
                            {TextbookLeg(), "textbook leg"}};
    for (double track = 0.0; track < 360.0; track += 37.0) {
        for (double wind = 5.0; wind < 360.0; wind += 53.0)
            cases.push_back({KnotsLeg(track, wind, 60.0, 140.0), "compass"});
    }
    cases.push_back({KnotsLeg(10.0, 190.0, 150.0, 120.0), "tailwind stronger than the aircraft"});
    for (const Case& c : cases) {
        const auto s = SolveWindTriangle(c.in);
        ASSERT_TRUE(s.Ok()) << c.name;
        TWindFindingInput back;
        back.track_deg = c.in.track_deg;
        back.heading_deg = s.Value().heading_deg;
        back.reference = c.in.trackReference;
        back.declination = c.in.declination;
        back.trueAirspeed = c.in.trueAirspeed;
        back.groundSpeed = s.Value().groundSpeed;
        back.speedUnit = c.in.speedUnit;
        const auto w = FindWind(back);
        ASSERT_TRUE(w.Ok()) << c.name << ": " << w.Failure().english;
        EXPECT_NEAR(w.Value().windSpeed, c.in.windSpeed, 1e-9) << c.name;
        EXPECT_NEAR(Signed180(w.Value().windFromTrue_deg - s.Value().windFromTrue_deg), 0.0, 1e-9) << c.name;
        EXPECT_NEAR(w.Value().drift_deg, s.Value().drift_deg, 1e-9) << c.name;
    }
}

TEST(FindWind, CalmWhenTheGroundVectorIsTheAirVector) {
    TWindFindingInput in;
    in.track_deg = 123.0;
    in.heading_deg = 123.0;
    in.trueAirspeed = 250.0;
    in.groundSpeed = 250.0;
    const auto w = FindWind(in);
    ASSERT_TRUE(w.Ok());
    EXPECT_TRUE(w.Value().calm);
    EXPECT_EQ(w.Value().windSpeed, 0.0);
}

TEST(WindTriangle, NoSolutionIsSaidInWords) {
    // A crosswind of the true airspeed itself, and a headwind stronger than it.
    const auto across = SolveWindTriangle(KnotsLeg(0.0, 90.0, 100.0, 100.0));
    ASSERT_FALSE(across.Ok());
    EXPECT_EQ(across.Failure().russian,
              "Боковой ветер не меньше воздушной скорости - треугольник скоростей не решается !");
    const auto ahead = SolveWindTriangle(KnotsLeg(0.0, 10.0, 150.0, 120.0));
    ASSERT_FALSE(ahead.Ok());
    EXPECT_EQ(ahead.Failure().russian,
              "Встречный ветер не оставляет путевой скорости - треугольник скоростей не решается !");
    EXPECT_EQ(ahead.Failure().english, "the headwind leaves no ground speed: the wind triangle has no solution");

    TWindFindingInput turnedBack;
    turnedBack.track_deg = 10.0;
    turnedBack.heading_deg = 100.0;
    turnedBack.trueAirspeed = 200.0;
    turnedBack.groundSpeed = 150.0;
    EXPECT_FALSE(FindWind(turnedBack).Ok());
}

TEST(WindTriangle, InputsOutOfRangeAreRefused) {
    struct Case {
        TWindTriangleInput in;
        std::string russian;
    };
    TWindTriangleInput noTas = TextbookLeg();
    noTas.trueAirspeed = 0.0;
    TWindTriangleInput nanTrack = TextbookLeg();
    nanTrack.track_deg = std::nan("");
    TWindTriangleInput negativeWind = TextbookLeg();
    negativeWind.windSpeed = -1.0;
    TWindTriangleInput fastKnots = KnotsLeg(0.0, 0.0, 10.0, 2500.0);
    TWindTriangleInput noDeclination = TextbookLeg();
    noDeclination.declination.reset();
    TWindTriangleInput farDeclination = TextbookLeg();
    farDeclination.declination = TGivenDeclination{200.0};
    TWindTriangleInput negativeDistance = TextbookLeg();
    negativeDistance.distance_m = -5.0;
    TWindTriangleInput badPoint = TextbookLeg();
    badPoint.declination = TDeclinationAtPoint{91.0 * 3600, 0.0, kWgs84A_m, kWgs84B_m, nullptr};
    const Case cases[] = {
        {noTas, "Недопустимое значение воздушной скорости (0..4000 км/ч) !"},
        {nanTrack, "Недопустимое значение путевого угла (0..360°) !"},
        {negativeWind, "Недопустимое значение скорости ветра (0..600 км/ч) !"},
        {fastKnots, "Недопустимое значение воздушной скорости (0..2159.83 уз) !"},
        {noDeclination, "Для магнитного путевого угла нужно магнитное склонение !"},
        {farDeclination, "Недопустимое значение магнитного склонения (-180..180°) !"},
        {negativeDistance, "Недопустимое значение дистанции (0..40000000 м) !"},
        {badPoint, "Недопустимое значение широты точки (-90..90°) !"},
    };
    for (const Case& c : cases) {
        const auto r = SolveWindTriangle(c.in);
        ASSERT_FALSE(r.Ok()) << c.russian;
        EXPECT_EQ(r.Failure().russian, c.russian);
        EXPECT_FALSE(r.Failure().english.empty());
    }
}

}  // namespace
}  // namespace orvanta::navigation
