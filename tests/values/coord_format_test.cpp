// Coordinate texts in the four display formats.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "coord_format_of.h"
#include "values/angle.h"
#include "values/geo_point.h"

namespace orvanta {
namespace {

using test::Format;

CPntLat Latitude(int deg, int min, float sec, unsigned char letter = kLetterNorth) {
    CPntLat point(letter);
    point.Deg = deg;
    point.Min = min;
    point.Sec = sec;
    return point;
}

CPntLon Longitude(int deg, int min, float sec, unsigned char letter = kLetterEast) {
    CPntLon point(letter);
    point.Deg = deg;
    point.Min = min;
    point.Sec = sec;
    return point;
}

TEST(CoordFormat, WorkedExamples) {
    const CPntLat latitude(std::string("55 45 30.40с"));
    const CPntLon longitude(std::string("037 37 00в"));
    struct Case {
        int format;
        const char* latitude[3];  // decimals 0, 1, 2
        const char* longitude;    // decimals 2
    };
    const Case cases[] = {
        {0, {"5546с", "5545.5с", "5545.51с"}, "03737.00в"},
        {1, {"55 46с", "55 45.5с", "55 45.51с"}, "037 37.00в"},
        {2, {"55 45 30с", "55 45 30.4с", "55 45 30.40с"}, "037 37 00.00в"},
        {3, {"554530с", "5545304с", "55453040с"}, "037370000в"},
    };
    for (const Case& c : cases) {
        for (int decimals = 0; decimals <= 2; ++decimals) {
            EXPECT_EQ(latitude.FormatText(Format(c.format, decimals), true), c.latitude[decimals])
                << "format " << c.format << " decimals " << decimals;
        }
        EXPECT_EQ(longitude.FormatText(Format(c.format, 2), true), c.longitude) << "format " << c.format;
    }
}

TEST(CoordFormat, LetterLanguageAndPlace) {
    const CPntLat south(std::string("55 45 30.40ю"));
    EXPECT_EQ(south.FormatText(Format(2, 2, true, true), true), "S55 45 30.40");
    EXPECT_EQ(south.FormatText(Format(2, 2, false, true), true), "ю55 45 30.40");
    EXPECT_EQ(south.FormatText(Format(2, 2, true, false), false), "55 45 30.40");
    EXPECT_EQ(south.FormatText(Format(2, 2, false, true), false), "55 45 30.40");

    const CPntLon west(std::string("007 05 03з"));
    EXPECT_EQ(west.FormatText(Format(1, 2, true, false), true), "007 05.05W");
    EXPECT_EQ(west.FormatText(Format(1, 2, false, true), true), "з007 05.05");

    struct Case {
        unsigned char letter;
        const char* latin;
        const char* russian;
    };
    for (const Case& c : {Case{kLetterNorth, "N", "с"}, Case{kLetterSouth, "S", "ю"}}) {
        const CPntLat point = Latitude(1, 2, 3, c.letter);
        EXPECT_EQ(point.FormatText(Format(3, 0, true), true), std::string("010203") + c.latin);
        EXPECT_EQ(point.FormatText(Format(3, 0, false), true), std::string("010203") + c.russian);
    }
    for (const Case& c : {Case{kLetterEast, "E", "в"}, Case{kLetterWest, "W", "з"}}) {
        const CPntLon point = Longitude(1, 2, 3, c.letter);
        EXPECT_EQ(point.FormatText(Format(3, 0, true, true), true), std::string(c.latin) + "0010203");
        EXPECT_EQ(point.FormatText(Format(3, 0, false, true), true), std::string(c.russian) + "0010203");
    }
}

TEST(CoordFormat, RoundingCarriesAndNoFieldReads60) {
    struct Case {
        CPntLat point;
        TCoordFormat format;
        const char* text;
    };
    const Case cases[] = {
        {Latitude(55, 59, 59.999f), Format(2, 2), "56 00 00.00с"},
        {Latitude(55, 59, 59.999f), Format(0, 2), "5600.00с"},
        {Latitude(55, 59, 59.999f), Format(1, 1), "56 00.0с"},
        {Latitude(55, 59, 59.999f), Format(3, 2), "56000000с"},
        {Latitude(55, 59, 59.6f), Format(2, 0), "56 00 00с"},
        {Latitude(55, 59, 59.6f), Format(3, 0), "560000с"},
        {Latitude(55, 59, 59.96f), Format(2, 1), "56 00 00.0с"},
        {Latitude(55, 59, 56.9f), Format(0, 1), "5559.9с"},
        {Latitude(55, 59, 56.9f), Format(0, 0), "5600с"},
        {Latitude(55, 45, 0), Format(2, 2), "55 45 00.00с"},
        {Latitude(56, 0, 0), Format(0, 2), "5600.00с"},
        {Latitude(0, 0, 0), Format(2, 2), "00 00 00.00с"},
        {Latitude(89, 59, 59.999f), Format(1, 2), "90 00.00с"},
        {Latitude(0, 0, 0.004f), Format(2, 2), "00 00 00.00с"},
        {Latitude(0, 0, 0.006f), Format(2, 2), "00 00 00.01с"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.point.FormatText(c.format, true), c.text)
            << c.point.Deg << ' ' << c.point.Min << ' ' << c.point.Sec << " format " << c.format.Format;
    }
    EXPECT_EQ(Longitude(0, 0, 0).FormatText(Format(2, 2), true), "000 00 00.00в");
    EXPECT_EQ(Longitude(179, 59, 59.999f, kLetterWest).FormatText(Format(0, 2), true), "18000.00з");
    EXPECT_EQ(Longitude(180, 0, 0, kLetterWest).FormatText(Format(3, 0, true, true), true), "W1800000");
}

TEST(CoordFormat, Format3WithoutDecimalsIsDigitsOnly) {
    const std::string text = Latitude(12, 3, 4.4f).FormatText(Format(3, 0), false);
    EXPECT_EQ(text, "120304");
    EXPECT_EQ(Longitude(12, 3, 4.4f).FormatText(Format(3, 0), false), "0120304");
}

TEST(CoordFormat, DamagedFormatPrintsError) {
    const CPntLat latitude(std::string("55 45 30с"));
    const CPntLon longitude(std::string("037 37 00з"));
    for (const TCoordFormat& damaged : {Format(4, 2), Format(-1, 2), Format(1000, 0), Format(2, 3), Format(0, -1)}) {
        // "Error" is kept whole: latitudes drop no character from it.
        EXPECT_EQ(latitude.FormatText(damaged, false), "Error");
        EXPECT_EQ(longitude.FormatText(damaged, false), "Error");
        EXPECT_EQ(latitude.FormatText(damaged, true), "Errorс");
    }
    EXPECT_EQ(longitude.FormatText(Format(7, 2, true, true), true), "WError");
}

TEST(CoordFormat, MagnitudeThatIsNoNumberPrintsError) {
    CPntLat point;
    point.Sec = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(point.FormatText(Format(2, 2), false), "Error");
    point.Sec = std::numeric_limits<float>::infinity();
    EXPECT_EQ(point.FormatText(Format(0, 2), false), "Error");
    point.Sec = 0.0f;
    point.Deg = -1;  // a magnitude is never negative
    EXPECT_EQ(point.FormatText(Format(1, 2), false), "Error");
}

TEST(CoordFormat, TextsAreIndependentValues) {
    // Each call returns its own text: an earlier text is never overwritten.
    const CPntLat latitude(std::string("55 45 30с"));
    const CPntLon longitude(std::string("037 37 00в"));
    const std::string first = latitude.FormatText(Format(2, 2), true);
    const std::string second = longitude.FormatText(Format(2, 2), true);
    EXPECT_EQ(first, "55 45 30.00с");
    EXPECT_EQ(second, "037 37 00.00в");
}

TEST(CoordFormat, DecimalPointDoesNotFollowTheLocale) {
    // The window's toolkit switches to the user's locale, which may write
    // "45,50"; the test build makes a Russian locale when it can (LOCPATH).
    const char* const commaLocales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* used = nullptr;
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            used = name;
            break;
        }
    }
    if (used == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string coordinate = CPntLat(std::string("55 45 30.40с")).FormatText(Format(2, 2), true);
    const std::string angle = FormatAngle(45.25, TAnglePrint::Degrees);
    CAngle parsed;
    const bool parsedOk = parsed.Parse("45.25");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(coordinate, "55 45 30.40с") << used;
    EXPECT_EQ(angle, "45.25") << used;
    EXPECT_TRUE(parsedOk);
    EXPECT_EQ(parsed.Value, 45.25);
}

}  // namespace
}  // namespace orvanta
