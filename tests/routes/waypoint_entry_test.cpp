// Waypoints typed or pasted: coordinates in the fields' shapes or in
// decimal degrees, names by characters, and the program's messages.
#include <gtest/gtest.h>

#include "routes/waypoint_entry.h"

namespace orvanta::routes {
namespace {

TEST(WaypointEntryTest, CoordinatesInEveryShapeTheFieldsAccept) {
    struct TCase {
        const char* text;
        bool latitude;
        std::optional<double> arcsec;
    };
    const TCase cases[] = {
        {"55 45.50с", true, 200730.0},
        {"5545.50с", true, 200730.0},
        {"N5545.5", true, 200730.0},
        {"55453050ю", true, -200730.5},
        {"5545", true, 200700.0},
        {" 55.75 ", true, 200700.0},
        {"-33.5", true, -120600.0},
        {"90", true, 324000.0},
        {"037 37 00.00в", false, 135420.0},
        {"W037 37.00", false, -135420.0},
        {"-180", false, -648000.0},
        {"179.999", false, 647996.4},
        {"91", true, std::nullopt},
        {"55 60с", true, std::nullopt},
        {"", true, std::nullopt},
        {"abc", false, std::nullopt},
        {"180 00.01в", false, std::nullopt},
        {"nan", true, std::nullopt},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> got = c.latitude ? LatitudeArcsecOf(c.text) : LongitudeArcsecOf(c.text);
        ASSERT_EQ(got.has_value(), c.arcsec.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.arcsec, 1e-6);
        }
    }
}

TEST(WaypointEntryTest, AWaypointOrTheMessageThatNamesIt) {
    const auto ok = WaypointOf({"  Внуково ", "5535.49с", "03715.69в"}, 1);
    ASSERT_TRUE(ok.Ok());
    EXPECT_EQ(ok.Value().name, "Внуково");
    EXPECT_NEAR(ok.Value().latArcsec, (55 * 60 + 35.49) * 60, 1e-3);

    struct TCase {
        TWaypointEntry entry;
        const char* russian;
        const char* english;
    };
    const TCase cases[] = {
        {{"А", "95", "37"}, "Ошибка при вводе широты точки маршрута 3 !", "bad latitude of waypoint 3"},
        {{"А", "55", "east"}, "Ошибка при вводе долготы точки маршрута 3 !", "bad longitude of waypoint 3"},
        {{"Тридцать три знака ровно: 1234567", "55", "37"},
         "Точка маршрута 3: имя точки «Тридцать три знака ровно: 1234567» длиннее 32 знаков !",
         "waypoint 3: the waypoint name 'Тридцать три знака ровно: 1234567' is longer than 32 characters"},
        {{"А\tБ", "55", "37"},
         "Точка маршрута 3: в имени точки недопустимый знак !",
         "waypoint 3: the waypoint name holds a character it may not"},
    };
    for (const TCase& c : cases) {
        const auto refused = WaypointOf(c.entry, 3);
        ASSERT_FALSE(refused.Ok()) << c.russian;
        EXPECT_EQ(refused.Failure().russian, c.russian);
        EXPECT_EQ(refused.Failure().english, c.english);
    }
    // 32 Cyrillic characters are 64 bytes and still a name.
    EXPECT_TRUE(WaypointOf({"Тридцатидвухзнаковоеимяточкиабвг", "1", "2"}, 1).Ok());
}

}  // namespace
}  // namespace orvanta::routes
