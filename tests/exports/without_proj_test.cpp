// The exports of a build without PROJ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/help_text.h"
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

// The help of such a build names the ellipsoid its exports need, and its
// export example gives it.
TEST(WithoutProjTest, HelpAsksForWgs84InExports) {
    const std::string help = cli::HelpText({});
    EXPECT_EQ(help.find("SK-42 is transformed with PROJ"), std::string::npos);
    EXPECT_NE(help.find("this build has no PROJ and cannot transform SK-42: give --ellipsoid wgs84"),
              std::string::npos);
    EXPECT_NE(help.find("нужен --ellipsoid wgs84"), std::string::npos);
    EXPECT_NE(help.find("orvanta-calc 5 --ellipsoid wgs84 --point1"), std::string::npos);
    EXPECT_EQ(help.find("orvanta-calc 5 --point1"), std::string::npos);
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
