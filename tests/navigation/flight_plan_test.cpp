// Time, speed and distance, fuel and turns against the flight computers'
// and the НЛ-10М's worked examples.
#include <gtest/gtest.h>

#include "navigation/fuel.h"
#include "navigation/time_speed_distance.h"
#include "navigation/turn.h"

namespace orvanta::navigation {
namespace {

constexpr double kMetresPerNauticalMile = 1852.0;

TEST(TimeSpeedDistance, FlightComputerExamples) {
    // 30 NM at 120 kt: 15 min; 1 h 20 min at 150 kt: 200 NM; 87 km in 22 min: 237 km/h.
    const auto t = TimeFor(30.0 * kMetresPerNauticalMile, 120.0, TSpeedUnit::Knots);
    ASSERT_TRUE(t.Ok());
    EXPECT_NEAR(t.Value().time_min, 15.0, 1e-12);
    const auto d = DistanceFor(150.0, TSpeedUnit::Knots, 80.0);
    ASSERT_TRUE(d.Ok());
    EXPECT_NEAR(d.Value().distance_m / kMetresPerNauticalMile, 200.0, 1e-9);
    const auto w = GroundSpeedFor(87000.0, 22.0, TSpeedUnit::KilometresPerHour);
    ASSERT_TRUE(w.Ok());
    EXPECT_NEAR(w.Value().groundSpeed, 237.3, 0.05);
    const auto noTime = GroundSpeedFor(87000.0, 0.0, TSpeedUnit::KilometresPerHour);
    ASSERT_FALSE(noTime.Ok());
    EXPECT_EQ(noTime.Failure().russian, "Для путевой скорости нужно время полёта больше нуля !");
    EXPECT_FALSE(TimeFor(1000.0, 0.0, TSpeedUnit::Knots).Ok());
}

TEST(Fuel, TripReserveAndEndurance) {
    // 2 h 30 min at 8.5 gal/h with 45 min in reserve: 21.25 + 6.375 gal.
    const auto plan = FuelForTime(150.0, 8.5, {0.0, 45.0, 0.0});
    ASSERT_TRUE(plan.Ok());
    EXPECT_NEAR(plan.Value().trip, 21.25, 1e-12);
    EXPECT_NEAR(plan.Value().reserve, 6.375, 1e-12);
    EXPECT_NEAR(plan.Value().total, 27.625, 1e-12);
    // 1 h 40 min at 300 kg/h with 3 % of the trip and 100 kg held back: 500 + 15 + 100 kg.
    const auto kg = FuelForTime(100.0, 300.0, {3.0, 0.0, 100.0});
    ASSERT_TRUE(kg.Ok());
    EXPECT_NEAR(kg.Value().total, 615.0, 1e-9);
    // 87 km at 1.2 kg/km and 235 km/h with 30 min in reserve.
    const auto leg = FuelForDistance(87000.0, 1.2, {0.0, 30.0, 0.0}, 235.0, TSpeedUnit::KilometresPerHour);
    ASSERT_TRUE(leg.Ok());
    EXPECT_NEAR(leg.Value().trip, 104.4, 1e-9);
    EXPECT_NEAR(leg.Value().reserve, 1.2 * 235.0 / 2.0, 1e-9);
    EXPECT_NEAR(leg.Value().tripTime_min, 87.0 / 235.0 * 60.0, 1e-9);
    const auto noSpeed = FuelForDistance(87000.0, 1.2, {0.0, 30.0, 0.0}, std::nullopt, TSpeedUnit::KilometresPerHour);
    ASSERT_FALSE(noSpeed.Ok());
    EXPECT_EQ(noSpeed.Failure().russian, "Для запаса топлива на время полёта нужна путевая скорость !");
    // 40 gal at 10 gal/h keeping 7.5 gal: 3 h 15 min, 390 NM at 120 kt.
    const auto e = Endurance(40.0, 10.0, 7.5, 120.0, TSpeedUnit::Knots);
    ASSERT_TRUE(e.Ok());
    EXPECT_NEAR(e.Value().time_min, 195.0, 1e-9);
    EXPECT_NEAR(*e.Value().range_m / kMetresPerNauticalMile, 390.0, 1e-9);
    EXPECT_FALSE(Endurance(5.0, 10.0, 7.5, std::nullopt, TSpeedUnit::Knots).Ok());
    const auto burn = FuelForTime(60.0, 0.0, {});
    ASSERT_FALSE(burn.Ok());
    EXPECT_EQ(burn.Failure().russian, "Недопустимое значение часового расхода топлива (0..100000) !");
}

// The НЛ-10М: V 650 км/ч and β 15°: R 12.4 km; V 230 км/ч and β 30°: R 720 m;
// V 450 км/ч and β 15°: t360 295 s (4 min 55 s), through 210°: 173 s.
TEST(Turn, RulerExamples) {
    const auto wide = TurnForBank(650.0, TSpeedUnit::KilometresPerHour, 15.0);
    ASSERT_TRUE(wide.Ok());
    EXPECT_NEAR(wide.Value().radius_m, 12400.0, 50.0);
    const auto tight = TurnForBank(230.0, TSpeedUnit::KilometresPerHour, 30.0);
    ASSERT_TRUE(tight.Ok());
    EXPECT_NEAR(tight.Value().radius_m, 720.0, 5.0);
    const auto timed = TurnForBank(450.0, TSpeedUnit::KilometresPerHour, 15.0);
    ASSERT_TRUE(timed.Ok());
    EXPECT_NEAR(timed.Value().time360_s, 295.0, 5.0);
    const auto part = TimeToTurn_s(timed.Value(), 210.0);
    ASSERT_TRUE(part.Ok());
    EXPECT_NEAR(part.Value(), 173.0, 3.0);
}

// A standard-rate turn takes two minutes whatever the speed; at 120 kt it
// needs about 18° of bank (the rule of thumb: 15 % of the TAS in knots).
TEST(Turn, StandardRate) {
    const auto t = TurnForRate(120.0, TSpeedUnit::Knots, kStandardRate_degPerS);
    ASSERT_TRUE(t.Ok());
    EXPECT_NEAR(t.Value().time360_s, 120.0, 1e-9);
    EXPECT_NEAR(t.Value().bank_deg, 18.0, 0.5);
    const auto back = TurnForBank(120.0, TSpeedUnit::Knots, t.Value().bank_deg);
    EXPECT_NEAR(back.Value().rate_degPerS, 3.0, 1e-12);
    EXPECT_NEAR(TurnForBank(200.0, TSpeedUnit::Knots, 60.0).Value().loadFactor, 2.0, 1e-12);
    const auto steep = TurnForRate(600.0, TSpeedUnit::Knots, 25.0);
    ASSERT_FALSE(steep.Ok());
    EXPECT_EQ(steep.Failure().russian, "Для такой угловой скорости нужен крен больше 85° !");
    EXPECT_FALSE(TurnForBank(200.0, TSpeedUnit::Knots, 90.0).Ok());
    EXPECT_FALSE(TurnForBank(200.0, TSpeedUnit::Knots, 0.0).Ok());
}

}  // namespace
}  // namespace orvanta::navigation
