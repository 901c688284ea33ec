// Copying the computed point into an input point: all or nothing.
#include <gtest/gtest.h>

#include "coord_format_of.h"
#include "values/point_copy.h"

namespace orvanta {
namespace {

using test::Format;

TEST(PointCopy, BothTextsPrintedInTheCurrentFormat) {
    const struct {
        const char* lat;
        const char* lon;
        TCoordFormat format;
        const char* latText;
        const char* lonText;
        bool south;
        bool east;
    } cases[] = {
        {"5623.29с", "03845.69в", Format(0, 2), "5623.29", "03845.69", false, true},
        {"5623.29с", "03845.69в", Format(1, 1), "56 23.3", "038 45.7", false, true},
        {"6422.86с", "17205.64з", Format(2, 0), "64 22 52", "172 05 38", false, false},
        {"3330.00ю", "07015.50з", Format(3, 2), "33300000", "070153000", true, false},
        // Kept in Latin letters before the number.
        {"S3330.00", "E07015.50", Format(0, 2), "3330.00", "07015.50", true, true},
        {"9000.00с", "18000.00з", Format(0, 2), "9000.00", "18000.00", false, false},
    };
    for (const auto& c : cases) {
        const TPointCopyCheck check = CheckPointCopy(c.lat, c.lon, c.format);
        ASSERT_TRUE(check.copy.has_value()) << c.lat << " " << c.lon << ": " << check.message;
        EXPECT_TRUE(check.message.empty());
        EXPECT_EQ(check.copy->latText, c.latText);
        EXPECT_EQ(check.copy->lonText, c.lonText);
        EXPECT_EQ(check.copy->south, c.south) << c.lat;
        EXPECT_EQ(check.copy->east, c.east) << c.lon;
    }
}

TEST(PointCopy, NothingWhenEitherTextWouldNotReadOrFit) {
    const struct {
        const char* lat;
        const char* lon;
        TCoordFormat format;
        const char* message;
    } cases[] = {
        {"", "", Format(0, 2), "Вычисленной точки ещё нет !"},
        // A longitude nobody can enter: the latitude alone is not copied.
        {"6422.86с", "18754.36в", Format(0, 2),
         "Долгота вычисленной точки «18754.36в» не читается - точка не скопирована !"},
        {"6422.86с", "1184458.55з", Format(0, 2),
         "Долгота вычисленной точки «1184458.55з» не читается - точка не скопирована !"},
        {"Errorс", "03845.69в", Format(0, 2), "Широта вычисленной точки «Errorс» не читается - точка не скопирована !"},
        {"9100.00с", "03845.69в", Format(0, 2),
         "Широта вычисленной точки «9100.00с» не читается - точка не скопирована !"},
        {"5623.29с", "", Format(0, 2), "Долгота вычисленной точки «» не читается - точка не скопирована !"},
        // A damaged display format prints no value the field could hold.
        {"5623.29с", "03845.69в", Format(7, 2),
         "Широта вычисленной точки «5623.29с» не помещается в поле - точка не скопирована !"},
    };
    for (const auto& c : cases) {
        const TPointCopyCheck check = CheckPointCopy(c.lat, c.lon, c.format);
        EXPECT_FALSE(check.copy.has_value()) << c.lat << " " << c.lon;
        EXPECT_EQ(check.message, c.message);
    }
}

}  // namespace
}  // namespace orvanta
