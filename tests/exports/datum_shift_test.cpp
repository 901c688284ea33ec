// The СК-42 to WGS 84 shift against PROJ's own command-line tool, and its
// refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "exports/datum_shift.h"
#include "reference_tools.h"

namespace orvanta::test {
namespace {

// What cs2cs makes of a Pulkovo 1942 point: it chooses the transformation
// for the point itself.
bool Cs2csShift(const TLatLonDeg& p, TLatLonDeg& shifted) {
    char command[256];
    std::snprintf(command, sizeof command, "echo '%.10f %.10f' | cs2cs -f %%.11f EPSG:4284 EPSG:4326", p.lat, p.lon);
    int status = 0;
    std::istringstream output(CommandOutput(command, status));
    return status == 0 && static_cast<bool>(output >> shifted.lat >> shifted.lon);
}

TEST(DatumShiftTest, MoscowAgreesWithCs2csToACentimetre) {
    const std::vector<TLatLonDeg> original{{55.7558, 37.6173}, {55.7558, 37.9}, {55.5, 37.6173}};
    std::vector<TLatLonDeg> points = original;
    TDatumShiftNote used;
    TExportError error;
    ASSERT_TRUE(ShiftSk42ToWgs84(points, used, error)) << error.english;
    // In Russia PROJ takes the GOST parameters.
    EXPECT_EQ(used.code, "EPSG:5044");
    EXPECT_EQ(used.name, "Pulkovo 1942 to WGS 84 (20)");
    EXPECT_DOUBLE_EQ(used.accuracy_m, 3.0);
    for (std::size_t k = 0; k < points.size(); ++k) {
        TLatLonDeg reference;
        ASSERT_TRUE(Cs2csShift(original[k], reference)) << "cs2cs (proj-bin) is needed";
        const double apart_m = DistanceWgs84(points[k], reference);
        const double shift_m = DistanceWgs84(original[k], points[k]);
        std::cout << "shift " << shift_m << " m, apart from cs2cs " << apart_m << " m\n";
        EXPECT_LE(apart_m, 0.01);
        // СК-42 lies over a hundred metres from WGS 84 around Moscow.
        EXPECT_GT(shift_m, 100.0);
        EXPECT_LT(shift_m, 200.0);
    }
}

// What cs2cs makes of a WGS 84 point going to Pulkovo 1942.
bool Cs2csShiftBack(const TLatLonDeg& p, TLatLonDeg& shifted) {
    char command[256];
    std::snprintf(command, sizeof command, "echo '%.10f %.10f' | cs2cs -f %%.11f EPSG:4326 EPSG:4284", p.lat, p.lon);
    int status = 0;
    std::istringstream output(CommandOutput(command, status));
    return status == 0 && static_cast<bool>(output >> shifted.lat >> shifted.lon);
}

TEST(DatumShiftTest, BackToSk42AgreesWithCs2csAndUndoesTheShift) {
    const std::vector<TLatLonDeg> original{{55.7558, 37.6173}, {59.9386, 30.3141}, {43.1, 131.9}};
    std::vector<TLatLonDeg> points = original;
    TDatumShiftNote used;
    TExportError error;
    ASSERT_TRUE(ShiftWgs84ToSk42(points, used, error)) << error.english;
    EXPECT_EQ(used.code, "EPSG:5044");
    for (std::size_t k = 0; k < points.size(); ++k) {
        TLatLonDeg reference;
        ASSERT_TRUE(Cs2csShiftBack(original[k], reference)) << "cs2cs (proj-bin) is needed";
        EXPECT_LE(DistanceWgs84(points[k], reference), 0.01);
    }
    ASSERT_TRUE(ShiftSk42ToWgs84(points, used, error)) << error.english;
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(points[k].lat, original[k].lat, 1e-8);
        EXPECT_NEAR(points[k].lon, original[k].lon, 1e-8);
    }
    // Outside every Pulkovo 1942 area: refused, nothing moved.
    std::vector<TLatLonDeg> far{{-30.0, -60.0}};
    EXPECT_FALSE(ShiftWgs84ToSk42(far, used, error));
    EXPECT_NE(error.russian.find("из WGS 84 в СК-42"), std::string::npos) << error.russian;
    EXPECT_EQ(far[0].lat, -30.0);
}

TEST(DatumShiftTest, OneTransformationMovesTheWholeFigure) {
    // The first point chooses; a point far outside its area gets the same
    // transformation rather than another one or none.
    std::vector<TLatLonDeg> points{{55.7558, 37.6173}, {-30.0, -60.0}};
    TDatumShiftNote used;
    TExportError error;
    ASSERT_TRUE(ShiftSk42ToWgs84(points, used, error)) << error.english;
    EXPECT_EQ(used.code, "EPSG:5044");
    EXPECT_GT(DistanceWgs84({-30.0, -60.0}, points[1]), 10.0);
}

TEST(DatumShiftTest, NoTransformationOutsideThePulkovoAreasIsRefused) {
    // No Pulkovo 1942 transformation covers South America; PROJ's ballpark
    // (no shift at all) must not stand in for one.
    const std::vector<TLatLonDeg> original{{-30.0, -60.0}, {-30.1, -60.0}};
    std::vector<TLatLonDeg> points = original;
    TDatumShiftNote used;
    TExportError error;
    EXPECT_FALSE(ShiftSk42ToWgs84(points, used, error));
    EXPECT_NE(error.russian.find("СК-42"), std::string::npos) << error.russian;
    EXPECT_NE(error.english.find("SK-42"), std::string::npos) << error.english;
    EXPECT_EQ(points[0].lat, original[0].lat);
    EXPECT_EQ(points[1].lon, original[1].lon);
}

// What PROJ's cct makes of a Pulkovo 1942 point by the EPSG transformation
// `code` ("EPSG:1290").
bool CctShift(const std::string& code, const TLatLonDeg& p, TLatLonDeg& shifted) {
    char command[256];
    std::snprintf(command, sizeof command, "echo '%.10f %.10f 0 0' | cct -d 11 %s", p.lat, p.lon, code.c_str());
    int status = 0;
    std::istringstream output(CommandOutput(command, status));
    return status == 0 && static_cast<bool>(output >> shifted.lat >> shifted.lon);
}

TEST(DatumShiftTest, TheMostSpecificAreaIsChosenAndNamed) {
    struct Case {
        const char* place;
        TLatLonDeg at;
        const char* code;  // nullptr: refused
        const char* area;
        const char* countriesWarned;  // the countries a warning names, "" for none
    };
    const Case cases[] = {
        {"Moscow", {55.7558, 37.6173}, "EPSG:5044", "Russian Federation - onshore", ""},
        {"Vladivostok", {43.12, 131.89}, "EPSG:5044", "Russian Federation - onshore", ""},
        {"Chukotka across 180", {65.5, -179.9}, "EPSG:5044", "Russian Federation - onshore", ""},
        {"Riga", {56.95, 24.1}, "EPSG:1290", "Latvia - onshore", "Latvia, Russian Federation"},
        {"Vilnius", {54.69, 25.28}, "EPSG:1679", "Lithuania - onshore", "Lithuania, Russian Federation"},
        // Two transformations for Estonia: the better stated accuracy.
        {"Tallinn", {59.44, 24.75}, "EPSG:6899", "Estonia - onshore", "Estonia, Russian Federation"},
        {"Almaty",
         {43.25, 76.9},
         "EPSG:1291",
         "Kazakhstan - onshore including Caspian Sea",
         "Kazakhstan, Russian Federation"},
        {"Neftchala", {39.38, 49.25}, "EPSG:1809", "Azerbaijan - coastal area Baku to Astara", ""},
        // South of Russia's box: only the transformation of the whole region.
        {"Ashgabat", {37.95, 58.38}, "EPSG:15865", nullptr, ""},
        // Boxes cannot tell: Armenia lies in the box of Azerbaijan and Georgia.
        {"Yerevan", {40.18, 44.51}, "EPSG:1808", "Azerbaijan (including Caspian) and Georgia onshore", ""},
        // Boxes cannot tell: Russia's box takes in Warsaw.
        {"Warsaw", {52.23, 21.01}, "EPSG:5044", "Russian Federation - onshore", ""},
        {"Buenos Aires", {-34.6, -58.4}, nullptr, nullptr, ""},
        {"Reykjavik", {64.15, -21.94}, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        std::vector<TLatLonDeg> points{c.at, {c.at.lat + 0.05, c.at.lon}};
        TDatumShiftNote used;
        TExportError error;
        const bool shifted = ShiftSk42ToWgs84(points, used, error);
        ASSERT_EQ(shifted, c.code != nullptr) << c.place << ": " << error.english;
        if (!shifted) {
            EXPECT_NE(error.english.find("bounding boxes"), std::string::npos) << error.english;
            continue;
        }
        EXPECT_EQ(used.code, c.code) << c.place;
        if (c.area != nullptr) {
            EXPECT_EQ(used.areaName, c.area) << c.place;
        }
        const std::string countries = c.countriesWarned;
        if (countries.empty()) {
            EXPECT_TRUE(used.warnings.empty()) << c.place << ": " << used.warnings.front().english;
        } else {
            ASSERT_EQ(used.warnings.size(), 1u) << c.place;
            EXPECT_NE(used.warnings[0].english.find("(" + countries + ")"), std::string::npos)
                << used.warnings[0].english;
            EXPECT_NE(used.warnings[0].russian.find(c.code), std::string::npos) << used.warnings[0].russian;
        }
        // The box named holds the point.
        const TAreaBox& box = used.areaBox;
        EXPECT_TRUE(c.at.lat >= box.south && c.at.lat <= box.north) << c.place;
        // The shift is that transformation's, as PROJ's cct carries it out.
        TLatLonDeg reference;
        ASSERT_TRUE(CctShift(c.code, c.at, reference)) << "cct (proj-bin) is needed";
        EXPECT_LE(DistanceWgs84(points[0], reference), 0.01) << c.place;
    }
}

TEST(DatumShiftTest, PartOfTheFigureOutsideTheBoxIsWarnedOf) {
    // A figure from Kaliningrad westwards over the edge of Russia's box.
    std::vector<TLatLonDeg> points{{54.71, 20.51}, {54.71, 19.0}};
    TDatumShiftNote used;
    TExportError error;
    ASSERT_TRUE(ShiftSk42ToWgs84(points, used, error)) << error.english;
    EXPECT_EQ(used.code, "EPSG:5044");
    ASSERT_EQ(used.warnings.size(), 1u);
    EXPECT_NE(used.warnings[0].english.find("part of the figure lies outside the bounding box"), std::string::npos)
        << used.warnings[0].english;
}

TEST(DatumShiftTest, AnEmptyListNeedsNoTransformation) {
    std::vector<TLatLonDeg> points;
    TDatumShiftNote used;
    TExportError error;
    EXPECT_TRUE(ShiftSk42ToWgs84(points, used, error));
}

}  // namespace
}  // namespace orvanta::test
