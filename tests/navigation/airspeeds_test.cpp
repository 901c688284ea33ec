// Airspeeds against the flight computers' worked examples (CRP-1, E6B) and
// the Russian textbooks' examples of Vпр and Vи on the НЛ-10М ruler.
#include <gtest/gtest.h>

#include "navigation/airspeeds.h"
#include "navigation/altimetry.h"
#include "navigation/instrument_airspeed.h"

namespace orvanta::navigation {
namespace {

constexpr double kMetresPerFoot = 0.3048;

TAirData At(double altitude_ft, double temperature_C) { return {altitude_ft * kMetresPerFoot, temperature_C}; }

// CRP-1: CAS 110 kt at 7000 ft and +16 °C: TAS 126 kt on the computer's
// scales; the exact compressible value is 125.3 kt.
TEST(Airspeeds, FlightComputerTrueAirspeed) {
    const auto s = AirspeedsFromCalibrated(110.0, TSpeedUnit::Knots, At(7000.0, 16.0));
    ASSERT_TRUE(s.Ok()) << s.Failure().english;
    EXPECT_NEAR(s.Value().trueAirspeed, 125.3, 0.05);
    EXPECT_NEAR(s.Value().trueAirspeed, 126.0, 1.0);
    EXPECT_LT(s.Value().equivalent, s.Value().calibrated);
}

// The flight computer's density altitude: 8000 ft at +18 °C is about
// 10 150 ft.
TEST(Airspeeds, FlightComputerDensityAltitude) {
    const auto da = DensityAltitude(8000.0 * kMetresPerFoot, 18.0);
    ASSERT_TRUE(da.Ok());
    EXPECT_NEAR(da.Value() / kMetresPerFoot, 10150.0, 50.0);
    const auto s = AirspeedsFromCalibrated(100.0, TSpeedUnit::Knots, At(8000.0, 18.0));
    ASSERT_TRUE(s.Ok());
    EXPECT_DOUBLE_EQ(s.Value().densityAltitude_m, da.Value());
    // In the standard atmosphere the density altitude is the pressure altitude.
    EXPECT_NEAR(DensityAltitude(3000.0, 15.0 - 19.5).Value(), 3000.0, 1e-6);
}

// CAS, TAS and Mach give one another back, in every speed unit, from the
// ground to the top of the atmosphere.
TEST(Airspeeds, RoundTrips) {
    for (TSpeedUnit unit :
         {TSpeedUnit::KilometresPerHour, TSpeedUnit::Knots, TSpeedUnit::MetresPerSecond, TSpeedUnit::MilesPerHour}) {
        for (double altitude_m : {-1500.0, 0.0, 3000.0, 11000.0, 25000.0}) {
            const TAirData air{altitude_m, -20.0};
            const auto fromMach = AirspeedsFromMach(0.7, unit, air);
            ASSERT_TRUE(fromMach.Ok()) << altitude_m;
            const auto fromCas = AirspeedsFromCalibrated(fromMach.Value().calibrated, unit, air);
            const auto fromTas = AirspeedsFromTrue(fromMach.Value().trueAirspeed, unit, air);
            ASSERT_TRUE(fromCas.Ok() && fromTas.Ok()) << altitude_m;
            EXPECT_NEAR(fromCas.Value().mach, 0.7, 1e-12) << altitude_m;
            EXPECT_NEAR(fromTas.Value().calibrated, fromMach.Value().calibrated, 1e-12 * fromMach.Value().calibrated)
                << altitude_m;
        }
    }
}

TEST(Airspeeds, SupersonicAndOutOfRangeAreRefused) {
    const auto fast = AirspeedsFromCalibrated(600.0, TSpeedUnit::Knots, At(40000.0, -56.5));
    ASSERT_FALSE(fast.Ok());
    EXPECT_EQ(fast.Failure().russian, "Скорость не ниже скорости звука - расчёт только для дозвуковых скоростей !");
    EXPECT_FALSE(AirspeedsFromTrue(1300.0, TSpeedUnit::KilometresPerHour, {0.0, 15.0}).Ok());
    const auto mach = AirspeedsFromMach(1.0, TSpeedUnit::Knots, {0.0, 15.0});
    ASSERT_FALSE(mach.Ok());
    EXPECT_EQ(mach.Failure().russian, "Недопустимое значение числа M (0..1) !");
    const auto cold = AirspeedsFromTrue(200.0, TSpeedUnit::Knots, {0.0, -120.0});
    ASSERT_FALSE(cold.Ok());
    EXPECT_EQ(cold.Failure().russian, "Недопустимое значение температуры наружного воздуха (-100..70 °C) !");
    const auto high = AirspeedsFromTrue(200.0, TSpeedUnit::Knots, {40000.0, -50.0});
    ASSERT_FALSE(high.Ok());
    EXPECT_EQ(high.Failure().russian, "Недопустимое значение барометрической высоты (-2000..32000 м) !");
}

// The single-needle indicator of a piston aircraft: Vи = Vпр + ΔV + ΔVм.
// Н760пр 3000 м, tН −10°, Vпр 300 км/ч, ΔV +5 км/ч: Vи 350 км/ч on the НЛ-10М.
TEST(InstrumentAirspeed, SingleNeedleTrueAirspeed) {
    const TIndicatorCorrections corrections{5.0, 0.0, false};
    const auto s = TrueFromInstrument(300.0, corrections, {3000.0, -10.0});
    ASSERT_TRUE(s.Ok()) << s.Failure().english;
    EXPECT_EQ(s.Value().corrected_kmh, 305.0);
    EXPECT_EQ(s.Value().compressibility_kmh, 0.0);
    EXPECT_NEAR(s.Value().true_kmh, 350.0, 1.0);
    EXPECT_NEAR(s.Value().density_kmh, s.Value().true_kmh - 305.0, 1e-9);
    // With the compressibility correction too the answer stays on the ruler's reading.
    const auto compressed = TrueFromInstrument(300.0, {5.0, 0.0, true}, {3000.0, -10.0});
    ASSERT_TRUE(compressed.Ok());
    EXPECT_LT(compressed.Value().compressibility_kmh, 0.0);
    EXPECT_NEAR(compressed.Value().true_kmh, 350.0, 1.0);
}

// The reading to fly for a wanted Vи: Н760пр 1500 м, tН +10°, Vи 320 км/ч,
// ΔV −5 км/ч: Vпр.испр 295 км/ч, Vпр 300 км/ч.
TEST(InstrumentAirspeed, SingleNeedleReadingForTrueAirspeed) {
    const auto s = InstrumentFromTrue(320.0, {-5.0, 0.0, false}, {1500.0, 10.0});
    ASSERT_TRUE(s.Ok()) << s.Failure().english;
    EXPECT_NEAR(s.Value().corrected_kmh, 295.0, 0.5);
    EXPECT_NEAR(s.Value().instrument_kmh, 300.0, 0.5);
}

// The wide needle of the КУС: Vи = Vпр + ΔVи + ΔVа + ΔVсж + ΔVм. Нэш 7800 м,
// Vпр 450 км/ч, tН −40°, ΔVи +5, ΔVа −8: 447 км/ч corrected, ΔVсж −13 км/ч
// from the textbook's chart. Н760пр 6600 м, Vи 500 км/ч, tН −40°: ΔVсж −5 км/ч.
TEST(InstrumentAirspeed, WideNeedleCompressibilityCorrection) {
    const auto s = TrueFromInstrument(450.0, {5.0, -8.0, true}, {7800.0, -40.0});
    ASSERT_TRUE(s.Ok()) << s.Failure().english;
    EXPECT_EQ(s.Value().corrected_kmh, 447.0);
    EXPECT_NEAR(s.Value().compressibility_kmh, -13.0, 1.5);
    EXPECT_NEAR(s.Value().true_kmh, s.Value().corrected_kmh + s.Value().compressibility_kmh + s.Value().density_kmh,
                1e-9);
    const auto back = InstrumentFromTrue(s.Value().true_kmh, {5.0, -8.0, true}, {7800.0, -40.0});
    ASSERT_TRUE(back.Ok());
    EXPECT_NEAR(back.Value().instrument_kmh, 450.0, 1e-9);

    const auto reading = InstrumentFromTrue(500.0, {5.0, -18.0, true}, {6600.0, -40.0});
    ASSERT_TRUE(reading.Ok()) << reading.Failure().english;
    EXPECT_NEAR(reading.Value().compressibility_kmh, -5.0, 0.5);
}

TEST(InstrumentAirspeed, BadReadingsAreRefused) {
    const auto negative = TrueFromInstrument(10.0, {-20.0, 0.0, true}, {1000.0, 0.0});
    ASSERT_FALSE(negative.Ok());
    EXPECT_EQ(negative.Failure().russian, "Исправленная приборная скорость меньше нуля !");
    const auto correction = TrueFromInstrument(300.0, {150.0, 0.0, true}, {1000.0, 0.0});
    ASSERT_FALSE(correction.Ok());
    EXPECT_EQ(correction.Failure().russian, "Недопустимое значение поправки указателя скорости (-100..100 км/ч) !");
    EXPECT_FALSE(InstrumentFromTrue(20.0, {50.0, 0.0, false}, {0.0, 15.0}).Ok());
}

}  // namespace
}  // namespace orvanta::navigation
