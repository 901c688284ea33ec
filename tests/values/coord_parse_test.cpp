// The latitude and longitude grammars: accepted shapes with their values
// and every rejected text with its result code.
#include <gtest/gtest.h>

#include <string>

#include "values/geo_point.h"

namespace orvanta {
namespace {

struct ValidCase {
    const char* text;
    unsigned char letter;  // letter stored after parsing
    int deg;
    int min;
    double sec;
    double arcSeconds;  // signed
};

void ExpectParsed(CGeoPnt& point, const ValidCase& c) {
    ASSERT_EQ(point.Parse(c.text), TParseResult::Valid) << c.text;
    EXPECT_EQ(point.Letter, c.letter) << c.text;
    EXPECT_EQ(point.Deg, c.deg) << c.text;
    EXPECT_EQ(point.Min, c.min) << c.text;
    EXPECT_NEAR(point.Sec, c.sec, 1e-5) << c.text;
    EXPECT_NEAR(point.ArcSeconds(), c.arcSeconds, 1e-5) << c.text;
}

constexpr unsigned char N = kLetterNorth, S = kLetterSouth, E = kLetterEast, W = kLetterWest;

TEST(LatitudeParse, AcceptsEveryShape) {
    const ValidCase cases[] = {
        // The same point, 55°45'30" north, in every notation.
        {"55 45.50с", N, 55, 45, 30, 200730},
        {"5545.50с", N, 55, 45, 30, 200730},
        {"с55 45.50", N, 55, 45, 30, 200730},
        {"55 45 30с", N, 55, 45, 30, 200730},
        {"554530с", N, 55, 45, 30, 200730},
        {"N5545.5", N, 55, 45, 30, 200730},
        {"55 45.5с", N, 55, 45, 30, 200730},
        // Seconds with hundredths, south.
        {"55453050ю", S, 55, 45, 30.5, -200730.5},
        {"5545305ю", S, 55, 45, 30.5, -200730.5},
        {"55 45 30.50ю", S, 55, 45, 30.5, -200730.5},
        {"55 45 30.5S", S, 55, 45, 30.5, -200730.5},
        {"ю55 45 30.", S, 55, 45, 30, -200730},
        {"S5545", S, 55, 45, 0, -200700},
        // Minutes only, with and without the point.
        {"55 45с", N, 55, 45, 0, 200700},
        {"55 45.с", N, 55, 45, 0, 200700},
        {"5545.с", N, 55, 45, 0, 200700},
        {"55 45.51с", N, 55, 45, 30.6, 200730.6},
        // Limits.
        {"90 00 00с", N, 90, 0, 0, 324000},
        {"90 00.00ю", S, 90, 0, 0, -324000},
        {"00 00 00с", N, 0, 0, 0, 0},
        {"89 59 59.99с", N, 89, 59, 59.99, 323999.99},
        {"00 59.99ю", S, 0, 59, 59.4, -3599.4},
        // 12 characters, 13 bytes: the limit counts characters.
        {"с55 45 30.00", N, 55, 45, 30, 200730},
    };
    for (const ValidCase& c : cases) {
        CPntLat point;
        ExpectParsed(point, c);
    }
}

TEST(LongitudeParse, AcceptsEveryShape) {
    const ValidCase cases[] = {
        {"037 37 00.00в", E, 37, 37, 0, 135420},  // 13 characters
        {"в037 37 00.00", E, 37, 37, 0, 135420},
        {"W037 37.00", W, 37, 37, 0, -135420},
        {"03737з", W, 37, 37, 0, -135420},
        {"03737.5E", E, 37, 37, 30, 135450},
        {"0373700в", E, 37, 37, 0, 135420},
        {"03737005з", W, 37, 37, 0.5, -135420.5},
        {"037370005E", E, 37, 37, 0.05, 135420.05},
        {"180 00.00в", E, 180, 0, 0, 648000},
        {"180 00 00з", W, 180, 0, 0, -648000},
        {"179 59 59.99E", E, 179, 59, 59.99, 647999.99},
        {"000 00в", E, 0, 0, 0, 0},
    };
    for (const ValidCase& c : cases) {
        CPntLon point;
        ExpectParsed(point, c);
    }
}

struct RejectedCase {
    const char* text;
    int code;
};

TEST(LatitudeParse, RejectsWithCode) {
    const RejectedCase cases[] = {
        // Range, checked minutes, seconds, degrees, then 90 with a rest.
        {"90 00 01с", 3},
        {"90 00.01с", 3},
        {"91 00с", 2},
        {"99 45 30с", 2},
        {"55 60с", 4},
        {"6099с", 4},
        {"99 60с", 4},
        {"55 45 60с", 5},
        {"55 45 60.00с", 5},
        {"99 45 60с", 5},
        {"554599с", 5},
        // Malformed.
        {"", 1},
        {"с", 1},
        {"N", 1},
        {"55 45.123с", 1},
        {"s55 45", 1},  // lower-case Latin
        {"С55 45", 1},  // upper-case Cyrillic
        {"n55 45", 1},
        {"-55 45", 1},
        {"55 45в", 1},  // a longitude letter
        {"E55 45", 1},
        {"55 45Е", 1},   // Cyrillic Е, not Latin E
        {"5 45с", 1},    // one degree digit
        {"555 45с", 1},  // three degree digits
        {"55 4с", 1},    // one minute digit
        {"55 455с", 1},
        {"555с", 1},        // k = 3
        {"55455с", 1},      // k = 5
        {"554530123с", 1},  // k = 9
        {"5545 30с", 1},    // no spaced seconds after DDMM
        {"55  45с", 1},
        {"55 45 3с", 1},
        {"55 45 30.123с", 1},
        {"55 45 30 с", 1},
        {"55,45с", 1},
        {"55 45.", 1},      // without a letter the point is in the letter place
        {"55 45.50с ", 1},  // trailing blank is the letter
        {" 55 45.50с", 1},
        {"сс55 45", 1},
        {"с55 45с", 1},
        {"55 45 30.00с1", 1},
        {"55 45 30.000с", 1},  // 13 characters
        {"\xF1"
         "55 45",
         1},                // the code-page-1251 byte of 'с' is no UTF-8
        {"55 45\xD1", 1},   // cut-off UTF-8 sequence
        {"５５ ４５с", 1},  // full-width digits
    };
    for (const RejectedCase& c : cases) {
        CPntLat point;
        EXPECT_EQ(static_cast<int>(point.Parse(c.text)), c.code) << '"' << c.text << '"';
    }
}

TEST(LongitudeParse, RejectsWithCode) {
    const RejectedCase cases[] = {
        {"180 00.01в", 8},     {"180 00 01з", 8},     {"181 00в", 7},   {"999 45в", 7},       {"037 60в", 9},
        {"999 99 99.99в", 9},  {"037 37 60в", 10},    {"0373799E", 10}, {"037 37 00.00x", 6}, {"", 6},
        {"37 37в", 6},                                                                   // two degree digits
        {"3737в", 6},                                                                    // k = 4
        {"0373в", 6},          {"037370в", 6},                                           // k = 6
        {"0373700123в", 6},                                                              // k = 10
        {"N037 37", 6},        {"с037 37", 6},        {"e037 37", 6},   {"В037 37", 6},  // upper-case Cyrillic
        {"037 37 00.00вв", 6}, {"037 37 00.000в", 6},                                    // 14 characters
        {"+037 37", 6},
    };
    for (const RejectedCase& c : cases) {
        CPntLon point;
        EXPECT_EQ(static_cast<int>(point.Parse(c.text)), c.code) << '"' << c.text << '"';
    }
}

TEST(CoordinateParse, FailureLeavesThePointUnchanged) {
    CPntLat latitude;
    ASSERT_EQ(latitude.Parse("ю12 34 56.78"), TParseResult::Valid);
    const CPntLat before = latitude;
    for (const char* bad : {"91 00с", "55 60с", "55 45 60с", "90 00 01с", "N55 4", "", "55 45x"}) {
        EXPECT_NE(latitude.Parse(bad), TParseResult::Valid) << bad;
        EXPECT_EQ(latitude.Letter, before.Letter);
        EXPECT_EQ(latitude.Deg, before.Deg);
        EXPECT_EQ(latitude.Min, before.Min);
        EXPECT_EQ(latitude.Sec, before.Sec);
    }
    CPntLon longitude;
    ASSERT_EQ(longitude.Parse("W012 34"), TParseResult::Valid);
    EXPECT_EQ(longitude.Parse("181 00в"), TParseResult::LonDegreesAbove180);
    EXPECT_EQ(longitude.Letter, kLetterWest);
    EXPECT_EQ(longitude.ArcSeconds(), -(12 * 3600 + 34 * 60));
}

TEST(CoordinateParse, TextWithoutLetterKeepsTheLetter) {
    CPntLat south(kLetterSouth);
    ASSERT_EQ(south.Parse("5545"), TParseResult::Valid);
    EXPECT_EQ(south.Letter, kLetterSouth);
    EXPECT_DOUBLE_EQ(south.ArcSeconds(), -200700);

    CPntLon west(kLetterWest);
    ASSERT_EQ(west.Parse("037 37 00.00"), TParseResult::Valid);
    EXPECT_EQ(west.Letter, kLetterWest);
    EXPECT_DOUBLE_EQ(west.Degrees(), -(37 + 37 / 60.0));

    // A text with a letter replaces it.
    ASSERT_EQ(south.Parse("N5545"), TParseResult::Valid);
    EXPECT_EQ(south.Letter, kLetterNorth);
}

TEST(CoordinateParse, AssignTextReturnsTheParseCode) {
    CPntLat latitude;
    EXPECT_EQ(latitude.Assign(std::string("91 00с")), TParseResult::LatDegreesAbove90);
    EXPECT_EQ(latitude.Assign(std::string("55 45.50ю")), TParseResult::Valid);
    EXPECT_DOUBLE_EQ(latitude.ArcSeconds(), -200730);
    CPntLon longitude;
    EXPECT_EQ(longitude.Assign(std::string("181 00в")), TParseResult::LonDegreesAbove180);
}

}  // namespace
}  // namespace orvanta
