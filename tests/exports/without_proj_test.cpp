// The exports of a build without PROJ.
#include <gtest/gtest.h>

#include "exports/datum_shift.h"
#include "exports/map_export.h"

namespace orvanta {
namespace {

TEST(WithoutProjTest, Sk42FiguresAreRefusedWithAMessage) {
    EXPECT_FALSE(DatumShiftAvailable());
    const TMapFigure circle = CircleFigure(6378245.0, 6356863.0, {200730.0, 135420.0}, 10000.0);
    for (const TExportFormat format : {TExportFormat::OpenAir, TExportFormat::GeoJson, TExportFormat::Kml}) {
        std::string text;
        TExportError error;
        EXPECT_FALSE(ExportFigure(circle, format, TOpenAirHeader{}, text, error));
        EXPECT_TRUE(text.empty());
        EXPECT_NE(error.russian.find("WGS 84"), std::string::npos) << error.russian;
        EXPECT_NE(error.english.find("WGS 84"), std::string::npos) << error.english;
    }
}

TEST(WithoutProjTest, NoShiftBackEither) {
    std::vector<TLatLonDeg> points{{55.7558, 37.6173}};
    TDatumShiftNote used;
    TExportError error;
    EXPECT_FALSE(ShiftWgs84ToSk42(points, used, error));
    EXPECT_EQ(points[0].lat, 55.7558);
    EXPECT_NE(error.russian.find("СК-42"), std::string::npos) << error.russian;
}

TEST(WithoutProjTest, Wgs84FiguresExportAsEver) {
    const TMapFigure circle = CircleFigure(6378137.0, 6356752.314245, {200730.0, 135420.0}, 10000.0);
    std::string text;
    TExportError error;
    ASSERT_TRUE(ExportFigure(circle, TExportFormat::GeoJson, TOpenAirHeader{}, text, error)) << error.english;
    EXPECT_NE(text.find("\"Polygon\""), std::string::npos);
}

}  // namespace
}  // namespace orvanta
