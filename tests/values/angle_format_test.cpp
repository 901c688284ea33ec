// Angle texts in the four print kinds, and their round trips through Parse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "values/angle.h"

namespace orvanta {
namespace {

// Kinds 0 to 3 print decimal degrees, degrees with decimal minutes, degrees-minutes-seconds and
// slope percent. For 2.86: 0.86 × 60 = 51.6', and 0.6' × 60 = 36". The slope is tan 45.5° ≈
// 1.0176, giving 101.76%.
TEST(AngleFormat, WorkedTable) {
    struct Case {
        double degrees;
        const char* kinds[4];
    };
    const Case cases[] = {
        {45.5, {"45.5", "45°30'", "45°30'00\"", "101.76%"}},
        {10.1, {"10.1", "10°06'", "10°06'00\"", "17.81%"}},
        {10, {"10", "10°00'", "10°00'00\"", "17.63%"}},
        {2.86, {"2.86", "2°51.6'", "2°51'36\"", "5%"}},
        {0.5, {"0.5", "0°30'", "0°30'00\"", "0.87%"}},
        // Rounding carries into the next unit.
        {10.999999, {"11", "11°00'", "11°00'00\"", "19.44%"}},
        {359.9999, {"360", "359°59.99'", "359°59'59.64\"", "360°"}},
        {359.99999, {"360", "360°00'", "359°59'59.96\"", "360°"}},
        {45 + 30.5 / 60, {"45.51", "45°30.5'", "45°30'30\"", "101.79%"}},
        {100, {"100", "100°00'", "100°00'00\"", "100°"}},
        {0.001, {"0", "0°00.06'", "0°00'03.6\"", "0%"}},
    };
    // The streamed degrees and kind name the failing row and column.
    for (const Case& c : cases) {
        for (int kind = 0; kind <= 3; ++kind) {
            EXPECT_EQ(FormatAngle(c.degrees, AnglePrintOf(kind)), c.kinds[kind]) << c.degrees << " kind " << kind;
        }
    }
}

// The minus sign stands once before the degrees, and the minute and second parts stay unsigned.
TEST(AngleFormat, NegativeAnglesCarryOneSignInFront) {
    struct Case {
        double degrees;
        const char* kinds[4];
    };
    const Case cases[] = {
        {-5.5, {"-5.5", "-5°30'", "-5°30'00\"", "-9.63%"}},
        {-0.5, {"-0.5", "-0°30'", "-0°30'00\"", "-0.87%"}},
        {-120, {"-120", "-120°00'", "-120°00'00\"", "-120°"}},
        // A value that prints as zero carries no sign.
        {-0.000001, {"0", "0°00'", "0°00'00\"", "0%"}},
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind <= 3; ++kind) {
            EXPECT_EQ(FormatAngle(c.degrees, AnglePrintOf(kind)), c.kinds[kind]) << c.degrees << " kind " << kind;
        }
    }
}

// The slope kind prints degrees once |angle| reaches 90, as 90, 120.25 and -270 show.
TEST(AngleFormat, SlopeOf90DegreesOrMorePrintsDegrees) {
    EXPECT_EQ(FormatAngle(90, TAnglePrint::Slope), "90°");
    EXPECT_EQ(FormatAngle(120.25, TAnglePrint::Slope), "120.25°");
    EXPECT_EQ(FormatAngle(-270, TAnglePrint::Slope), "-270°");
    // Just below 90° the tangent is huge but still a slope.
    EXPECT_EQ(FormatAngle(89.99, TAnglePrint::Slope), "572957.81%");
    // So close to 90° that the short radian constant passes the pole.
    const std::string nearPole = FormatAngle(90 - 1e-11, TAnglePrint::Slope);
    EXPECT_EQ(nearPole, "90°");
}

// 1e306 is finite yet prints "Error", while 1e15 still prints a number, so very large magnitudes
// count as no number too.
TEST(AngleFormat, ValuesThatAreNoNumberPrintError) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e306}) {
        for (int kind = 0; kind <= 3; ++kind)
            EXPECT_EQ(FormatAngle(bad, AnglePrintOf(kind)), "Error") << bad << ' ' << kind;
    }
}

// Kinds 4 and -1 both fall back to decimal degrees.
TEST(AngleFormat, UnknownKindPrintsDecimalDegrees) {
    EXPECT_EQ(FormatAngle(45.5, AnglePrintOf(4)), "45.5");
    EXPECT_EQ(FormatAngle(45.5, AnglePrintOf(-1)), "45.5");
}

TEST(AngleFormat, HugeFiniteAnglesPrintWithoutGarbage) {
    for (int kind = 0; kind <= 3; ++kind) {
        const std::string text = FormatAngle(1e15 + 0.5, AnglePrintOf(kind));
        // "60'" would mean a minute that failed to carry into the next degree.
        EXPECT_EQ(text.find("60'"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.substr(0, 5), "10000") << text;
    }
}

// The largest difference between an angle and its printed text read back.
double Tolerance(int kind) {
    // Each tolerance is half a unit of the last printed digit: 0.005 degrees for kind 0, 0.005
    // minutes (0.005/60 degrees) for kind 1, and 0.005 seconds (0.005/3600 degrees) for kinds 2
    // and 3.
    switch (kind) {
        case 0: return 0.005;
        case 1: return 0.005 / 60;
        default: return 0.005 / 3600;
    }
}

TEST(AngleRoundTrip, KindsZeroToTwoReadBackToThePrintedPrecision) {
    // The fixed seed makes each run draw the same 100000 angles.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> anyAngle(0.005, 360.0);
    for (int i = 0; i < 100000; ++i) {
        double degrees = anyAngle(random);
        // Every fourth value sits just below a whole minute, where rounding carries.
        if (i % 4 == 1) degrees = std::clamp(std::round(degrees * 60) / 60 - 1e-7 * (random() % 100), 0.005, 360.0);
        // Even indices are negated, so the near-minute values, whose indices are odd, stay
        // positive.
        if (i % 2 == 0) degrees = -degrees;
        for (int kind = 0; kind <= 2; ++kind) {
            const std::string text = FormatAngle(degrees, AnglePrintOf(kind));
            CAngle angle;
            // ASSERT stops at the first failing angle instead of reporting thousands.
            ASSERT_TRUE(angle.Parse(text)) << text << " from " << degrees;
            ASSERT_NEAR(angle.Value, degrees, Tolerance(kind) + 1e-9) << text;
            // Printing the parsed value again must reproduce the same text, so parsing and
            // printing agree exactly.
            ASSERT_EQ(FormatAngle(angle.Value, AnglePrintOf(kind)), text) << " from " << degrees;
        }
    }
}

TEST(AngleRoundTrip, SlopeReadsBackBelow90Degrees) {
    std::mt19937_64 random(43);
    std::uniform_real_distribution<double> anyAngle(0.003, 90.0);
    for (int i = 0; i < 100000; ++i) {
        const double degrees = i % 2 == 0 ? anyAngle(random) : -anyAngle(random);
        if (std::fabs(degrees) >= 90.0) continue;
        const std::string text = FormatAngle(degrees, TAnglePrint::Slope);
        ASSERT_EQ(text.back(), '%') << degrees;
        CAngle angle;
        ASSERT_TRUE(angle.Parse(text)) << text << " from " << degrees;
        // The angle read back differs by no more than the slope's last printed
        // hundredth of a percent moves it.
        const double slope = std::tan(degrees * 0.01745329252);
        // The slope's last digit is 0.0001, so half of it is 0.00005. An angle moves 1/(1+s²)
        // radians per unit of slope, times 57.3 degrees per radian. At 45°, s = 1 gives about
        // 0.0014°.
        const double tolerance = 0.00005 / (1 + slope * slope) * 57.29577951308 + 1e-9;
        ASSERT_NEAR(angle.Value, degrees, tolerance) << text;
    }
}

}  // namespace
}  // namespace orvanta
