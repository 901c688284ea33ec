// The route files of a build without libxml2.
#include <gtest/gtest.h>

#include "routes/route_files.h"

namespace orvanta::routes {
namespace {

const TRoute kRoute{"", {TWaypoint{"А", 200730.0, 135420.0, {}, {}}, TWaypoint{"Б", 201000.0, 136000.0, {}, {}}}};

TEST(WithoutLibxml2Test, XmlFormatsAreRefusedWithAMessage) {
    for (const TRouteFormat format : {TRouteFormat::Gpx, TRouteFormat::Fpl, TRouteFormat::Lnmpln}) {
        const TRouteReading reading = ReadRouteText("<gpx/>", format, "a", TRouteFrame::Wgs84);
        EXPECT_FALSE(reading.route);
        EXPECT_NE(reading.error.russian.find("эта сборка не читает и не пишет файлы"), std::string::npos)
            << reading.error.russian;
        EXPECT_NE(reading.error.english.find("(no libxml2)"), std::string::npos) << reading.error.english;
        const TRouteWriting writing = WriteRouteText(kRoute, format, TRouteFrame::Wgs84, TRouteWriteOptions{}, "a");
        EXPECT_FALSE(writing.text);
        EXPECT_FALSE(writing.error.russian.empty());
    }
}

TEST(WithoutLibxml2Test, TextFormatsWorkAsEver) {
    for (const TRouteFormat format : {TRouteFormat::Csv, TRouteFormat::Fms}) {
        TRouteWriteOptions options;
        options.date = fieldmodels::TCalendarDate{2026, 7, 2};
        const TRouteWriting writing = WriteRouteText(kRoute, format, TRouteFrame::Wgs84, options, "a");
        ASSERT_TRUE(writing.text) << writing.error.english;
        const TRouteReading reading = ReadRouteText(*writing.text, format, "a", TRouteFrame::Wgs84);
        ASSERT_TRUE(reading.route) << reading.error.english;
        EXPECT_EQ(reading.route->points.size(), 2u);
    }
}

}  // namespace
}  // namespace orvanta::routes
