// Every printed coordinate parses back to the printed value, in every
// format, decimal count, letter language and letter place.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "values/geo_point.h"

namespace orvanta {
namespace {

// Half of the last printed unit, in arcseconds.
double HalfPrintedUnit(const TCoordFormat& format) {
    const double unit = format.Format <= 1 ? 60.0 : 1.0;
    return 0.5 * unit * std::pow(10.0, -format.Decimals);
}

template <typename Point>
void CheckRoundTrips(double maxArcSeconds, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> anyValue(-maxArcSeconds, maxArcSeconds);
    std::uniform_int_distribution<int> anyWholeSecond(-int(maxArcSeconds), int(maxArcSeconds));
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        // Whole seconds and minutes sit on the rounding ties; the rest are arbitrary.
        double x = i % 4 == 0 ? double(anyWholeSecond(random)) : anyValue(random);
        if (i % 8 == 1) x = std::round(x / 60.0) * 60.0 - 0.001 * (1 + random() % 9);
        if (std::fabs(x) > maxArcSeconds) x = std::copysign(maxArcSeconds, x);
        const Point point(x);
        for (int format = 0; format <= 3; ++format) {
            for (int decimals = 0; decimals <= 2; ++decimals) {
                for (int flags = 0; flags < 8; ++flags) {
                    TCoordFormat f;
                    f.Format = format;
                    f.Decimals = decimals;
                    f.Latin = flags & 1;
                    f.LetterFirst = flags & 2;
                    const bool withLetter = flags & 4;
                    const std::string text = point.FormatText(f, withLetter);
                    // Without a letter the text keeps the letter of the point that reads it.
                    Point back(point.Letter);
                    ASSERT_EQ(back.Parse(text), TParseResult::Valid) << text << " from " << x;
                    ASSERT_EQ(back.IsNegative(), point.IsNegative()) << text;
                    ASSERT_LE(std::fabs(back.ArcSeconds() - point.ArcSeconds()), HalfPrintedUnit(f) + 1e-5)
                        << text << " from " << x;
                    // The value read back prints the same text again.
                    ASSERT_EQ(back.FormatText(f, withLetter), text) << " from " << x;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 4000 * 4 * 3 * 8);
}

TEST(CoordRoundTrip, Latitudes) { CheckRoundTrips<CPntLat>(324000.0, 1); }

TEST(CoordRoundTrip, Longitudes) { CheckRoundTrips<CPntLon>(648000.0, 2); }

TEST(CoordRoundTrip, LimitsAndZero) {
    for (const double x : {0.0, 324000.0, -324000.0, 0.004, -323999.999}) {
        const CPntLat point(x);
        for (int format = 0; format <= 3; ++format) {
            TCoordFormat f;
            f.Format = format;
            CPntLat back;
            EXPECT_EQ(back.Parse(point.FormatText(f, true)), TParseResult::Valid) << x;
        }
    }
    for (const double x : {648000.0, -648000.0, -647999.999}) {
        const CPntLon point(x);
        for (int format = 0; format <= 3; ++format) {
            TCoordFormat f;
            f.Format = format;
            CPntLon back;
            EXPECT_EQ(back.Parse(point.FormatText(f, true)), TParseResult::Valid) << x;
            EXPECT_DOUBLE_EQ(back.ArcSeconds(), std::round(x));
        }
    }
}

}  // namespace
}  // namespace orvanta
