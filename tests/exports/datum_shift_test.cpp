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

TEST(DatumShiftTest, AnEmptyListNeedsNoTransformation) {
    std::vector<TLatLonDeg> points;
    TDatumShiftNote used;
    TExportError error;
    EXPECT_TRUE(ShiftSk42ToWgs84(points, used, error));
}

}  // namespace
}  // namespace orvanta::test
