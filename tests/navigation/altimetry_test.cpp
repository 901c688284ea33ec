// The altimeter's temperature error against the ICAO cold-temperature table
// and the Russian textbooks' examples (НЛ-10М and the safe-height rule), and
// the settings QNH and QFE against the standard atmosphere's pressures.
#include <gtest/gtest.h>

#include <cmath>

#include "navigation/altimetry.h"

namespace orvanta::navigation {
namespace {

constexpr double kMetresPerFoot = 0.3048;

// The ICAO cold-temperature table (PANS-OPS; the same in the FAA's AIM):
// feet to add to a minimum height above the altimeter setting source at sea
// level, for the reported temperature there. The table rounds up to whole
// tens of feet, so the correction lies within the 10 ft below each entry,
// give or take 0.3 % where the table's own arithmetic came out apart.
TEST(TemperatureCorrection, IcaoColdTemperatureTable) {
    const double heights_ft[] = {200, 300, 400, 500, 600, 700, 800, 900, 1000, 1500, 2000, 3000, 4000, 5000};
    struct Row {
        double temperature_C;
        double add_ft[14];
    };
    const Row table[] = {
        {0, {20, 20, 30, 30, 40, 40, 50, 50, 60, 90, 120, 170, 230, 280}},
        {-10, {20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 290, 390, 490}},
        {-20, {30, 50, 60, 70, 90, 100, 120, 130, 140, 210, 280, 430, 570, 710}},
        {-30, {40, 60, 80, 100, 120, 140, 150, 170, 190, 280, 380, 570, 760, 950}},
        {-40, {50, 80, 100, 120, 150, 170, 190, 220, 240, 360, 480, 720, 970, 1210}},
        {-50, {60, 90, 120, 150, 180, 210, 240, 270, 300, 450, 590, 890, 1190, 1500}},
    };
    for (const Row& row : table) {
        for (int i = 0; i < 14; ++i) {
            const auto c = TemperatureCorrectionForTrueHeight(heights_ft[i] * kMetresPerFoot, 0.0, row.temperature_C);
            ASSERT_TRUE(c.Ok()) << c.Failure().english;
            const double add_ft = c.Value().correction_m / kMetresPerFoot;
            EXPECT_GT(add_ft, (row.add_ft[i] - 10.0) * 0.997) << row.temperature_C << " °C, " << heights_ft[i] << " ft";
            EXPECT_LE(add_ft, row.add_ft[i] * 1.003) << row.temperature_C << " °C, " << heights_ft[i] << " ft";
        }
    }
}

// The altimeter's height of a true height gives that true height back, the
// correction is zero in the standard atmosphere and negative in warm air.
TEST(TemperatureCorrection, BothWaysAndItsSign) {
    for (double elevation_m : {-300.0, 0.0, 1500.0, 4000.0}) {
        for (double temperature_C : {-60.0, -15.0, 5.0, 40.0}) {
            const auto forTrue = TemperatureCorrectionForTrueHeight(2000.0, elevation_m, temperature_C);
            ASSERT_TRUE(forTrue.Ok()) << forTrue.Failure().english;
            const auto back =
                TemperatureCorrectionForAltimeterHeight(forTrue.Value().altimeterHeight_m, elevation_m, temperature_C);
            ASSERT_TRUE(back.Ok());
            EXPECT_NEAR(back.Value().trueHeight_m, 2000.0, 1e-6) << elevation_m << " " << temperature_C;
            EXPECT_NEAR(back.Value().correction_m, forTrue.Value().correction_m, 1e-6);
        }
    }
    const auto standard = TemperatureCorrectionForTrueHeight(1000.0, 1500.0, 15.0 - 9.75);
    ASSERT_TRUE(standard.Ok());
    EXPECT_NEAR(standard.Value().correction_m, 0.0, 1e-9);
    EXPECT_LT(TemperatureCorrectionForTrueHeight(1000.0, 0.0, 30.0).Value().correction_m, 0.0);
    const auto tooHigh = TemperatureCorrectionForTrueHeight(9000.0, 3000.0, -40.0);
    ASSERT_FALSE(tooHigh.Ok());
    EXPECT_EQ(tooHigh.Failure().russian, "Поправка за температуру считается только до тропопаузы (11000 м) !");
}

// The НЛ-10М, Ни = Нпр + ΔНа + ΔНи + ΔНt from t0 + tН (a navigation course's
// exercises «Высота полёта», answers read on the ruler):
//   Нпр 2450 м, ΔНа +20, ΔНи +30, t0 −10°, tН −30°: Ни 2250 м
//   Ни 3000 м, ΔНа +40, ΔНи +60, t0 −20°, tН −30°: Нпр 3250 м
//   Нпр 1950 м, ΔНа +20, ΔНи +30, t0 0°, tН −20°: Ни 1850 м
//   Ни 1800 м, ΔНа +40, ΔНи +60, t0 −10°, tН −30°: Нпр 1900 м
TEST(TemperatureCorrection, RulerByMeanTemperature) {
    const auto a = TrueHeightByMeanTemperature(2450.0, {30.0, 20.0}, -10.0, -30.0);
    ASSERT_TRUE(a.Ok());
    EXPECT_EQ(a.Value().corrected_m, 2500.0);
    EXPECT_NEAR(a.Value().true_m, 2250.0, 25.0);
    const auto b = ReadingForTrueHeightByMeanTemperature(3000.0, {60.0, 40.0}, -20.0, -30.0);
    ASSERT_TRUE(b.Ok());
    EXPECT_NEAR(b.Value().reading_m, 3250.0, 25.0);
    const auto c = TrueHeightByMeanTemperature(1950.0, {30.0, 20.0}, 0.0, -20.0);
    ASSERT_TRUE(c.Ok());
    EXPECT_NEAR(c.Value().true_m, 1850.0, 25.0);
    const auto d = ReadingForTrueHeightByMeanTemperature(1800.0, {60.0, 40.0}, -10.0, -30.0);
    ASSERT_TRUE(d.Ok());
    EXPECT_NEAR(d.Value().reading_m, 1900.0, 25.0);
    // Both ways agree, and the standard column needs no correction.
    const auto back = ReadingForTrueHeightByMeanTemperature(a.Value().true_m, {30.0, 20.0}, -10.0, -30.0);
    EXPECT_NEAR(back.Value().reading_m, 2450.0, 1e-9);
    const auto standard = TrueHeightByMeanTemperature(4000.0, {}, 15.0, 15.0 - 26.0);
    EXPECT_NEAR(standard.Value().temperatureCorrection_m, 0.0, 1e-9);
}

// The safe-height rule: t0 −21°, a true height of 200 m: deviation −36°,
// 3° a per cent, 12 %: ΔНt −24 м, the altimeter to read 224 м.
TEST(TemperatureCorrection, SafeHeightRule) {
    const auto r = ReadingForTrueHeightByRule(200.0, {}, -21.0);
    ASSERT_TRUE(r.Ok());
    EXPECT_NEAR(r.Value().temperatureCorrection_m, -24.0, 1e-9);
    EXPECT_NEAR(r.Value().reading_m, 224.0, 1e-9);
    const auto back = TrueHeightByRule(224.0, {}, -21.0);
    ASSERT_TRUE(back.Ok());
    EXPECT_NEAR(back.Value().true_m, 200.0, 1e-9);
}

// QFE and QNH of an aerodrome in the standard atmosphere: at 1000 m its
// pressure, 89 875 Pa, is the QFE of a standard QNH.
// A reading found for a true height is corrected back to that height without
// a rounding below zero: at a true height of 0 with corrections that cancel
// the reading, the corrected height is 0, not −2e-16 (which printed as "-0").
TEST(TemperatureCorrection, TheCorrectedHeightOfAReadingIsTheOneItWasFoundFrom) {
    const TAltimeterCorrections corrections{-3.0, 0.85};
    for (const double aerodrome_C : {0.0, 15.0, -40.0, 30.0}) {
        for (const double true_m : {0.0, 0.1, 150.0}) {
            const auto rule = ReadingForTrueHeightByRule(true_m, corrections, aerodrome_C);
            const auto mean = ReadingForTrueHeightByMeanTemperature(true_m, corrections, aerodrome_C, -50.0);
            for (const auto* result : {&rule, &mean}) {
                ASSERT_TRUE(result->Ok()) << true_m << " m at " << aerodrome_C << " °C";
                const TAltimeterHeight& h = result->Value();
                EXPECT_GE(h.corrected_m, 0.0) << true_m << " m at " << aerodrome_C << " °C";
                EXPECT_FALSE(std::signbit(h.corrected_m)) << true_m << " m at " << aerodrome_C << " °C";
                EXPECT_GE(h.reading_m, 0.0);
            }
        }
    }
}

TEST(AltimeterSetting, QnhAndQfe) {
    const auto qfe = QfeFromQnh(1013.25, 1000.0);
    ASSERT_TRUE(qfe.Ok());
    EXPECT_NEAR(qfe.Value(), 898.75, 0.005);
    EXPECT_NEAR(QnhFromQfe(qfe.Value(), 1000.0).Value(), 1013.25, 1e-9);
    // With QNH set the altimeter reads the elevation on the ground; with
    // QFE, 0; both readings stand for the same pressure altitude.
    const double pa = PressureAltitudeFromReading(1000.0, 1030.0).Value();
    const double qfeThere = QfeFromQnh(1030.0, 1000.0).Value();
    EXPECT_NEAR(PressureAltitudeFromReading(0.0, qfeThere).Value(), pa, 1e-6);
    EXPECT_NEAR(ReadingAtPressureAltitude(pa, 1030.0).Value(), 1000.0, 1e-9);
    const auto low = PressureAltitudeFromReading(0.0, 400.0);
    ASSERT_FALSE(low.Ok());
    EXPECT_EQ(low.Failure().russian, "Недопустимое значение давления на высотомере (500..1100 гПа) !");
}

}  // namespace
}  // namespace orvanta::navigation
