// A coordinate text brought into a field from outside: its value in the
// display format and the hemisphere its letter names, whichever alphabet
// and case the letter is in and on whichever side of the number it stands.
#include <gtest/gtest.h>

#include "coord_format_of.h"
#include "values/entered_coord.h"

namespace orvanta {
namespace {

using test::Format;

// The hemisphere a text names: none, north/east or south/west.
enum class THemisphere { None, NorthOrEast, SouthOrWest };

THemisphere HemisphereOf(const TEnteredCoordinate& entered) {
    if (!entered.negative) return THemisphere::None;
    return *entered.negative ? THemisphere::SouthOrWest : THemisphere::NorthOrEast;
}

TEST(EnteredCoordinate, ValueAndHemisphereOfTheLetter) {
    const struct {
        const char* text;
        bool latitude;
        TCoordFormat format;
        const char* fieldText;
        THemisphere hemisphere;
    } cases[] = {
        {"3351.60ю", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"3351.60Ю", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"S3351.6", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"s3351.6", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"3351.60s", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"Ю3351.60", true, Format(0, 2), "3351.60", THemisphere::SouthOrWest},
        {"N5545.5", true, Format(0, 2), "5545.50", THemisphere::NorthOrEast},
        {"n5545.5", true, Format(1, 1), "55 45.5", THemisphere::NorthOrEast},
        {"5545.50С", true, Format(0, 2), "5545.50", THemisphere::NorthOrEast},
        {"5545.50с", true, Format(0, 2), "5545.50", THemisphere::NorthOrEast},
        {"15112.60з", false, Format(0, 2), "15112.60", THemisphere::SouthOrWest},
        {"15112.60З", false, Format(0, 2), "15112.60", THemisphere::SouthOrWest},
        {"w15112.6", false, Format(2, 0), "151 12 36", THemisphere::SouthOrWest},
        {"W15112.6", false, Format(0, 2), "15112.60", THemisphere::SouthOrWest},
        {"e03737", false, Format(0, 2), "03737.00", THemisphere::NorthOrEast},
        {"В03737", false, Format(0, 2), "03737.00", THemisphere::NorthOrEast},
        {"03737.00в", false, Format(0, 2), "03737.00", THemisphere::NorthOrEast},
        // Without a letter the value alone is read.
        {"5530.50", true, Format(0, 2), "5530.50", THemisphere::None},
        {"55 30 30", true, Format(0, 2), "5530.50", THemisphere::None},
        {"03730", false, Format(3, 2), "037300000", THemisphere::None},
    };
    for (const auto& c : cases) {
        const TEnteredCoordinate entered = ReadEnteredCoordinate(c.text, c.latitude, c.format);
        EXPECT_TRUE(entered.reads) << c.text;
        EXPECT_EQ(entered.fieldText, c.fieldText) << c.text;
        EXPECT_EQ(HemisphereOf(entered), c.hemisphere) << c.text;
    }
}

TEST(EnteredCoordinate, TextsThatDoNotRead) {
    const struct {
        const char* text;
        bool latitude;
    } cases[] = {
        // A letter of the other coordinate, or none of the four.
        {"3351.60з", true},
        {"E3351.6", true},
        {"15112.60ю", false},
        {"N15112.6", false},
        {"3351.60x", true},
        {"C3351.6", true},  // Latin C is not the Cyrillic С
        // Letters at both ends, or words.
        {"S3351.6S", true},
        {"hello world", true},
        {"", true},
        {"9512", true},
        {"18100в", false},
    };
    for (const auto& c : cases) {
        const TEnteredCoordinate entered = ReadEnteredCoordinate(c.text, c.latitude, Format(0, 2));
        EXPECT_FALSE(entered.reads) << c.text;
        EXPECT_TRUE(entered.fieldText.empty()) << c.text;
        EXPECT_FALSE(entered.negative) << c.text;
    }
}

}  // namespace
}  // namespace orvanta
