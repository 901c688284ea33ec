// Construction, signs and SetArcSeconds of the coordinate values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "values/geo_point.h"

namespace orvanta {
namespace {

TEST(GeoPoint, ConstructorsSetTheDefaultLetter) {
    const CPntLat latitude;
    EXPECT_EQ(latitude.Letter, kLetterNorth);
    EXPECT_EQ(latitude.ArcSeconds(), 0.0);
    const CPntLon longitude;
    EXPECT_EQ(longitude.Letter, kLetterEast);

    const CPntLat fromSeconds(-200730.5);
    EXPECT_EQ(fromSeconds.Letter, kLetterSouth);
    EXPECT_DOUBLE_EQ(fromSeconds.ArcSeconds(), -200730.5);
    const CPntLon westFromSeconds(-135420.0);
    EXPECT_EQ(westFromSeconds.Letter, kLetterWest);

    const CPntLat fromText(std::string("S5545"));
    EXPECT_EQ(fromText.Letter, kLetterSouth);
    EXPECT_DOUBLE_EQ(fromText.ArcSeconds(), -200700);

    // A text that fails leaves the zero value with the default letter.
    const CPntLat badLatitude(std::string("91 00ю"));
    EXPECT_EQ(badLatitude.Letter, kLetterNorth);
    EXPECT_EQ(badLatitude.ArcSeconds(), 0.0);
    const CPntLon badLongitude(std::string("W181 00"));
    EXPECT_EQ(badLongitude.Letter, kLetterEast);
    EXPECT_EQ(badLongitude.ArcSeconds(), 0.0);
}

TEST(GeoPoint, KindAndSignThroughTheBase) {
    const std::unique_ptr<CGeoPnt> latitude = std::make_unique<CPntLat>(kLetterSouth);
    const std::unique_ptr<CGeoPnt> longitude = std::make_unique<CPntLon>(kLetterWest);
    EXPECT_TRUE(latitude->IsLatitude());
    EXPECT_FALSE(latitude->IsLongitude());
    EXPECT_TRUE(longitude->IsLongitude());
    EXPECT_FALSE(longitude->IsLatitude());

    struct Case {
        std::unique_ptr<CGeoPnt> point;
        bool negative;
    };
    Case cases[] = {
        {std::make_unique<CPntLat>(kLetterNorth), false}, {std::make_unique<CPntLat>(kLetterSouth), true},
        {std::make_unique<CPntLat>(kLetterWest), false},  {std::make_unique<CPntLon>(kLetterEast), false},
        {std::make_unique<CPntLon>(kLetterWest), true},   {std::make_unique<CPntLon>(kLetterSouth), false},
    };
    for (Case& c : cases) {
        EXPECT_EQ(c.point->IsNegative(), c.negative) << int(c.point->Letter);
        c.point->Min = 30;
        EXPECT_DOUBLE_EQ(c.point->ArcSeconds(), c.negative ? -1800 : 1800);
        EXPECT_DOUBLE_EQ(c.point->Degrees(), c.negative ? -0.5 : 0.5);
    }
}

TEST(GeoPoint, SetArcSecondsSplitsTheMagnitude) {
    struct Case {
        double arcSeconds;
        unsigned char letter;
        int deg;
        int min;
        float sec;
    };
    const Case cases[] = {
        {-200730.5, kLetterSouth, 55, 45, 30.5f},
        {3600, kLetterNorth, 1, 0, 0},
        {0, kLetterNorth, 0, 0, 0},
        {59.75, kLetterNorth, 0, 0, 59.75f},
        {-324000, kLetterSouth, 90, 0, 0},
        // Not limited to the latitude range.
        {400 * 3600.0 + 61, kLetterNorth, 400, 1, 1},
        // Seconds that round to 60 in single precision carry on.
        {3599.999999999, kLetterNorth, 1, 0, 0},
        {-7199.9999999999, kLetterSouth, 2, 0, 0},
        {3540 - 1e-9, kLetterNorth, 0, 59, 0},
    };
    for (const Case& c : cases) {
        CPntLat point;
        point.SetArcSeconds(c.arcSeconds);
        EXPECT_EQ(point.Letter, c.letter) << c.arcSeconds;
        EXPECT_EQ(point.Deg, c.deg) << c.arcSeconds;
        EXPECT_EQ(point.Min, c.min) << c.arcSeconds;
        EXPECT_FLOAT_EQ(point.Sec, c.sec) << c.arcSeconds;
    }
    CPntLon longitude;
    longitude.Assign(-648000.0);
    EXPECT_EQ(longitude.Letter, kLetterWest);
    EXPECT_EQ(longitude.Deg, 180);
}

TEST(GeoPoint, SetArcSecondsKeepsFieldsInRangeAndReadsBack) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> anyLongitude(-648000.0, 648000.0);
    for (int i = 0; i < 200000; ++i) {
        // Half of the values sit just below a whole minute, where float seconds round to 60.
        double x = anyLongitude(random);
        if (i % 2 == 1) x = std::round(x / 60.0) * 60.0 - std::ldexp(1.0, -int(random() % 40));
        CPntLon point;
        point.SetArcSeconds(x);
        ASSERT_EQ(point.IsNegative(), x < 0) << x;
        ASSERT_GE(point.Min, 0) << x;
        ASSERT_LE(point.Min, 59) << x;
        ASSERT_GE(point.Sec, 0.0f) << x;
        ASSERT_LT(point.Sec, 60.0f) << x;
        // Single-precision seconds: within a few millionths of an arcsecond.
        ASSERT_NEAR(point.ArcSeconds(), x, 4e-6) << x;
    }
}

TEST(GeoPoint, ValuesThatAreNoNumberStayNoNumber) {
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 1e20, -1e300};
    for (const double x : bad) {
        CPntLat point;
        point.SetArcSeconds(x);
        EXPECT_TRUE(std::isnan(point.ArcSeconds())) << x;
        EXPECT_TRUE(std::isnan(point.Degrees())) << x;
        EXPECT_EQ(point.FormatText(TCoordFormat{}, false), "Error") << x;
        // A later value replaces it completely.
        point.SetArcSeconds(200730.0);
        EXPECT_DOUBLE_EQ(point.ArcSeconds(), 200730.0);
    }
    // The largest magnitude that still fits the degree field is split normally.
    CPntLon big(2000000000.0 * 3600.0 + 90.0);
    EXPECT_EQ(big.Deg, 2000000000);
    EXPECT_EQ(big.Min, 1);
}

}  // namespace
}  // namespace orvanta
