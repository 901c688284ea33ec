// The route files: every format written and read back (coordinates within
// 1e-6°, on WGS 84 and on СК-42), written GPX and FPL against the published
// XSDs (xmllint), written GPX as GDAL's ogrinfo reads it, files of other
// programs' shapes (written here from the formats' descriptions), and
// damaged files, each with a message naming the file and the line.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "exports/datum_shift.h"
#include "ogr_reader.h"
#include "routes/latin_caps.h"
#include "routes/route_files.h"
#include "routes/route_format_io.h"

namespace orvanta::routes {
namespace {

using test::CommandOutput;
using test::TScratchFolder;

const std::string kData = ROUTES_TEST_DATA;
const fieldmodels::TCalendarDate kDate{2026, 7, 2};

TWaypoint Point(const std::string& name, double lat, double lon) {
    return TWaypoint{name, lat * 3600.0, lon * 3600.0, {}, {}};
}

// Names a file format may find hard: Cyrillic, blanks, separators, quotes,
// a name of 32 characters, none at all; points on the 180th meridian, at a
// pole, over the equator.
TRoute HardRoute() {
    return {"Маршрут «Север», №1",
            {Point("Анадырь", 64.734900, 177.741000), Point("на 180-м меридиане", 65.5, 180.0),
             Point("ППМ, \"кавычки\"; и точка", 66.0, -179.5), Point("", 0.0, -180.0),
             Point("Тридцать два знака ровно: 123456", -0.000001, -0.000001), Point("Полюс", 90.0, 0.0),
             Point("Анадырь", 64.734900, 177.741000)}};
}

// A route inside the areas of the СК-42 transformations.
TRoute RussianRoute() {
    return {"Москва - Петербург",
            {Point("Внуково", 55.5915, 37.2615), Point("Тверь", 56.8587, 35.9176), Point("Пулково", 59.8003, 30.2625)}};
}

double LonApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

void ExpectSamePlaces(const TRoute& read, const TRoute& written, double toleranceDeg) {
    ASSERT_EQ(read.points.size(), written.points.size());
    for (std::size_t k = 0; k < read.points.size(); ++k) {
        SCOPED_TRACE("waypoint " + std::to_string(k + 1));
        EXPECT_NEAR(read.points[k].latArcsec / 3600.0, written.points[k].latArcsec / 3600.0, toleranceDeg);
        // A longitude of 180 may come back as -180: the same meridian.
        if (std::fabs(written.points[k].latArcsec) < 324000.0) {
            EXPECT_LE(LonApart(read.points[k].lonArcsec / 3600.0, written.points[k].lonArcsec / 3600.0), toleranceDeg);
        }
        EXPECT_LE(std::fabs(read.points[k].lonArcsec), 648000.0);
    }
}

std::string Written(const TRoute& route, TRouteFormat format, TRouteFrame frame = TRouteFrame::Wgs84) {
    TRouteWriteOptions options;
    options.date = kDate;
    const TRouteWriting writing = WriteRouteText(route, format, frame, options, "test");
    EXPECT_TRUE(writing.text) << writing.error.english;
    return writing.text.value_or("");
}

TRoute ReadBack(const std::string& text, TRouteFormat format, TRouteFrame frame = TRouteFrame::Wgs84) {
    const TRouteReading reading = ReadRouteText(text, format, "test", frame);
    EXPECT_TRUE(reading.route) << reading.error.english << "\n" << text;
    return reading.route.value_or(TRoute{});
}

const TRouteFormat kWritable[] = {TRouteFormat::Gpx, TRouteFormat::Fpl, TRouteFormat::Fms, TRouteFormat::Csv};

TEST(RouteFilesTest, EveryFormatGivesBackWhatItWasGiven) {
    const TRoute route = HardRoute();
    for (const TRouteFormat format : kWritable) {
        SCOPED_TRACE(std::string(RouteFormatName(format)));
        const std::string text = Written(route, format);
        const TRoute read = ReadBack(text, format);
        ExpectSamePlaces(read, route, 1e-6);
        // Written again, the file is the same.
        EXPECT_EQ(Written(read, format), text);
        for (std::size_t k = 0; k < route.points.size() && k < read.points.size(); ++k) {
            const std::string& name = route.points[k].name;
            if (format == TRouteFormat::Fms) {
                std::string expected = name.empty() ? "WPT" + std::to_string(k + 1) : name;
                for (char& c : expected)
                    if (c == ' ') c = '_';
                EXPECT_EQ(read.points[k].name, expected);
            } else if (format == TRouteFormat::Fpl && name.empty()) {
                EXPECT_EQ(read.points[k].name, "WPT" + std::to_string(k + 1));
            } else {
                EXPECT_EQ(read.points[k].name, name);
            }
        }
        const bool namesRoutes = format == TRouteFormat::Gpx || format == TRouteFormat::Fpl;
        EXPECT_EQ(read.name, namesRoutes ? route.name : "");
    }
}

TEST(RouteFilesTest, Sk42RoutesTravelInWgs84AndComeBack) {
    const TRoute route = RussianRoute();
    std::vector<TLatLonDeg> wgs84;
    for (const TWaypoint& p : route.points) wgs84.push_back({p.latArcsec / 3600.0, p.lonArcsec / 3600.0});
    TDatumShiftNote used;
    TExportError error;
    ASSERT_TRUE(ShiftSk42ToWgs84(wgs84, used, error)) << error.english;
    for (const TRouteFormat format : kWritable) {
        SCOPED_TRACE(std::string(RouteFormatName(format)));
        TRouteWriteOptions options;
        options.date = kDate;
        const TRouteWriting writing = WriteRouteText(route, format, TRouteFrame::Sk42, options, "test");
        ASSERT_TRUE(writing.text) << writing.error.english;
        ASSERT_TRUE(writing.shift);
        EXPECT_EQ(writing.shift->code, "EPSG:5044");
        // The file holds the WGS 84 places, the route's own read as WGS 84 lie 100 m and more away.
        const TRoute asWgs84 = ReadBack(*writing.text, format, TRouteFrame::Wgs84);
        ASSERT_EQ(asWgs84.points.size(), wgs84.size());
        for (std::size_t k = 0; k < wgs84.size(); ++k) {
            EXPECT_NEAR(asWgs84.points[k].latArcsec / 3600.0, wgs84[k].lat, 1e-6);
            EXPECT_NEAR(asWgs84.points[k].lonArcsec / 3600.0, wgs84[k].lon, 1e-6);
        }
        const TRouteReading back = ReadRouteText(*writing.text, format, "test", TRouteFrame::Sk42);
        ASSERT_TRUE(back.route) << back.error.english;
        ASSERT_TRUE(back.shift);
        EXPECT_EQ(back.shift->code, "EPSG:5044");
        ExpectSamePlaces(*back.route, route, 1e-6);
    }
}

TEST(RouteFilesTest, AnSk42RouteOutsideEveryTransformationIsRefused) {
    const TRoute route{"", {Point("Буэнос-Айрес", -34.6, -58.4), Point("Монтевидео", -34.9, -56.2)}};
    TRouteWriteOptions options;
    options.date = kDate;
    const TRouteWriting writing = WriteRouteText(route, TRouteFormat::Gpx, TRouteFrame::Sk42, options, "a.gpx");
    EXPECT_FALSE(writing.text);
    EXPECT_NE(writing.error.russian.find("Файл маршрута «a.gpx»: Пересчёт из СК-42 в WGS 84 невозможен"),
              std::string::npos)
        << writing.error.russian;
    const TRouteReading reading =
        ReadRouteText(Written(route, TRouteFormat::Csv), TRouteFormat::Csv, "b.csv", TRouteFrame::Sk42);
    EXPECT_FALSE(reading.route);
    EXPECT_NE(reading.error.english.find("route file 'b.csv': no transformation from WGS 84 to SK-42"),
              std::string::npos)
        << reading.error.english;
}

// xmllint's verdict on a document against a schema of the test data.
bool ValidatesAgainst(const std::string& text, const std::string& schema, std::string& output) {
    TScratchFolder folder;
    const auto file = folder.File("route.xml");
    test::WriteFile(file, text);
    int status = 0;
    output = CommandOutput(
        "xmllint --noout --nonet --schema '" + kData + "/" + schema + "' '" + file.string() + "' 2>&1", status);
    return status == 0;
}

TEST(RouteFilesTest, WrittenGpxAndFplValidateAgainstTheirPublishedSchemas) {
    for (const TRoute& route : {HardRoute(), RussianRoute(), TRoute{"", {Point("", 1.0, 2.0)}}}) {
        std::string output;
        EXPECT_TRUE(ValidatesAgainst(Written(route, TRouteFormat::Gpx), "gpx.xsd", output)) << output;
        EXPECT_TRUE(ValidatesAgainst(Written(route, TRouteFormat::Fpl), "FlightPlanv1.xsd", output)) << output;
    }
    // The schemas do catch a fault: a longitude of 180 in GPX, a lower-case identifier in FPL.
    std::string output;
    std::string gpx = Written(RussianRoute(), TRouteFormat::Gpx);
    gpx.replace(gpx.find("lon=\"37.261500000\""), 18, "lon=\"180\"");
    EXPECT_FALSE(ValidatesAgainst(gpx, "gpx.xsd", output));
    std::string fpl = Written(RussianRoute(), TRouteFormat::Fpl);
    fpl.replace(fpl.find("<identifier>VNUKOVO</identifier>"), 32, "<identifier>vnukovo</identifier>");
    EXPECT_FALSE(ValidatesAgainst(fpl, "FlightPlanv1.xsd", output));
}

TEST(RouteFilesTest, OgrinfoReadsTheWrittenGpx) {
    const TRoute route = HardRoute();
    TScratchFolder folder;
    const auto file = folder.File("route.gpx");
    test::WriteFile(file, Written(route, TRouteFormat::Gpx));
    int status = 0;
    const std::vector<test::TOgrFeature> features = test::ReadWithOgrinfo(file, status);
    ASSERT_EQ(status, 0) << "ogrinfo (gdal-bin) is needed";
    std::vector<const test::TOgrFeature*> points;
    const test::TOgrFeature* line = nullptr;
    for (const test::TOgrFeature& f : features) {
        if (f.geometryType == "POINT" && f.fields.count("route_point_id")) points.push_back(&f);
        if (f.geometryType == "LINESTRING") line = &f;
    }
    ASSERT_EQ(points.size(), route.points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_EQ(points[k]->rings.size(), 1u);
        EXPECT_NEAR(points[k]->rings[0][0].lat, route.points[k].latArcsec / 3600.0, 1e-7);
        if (std::fabs(route.points[k].latArcsec) < 324000.0) {
            EXPECT_LE(LonApart(points[k]->rings[0][0].lon, route.points[k].lonArcsec / 3600.0), 1e-7);
        }
        if (!route.points[k].name.empty()) {
            EXPECT_EQ(points[k]->fields.at("name"), route.points[k].name);
        }
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->fields.at("name"), route.name);
    EXPECT_EQ(line->rings.at(0).size(), route.points.size());
}

TEST(RouteFilesTest, FilesOfOtherProgramsShapes) {
    struct TCase {
        const char* file;
        std::vector<std::string> names;
        std::vector<TLatLonDeg> places;
        std::string routeName;
    };
    const TCase cases[] = {
        {"chukotka.lnmpln",
         {"UHMA", "Over the date line", "PVD", "PAOM"},
         {{64.7349, 177.741}, {66.0, -179.5}, {64.423, -173.233}, {64.512, -165.445}},
         ""},
        {"kamchatka.fms",
         {"UHPP", "PL", "KUPIR", "UHMA"},
         {{53.1679, 158.4537}, {53.1, 158.5}, {58.5, 165.0}, {64.7349, 177.741}},
         ""},
        {"sochi.fpl",
         {"URSS", "TUAPSE", "URKK"},
         {{43.449928, 39.956589}, {44.1, 39.07}, {45.034689, 39.170539}},
         "URSS URKK"},
        {"equator.gpx",
         {"Денпасар", "", "ППМ2", "Кота-Кинабалу"},
         {{-8.75, 115.17}, {-2.0, 117.0}, {1.5, 118.5}, {5.94, 116.05}},
         "Денпасар - Кота-Кинабалу"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        const TRouteReading reading = ReadRouteFile(kData + "/" + c.file, std::nullopt, TRouteFrame::Wgs84);
        ASSERT_TRUE(reading.route) << reading.error.english;
        EXPECT_FALSE(reading.shift);
        EXPECT_EQ(reading.route->name, c.routeName);
        ASSERT_EQ(reading.route->points.size(), c.names.size());
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            EXPECT_EQ(reading.route->points[k].name, c.names[k]);
            EXPECT_NEAR(reading.route->points[k].latArcsec / 3600.0, c.places[k].lat, 1e-12);
            EXPECT_NEAR(reading.route->points[k].lonArcsec / 3600.0, c.places[k].lon, 1e-12);
        }
    }
}

TEST(RouteFilesTest, CsvFromASpreadsheetAndInTheFieldsShapes) {
    // Code page 1251, semicolons and decimal commas, as a Russian spreadsheet saves it.
    const std::string cp1251 =
        "\xc8\xec\xff;\xd8\xe8\xf0\xee\xf2\xe0;\xc4\xee\xeb\xe3\xee\xf2\xe0\r\n"  // Имя;Широта;Долгота
        "\xc2\xed\xf3\xea\xee\xe2\xee;55,5915;37,2615\r\n"                        // Внуково
        "\"\xd2\xe2\xe5\xf0\xfc; \xf6\xe5\xed\xf2\xf0\";56,8587;35,9176\r\n";     // "Тверь; центр"
    const TRouteReading spreadsheet = ReadRouteText(cp1251, TRouteFormat::Csv, "t.csv", TRouteFrame::Wgs84);
    ASSERT_TRUE(spreadsheet.route) << spreadsheet.error.english;
    ASSERT_EQ(spreadsheet.route->points.size(), 2u);
    EXPECT_EQ(spreadsheet.route->points[0].name, "Внуково");
    EXPECT_EQ(spreadsheet.route->points[1].name, "Тверь; центр");
    EXPECT_NEAR(spreadsheet.route->points[1].lonArcsec / 3600.0, 35.9176, 1e-12);
    // No header, a byte-order mark, the coordinate fields' own shapes.
    const std::string shapes =
        "\xEF\xBB\xBF"
        "Внуково,5535.49с,03715.69в\n"
        "\n"
        "Юг, 33 51 00ю , 151 12 30.5в\n"
        "Запад,-12.5,W076 30.00\n";
    const TRouteReading fields = ReadRouteText(shapes, TRouteFormat::Csv, "t.csv", TRouteFrame::Wgs84);
    ASSERT_TRUE(fields.route) << fields.error.english;
    ASSERT_EQ(fields.route->points.size(), 3u);
    EXPECT_NEAR(fields.route->points[0].latArcsec, (55 * 60 + 35.49) * 60, 1e-6);
    EXPECT_NEAR(fields.route->points[1].latArcsec, -(33 * 3600 + 51 * 60), 1e-6);
    EXPECT_NEAR(fields.route->points[1].lonArcsec, 151 * 3600 + 12 * 60 + 30.5, 1e-3);
    EXPECT_NEAR(fields.route->points[2].lonArcsec, -(76 * 3600 + 30 * 60), 1e-6);
    EXPECT_EQ(fields.route->points[1].name, "Юг");
}

// The message of a file that gives no route.
TRouteFileError Refusal(const std::string& text, TRouteFormat format) {
    const TRouteReading reading = ReadRouteText(text, format, "bad", TRouteFrame::Wgs84);
    EXPECT_FALSE(reading.route);
    return reading.error;
}

TEST(RouteFilesTest, DamagedFilesAreNamedWithTheirLine) {
    const std::string gpx = Written(RussianRoute(), TRouteFormat::Gpx);
    const std::string fpl = Written(RussianRoute(), TRouteFormat::Fpl);
    std::string lnmpln;
    {
        std::ifstream in(kData + "/chukotka.lnmpln", std::ios::binary);
        lnmpln.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto replaced = [](std::string text, const std::string& what, const std::string& with) {
        const std::size_t at = text.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) text.replace(at, what.size(), with);
        return text;
    };
    struct TCase {
        const char* what;
        TRouteFormat format;
        std::string text;
        int line;
        const char* russian;
    };
    const TCase cases[] = {
        {"GPX cut short", TRouteFormat::Gpx, gpx.substr(0, gpx.find("</rte>")), 14, "файл XML повреждён"},
        {"GPX bad latitude", TRouteFormat::Gpx, replaced(gpx, "lat=\"56.858700000\"", "lat=\"56,8587\""), 8,
         "неверная широта «56,8587»"},
        {"GPX latitude off the earth", TRouteFormat::Gpx, replaced(gpx, "lat=\"56.858700000\"", "lat=\"96.8587\""), 8,
         "широта 96.858700 вне пределов"},
        {"GPX wrong root", TRouteFormat::Gpx, replaced(replaced(gpx, "<gpx ", "<kml "), "</gpx>", "</kml>"), 2,
         "корневой элемент «kml», а ожидался «gpx»"},
        {"GPX without a route", TRouteFormat::Gpx,
         "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"x\">\n<wpt lat=\"1\" lon=\"2\"/>\n</gpx>\n", 2,
         "в файле GPX нет маршрута"},
        {"GPX name too long", TRouteFormat::Gpx,
         replaced(gpx, "<name>Тверь</name>", "<name>Тридцать три знака ровно: 1234567</name>"), 8, "длиннее 32 знаков"},
        {"FPL point not in the table", TRouteFormat::Fpl,
         replaced(fpl, "<waypoint-identifier>TVER</waypoint-identifier>",
                  "<waypoint-identifier>TVERR</waypoint-identifier>"),
         46, "точки «TVERR» нет в таблице точек"},
        {"FPL bad longitude", TRouteFormat::Fpl, replaced(fpl, "<lon>35.917600000</lon>", "<lon>35.9x</lon>"), 20,
         "неверная долгота «35.9x»"},
        {"FPL wrong root", TRouteFormat::Fpl,
         replaced(replaced(fpl, "<flight-plan ", "<gpx "), "</flight-plan>", "</gpx>"), 2, "ожидался «flight-plan»"},
        {"LNMPLN without Pos", TRouteFormat::Lnmpln,
         replaced(lnmpln, "<Pos Lon=\"-173.233000\" Lat=\"64.423000\" Alt=\"9000.00\"/>", ""), 30,
         "у точки нет координат (Pos)"},
        {"LNMPLN bad number", TRouteFormat::Lnmpln, replaced(lnmpln, "Lon=\"-165.445000\"", "Lon=\"-165.445.0\""), 40,
         "неверная долгота «-165.445.0»"},
        {"LNMPLN cut short", TRouteFormat::Lnmpln, lnmpln.substr(0, lnmpln.find("<Ident>PVD")), 31,
         "файл XML повреждён"},
        {"LNMPLN wrong root", TRouteFormat::Lnmpln, gpx, 2, "ожидался «LittleNavmap»"},
        {"CSV line too long", TRouteFormat::Csv, "name,latitude,longitude\nА,1,2\n" + std::string(1001, 'x') + "\n", 3,
         "строка длиннее 1000 знаков"},
        {"CSV bad number", TRouteFormat::Csv, "name,latitude,longitude\nА,1,2\nБ,1.2.3,4\n", 3,
         "неверная широта «1.2.3»"},
        {"CSV quote left open", TRouteFormat::Csv, "name,latitude,longitude\n\"А,1,2\n", 2, "кавычка не закрыта"},
        {"CSV two fields", TRouteFormat::Csv, "name,latitude,longitude\nА,1\n", 2, "ожидались три поля"},
        {"CSV header only", TRouteFormat::Csv, "name,latitude,longitude\n", 1, "в файле нет ни одной точки маршрута"},
        {"FMS wrong first line", TRouteFormat::Fms, "<?xml version=\"1.0\"?>\n", 1, "это не план X-Plane"},
        {"FMS version 3", TRouteFormat::Fms, "I\n3 version\n1\n", 2,
         "план X-Plane версии 3: читается только версия 1100"},
        {"FMS count", TRouteFormat::Fms, "I\n1100 Version\nCYCLE 2601\nNUMENR 3\n28 A DRCT 0 1 2\n28 B DRCT 0 3 4\n", 4,
         "NUMENR 3, а точек в плане 2"},
        {"FMS bad longitude", TRouteFormat::Fms, "I\n1100 Version\nNUMENR 1\n28 A DRCT 0.0 1 east\n", 4,
         "неверная долгота «east»"},
        {"FMS stray line", TRouteFormat::Fms, "I\n1100 Version\nCYCLE 2601\nHELLO\n", 4, "непонятная строка «HELLO …»"},
        {"FMS line too long", TRouteFormat::Fms, "I\n1100 Version\n" + std::string(2000, ' ') + "x\n", 3,
         "строка длиннее 1000 знаков"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TRouteFileError error = Refusal(c.text, c.format);
        EXPECT_EQ(error.line, c.line);
        const std::string where = "Файл маршрута «bad», строка " + std::to_string(c.line) + ": ";
        EXPECT_EQ(error.russian.rfind(where, 0), 0u) << error.russian;
        EXPECT_NE(error.russian.find(c.russian), std::string::npos) << error.russian;
        EXPECT_EQ(error.english.rfind("route file 'bad', line " + std::to_string(c.line) + ": ", 0), 0u)
            << error.english;
    }
    // Empty files: no line to blame.
    for (const TRouteFormat format : {TRouteFormat::Gpx, TRouteFormat::Csv, TRouteFormat::Fms}) {
        const TRouteFileError error = Refusal("", format);
        EXPECT_EQ(error.russian.rfind("Файл маршрута «bad»", 0), 0u) << error.russian;
    }
}

TEST(RouteFilesTest, FilesByNameAndExtension) {
    TScratchFolder folder;
    TRouteWriteOptions options;
    options.date = kDate;
    const std::string path = folder.File("Маршрут.GPX").string();
    const TRouteWriting written =
        WriteRouteFile(RussianRoute(), path, *RouteFormatOfPath(path), TRouteFrame::Wgs84, options);
    ASSERT_TRUE(written.text) << written.error.english;
    const TRouteReading read = ReadRouteFile(path, std::nullopt, TRouteFrame::Wgs84);
    ASSERT_TRUE(read.route) << read.error.english;
    EXPECT_EQ(read.route->name, RussianRoute().name);

    EXPECT_EQ(RouteFormatOfPath("a.LnmPln"), TRouteFormat::Lnmpln);
    EXPECT_FALSE(RouteFormatOfPath("a.txt"));
    EXPECT_EQ(RouteFormatNamed("fms"), TRouteFormat::Fms);
    EXPECT_FALSE(RouteFormatWritable(TRouteFormat::Lnmpln));
    const TRouteReading unknown = ReadRouteFile(folder.File("a.txt").string(), std::nullopt, TRouteFrame::Wgs84);
    EXPECT_NE(unknown.error.russian.find("неизвестный формат"), std::string::npos) << unknown.error.russian;
    const TRouteReading missing = ReadRouteFile(folder.File("none.csv").string(), std::nullopt, TRouteFrame::Wgs84);
    EXPECT_NE(missing.error.russian.find("не удаётся открыть файл"), std::string::npos) << missing.error.russian;
    const TRouteWriting lnmpln = WriteRouteFile(RussianRoute(), folder.File("a.lnmpln").string(), TRouteFormat::Lnmpln,
                                                TRouteFrame::Wgs84, options);
    EXPECT_FALSE(lnmpln.text);
    const TRouteWriting nowhere = WriteRouteFile(RussianRoute(), folder.File("no/such/folder.csv").string(),
                                                 TRouteFormat::Csv, TRouteFrame::Wgs84, options);
    EXPECT_FALSE(nowhere.text);
    EXPECT_NE(nowhere.error.russian.find("не удаётся записать файл"), std::string::npos) << nowhere.error.russian;
}

TEST(RouteFilesTest, FplHoldsAtMost300RoutePoints) {
    TRoute route;
    for (int k = 0; k < 301; ++k) route.points.push_back(Point("П" + std::to_string(k), 50.0 + k * 0.01, 30.0));
    TRouteWriteOptions options;
    const TRouteWriting writing = WriteRouteText(route, TRouteFormat::Fpl, TRouteFrame::Wgs84, options, "big.fpl");
    EXPECT_FALSE(writing.text);
    EXPECT_NE(writing.error.russian.find("не больше 300 точек"), std::string::npos) << writing.error.russian;
    route.points.pop_back();
    std::string output;
    EXPECT_TRUE(ValidatesAgainst(Written(route, TRouteFormat::Fpl), "FlightPlanv1.xsd", output)) << output;
}

TEST(RouteFilesTest, FmsNamesTheAiracCycleOfTheDay) {
    struct TCase {
        fieldmodels::TCalendarDate date;
        const char* cycle;
    };
    // Cycle 2001 took effect on 2 January 2020, 2401 on 25 January 2024,
    // 2601 on 22 January 2026; each runs 28 days.
    const TCase cases[] = {{{2020, 1, 2}, "2001"},  {{2020, 1, 1}, "1913"},   {{2024, 1, 25}, "2401"},
                           {{2024, 1, 24}, "2313"}, {{2026, 1, 22}, "2601"},  {{2026, 7, 2}, "2606"},
                           {{2026, 7, 9}, "2607"},  {{2026, 12, 31}, "2613"}, {{2019, 1, 3}, "1901"}};
    for (const TCase& c : cases) EXPECT_EQ(detail::AiracCycle(c.date), c.cycle) << fieldmodels::IsoDateText(c.date);
    EXPECT_NE(Written(RussianRoute(), TRouteFormat::Fms).find("\nCYCLE 2606\n"), std::string::npos);
}

TEST(RouteFilesTest, NamesInCapitals) {
    EXPECT_EQ(LatinCaps("Москва", false), "MOSKVA");
    EXPECT_EQ(LatinCaps("Щёлково-1", false), "SHCHELKOVO1");
    EXPECT_EQ(LatinCaps("Ярославль  Туношна / ППМ", true), "IAROSLAVL TUNOSHNA / PPM");
    EXPECT_EQ(LatinCaps("Объезд, Хабаровск; Цна", true), "OBIEEZD KHABAROVSK TSNA");
    EXPECT_EQ(LatinCaps("«»!?", false), "");
}

}  // namespace
}  // namespace orvanta::routes
