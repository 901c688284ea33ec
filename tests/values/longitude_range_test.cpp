// Longitudes brought into -180..180 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "values/longitude_range.h"

namespace orvanta {
namespace {

TEST(LongitudeInRange, SameMeridianWithinHalfATurn) {
    const struct {
        double deg;      // as a computation gave it
        double inRange;  // the same meridian in -180..180
    } cases[] = {
        {0.0, 0.0},       {37.5, 37.5},    {-37.5, -37.5},      {180.0, 180.0},  {-180.0, -180.0},
        {180.5, -179.5},  {-180.5, 179.5}, {187.906, -172.094}, {360.0, 0.0},    {540.0, 180.0},
        {-540.0, -180.0}, {725.25, 5.25},  {2865.0, -15.0},     {-2865.0, 15.0}, {329016.625, -23.375},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LongitudeInRange(c.deg * 3600.0), c.inRange * 3600.0, 1e-6) << c.deg;
    }
    // In range: the very same value.
    EXPECT_EQ(LongitudeInRange(648000.0), 648000.0);
    EXPECT_EQ(LongitudeInRange(-648000.0), -648000.0);
    EXPECT_EQ(LongitudeInRange(123456.789), 123456.789);
}

TEST(LongitudeInRange, NotFiniteStaysAsItIs) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(LongitudeInRange(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(LongitudeInRange(inf), inf);
    EXPECT_EQ(LongitudeInRange(-inf), -inf);
}

}  // namespace
}  // namespace orvanta
