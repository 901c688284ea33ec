// Angle texts in every notation, the rejected ones, and the conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "values/angle.h"

namespace orvanta {
namespace {

TEST(AngleParse, AcceptsEveryNotation) {
    struct Case {
        const char* text;
        double degrees;
    };
    const Case cases[] = {
        {"45", 45},
        {"45.5", 45.5},
        {"45.5°", 45.5},
        {"45.5^", 45.5},
        {"12.5^", 12.5},
        {"45°", 45},
        {"45^", 45},
        {"45°30", 45.5},
        {"45°30'", 45.5},
        {"45^30'", 45.5},
        {"45°30.5'", 45 + 30.5 / 60},
        {"45°30.5", 45 + 30.5 / 60},
        {"45°30'15", 45 + 30 / 60.0 + 15 / 3600.0},
        {"45°30'15\"", 45 + 30 / 60.0 + 15 / 3600.0},
        {"45°30'15.25\"", 45 + 30 / 60.0 + 15.25 / 3600.0},
        {"45°3'5\"", 45 + 3 / 60.0 + 5 / 3600.0},
        {"45°59.999'", 45 + 59.999 / 60},
        {"5%", 2.862405226111748},
        {"2.5%", 1.4320961841646465},
        {"100%", 45},
        {"-10", -10},
        {"+10", 10},
        {"10", 10},
        {"360", 360},
        {"360°", 360},
        {"359°59'59.99\"", 359 + 59 / 60.0 + 59.99 / 3600.0},
        {"-0.5", -0.5},
        {"0.01", 0.01},
        {"-45°30'", -45.5},
        {"-9.63%", -std::atan(0.0963) * 180 / std::numbers::pi},
        {"0°30'", 0.5},
        {"000045", 45},
    };
    for (const Case& c : cases) {
        CAngle angle;
        ASSERT_TRUE(angle.Parse(c.text)) << c.text;
        // The slope conversions use a short constant for degrees per radian.
        EXPECT_NEAR(angle.Value, c.degrees, 1e-6) << c.text;
    }
}

TEST(AngleParse, RejectsAndKeepsTheValue) {
    const char* const rejected[] = {
        "0",
        "360.5",
        "45°60",
        "45°30'60",
        "45.",
        ".5",
        "45x",
        "45°300",
        "45°30.",
        "45°30.5'15",
        "45°30''",
        "5%%",
        "45%5",
        "1e3",
        "+",
        "-",
        "",
        "-0",
        "0°00'",
        "0%",
        "360°00'01\"",
        "400",
        "45°30'15\"x",
        "45°30x",
        "45.5°30",
        "45.5'",
        "45°30'15.",
        "45°30'150",
        "--5",
        "+-5",
        " 45",
        "45 ",
        "45,5",
        "45°°",
        "45°30'15\"\"",
        "45\xB0",  // the code-page-1251 degree byte is no UTF-8
        "９０",
        "99999999999999999999999999999999999999999999999999999999999999999999",
        "NaN",
        "inf",
        "0x10",
        "45°-30'",
    };
    for (const char* text : rejected) {
        CAngle angle;
        angle.Value = 123.25;
        EXPECT_FALSE(angle.Parse(text)) << '"' << text << '"';
        EXPECT_EQ(angle.Value, 123.25) << text;
    }
}

TEST(AngleParse, LongDigitRunsStayExact) {
    CAngle angle;
    ASSERT_TRUE(angle.Parse("45.0000000000000000000000000000000000000001"));
    EXPECT_EQ(angle.Value, 45.0);
    ASSERT_TRUE(angle.Parse("0000000000000000000000000000000000000000001"));
    EXPECT_EQ(angle.Value, 1.0);
}

TEST(AngleConversions, RadiansAndSlope) {
    CAngle angle;
    angle.SetRadians(1.0);
    EXPECT_DOUBLE_EQ(angle.Value, 57.29577951308);
    angle.SetRadians(-std::numbers::pi / 2);
    EXPECT_NEAR(angle.Value, -90.0, 1e-9);
    angle.Value = 180.0;
    EXPECT_NEAR(angle.Radians(), std::numbers::pi, 1e-9);
    angle.SetSlope(100.0);
    EXPECT_NEAR(angle.Value, 45.0, 1e-9);
    angle.SetSlope(-5.0);
    EXPECT_NEAR(angle.Value, -std::atan(0.05) * 180 / std::numbers::pi, 1e-9);
    angle.SetSlope(0.0);
    EXPECT_EQ(angle.Value, 0.0);
}

}  // namespace
}  // namespace orvanta
